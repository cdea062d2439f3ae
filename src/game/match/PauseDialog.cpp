/*
 * Runs the pause screen: Open fills the controls from the rules engine, the energy pool and the
 * sound setting, then shows the dialog, and the button handlers lead back to the match, into a
 * restart or out to a menu. Listeners are attached once in Start, while Open refreshes the content
 * each time it is called. The handles and singletons it reaches are tested before use, so a scene
 * without one of them loses that part and keeps the rest. OnPauseClosed tells subscribers that
 * play goes on; quitting does not raise it.
 */
#include "game/match/PauseDialog.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/audio/AudioSettings.h"
#include "game/localization/LanguageController.h"
#include "game/match/GameEngineScript.h"
#include "game/match/UIManager.h"
#include "game/progression/EnergyManager.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"

namespace velmora {

namespace {
void Click() {
    if (AudioManagerLevels* s = AudioManagerLevels::instance()) s->SndButton();
}
}  // namespace

void PauseDialog::Start() {
    if (Button* b = toggleSound.Get()) Listen(b->onClick, this, &PauseDialog::OnSoundToggle);
    if (Button* b = buttonRestart.Get()) Listen(b->onClick, this, &PauseDialog::OnRestart);
    if (Button* b = buttonBack.Get()) Listen(b->onClick, this, &PauseDialog::OnClose);
    if (Button* b = buttonQuit.Get()) Listen(b->onClick, this, &PauseDialog::OnQuit);
}

bool PauseDialog::isOpen() const {
    UiDialog* d = dialog.Get();
    return d && d->isOpen();
}

// Everything is filled in before Show. Without a rules engine the match counts as single-player
// for the restart button and the meter, yet the title falls back to the multiplayer text because
// there is no level to name.
void PauseDialog::Open() {
    GameEngineScript* g = GameEngineScript::instance();
    bool multi = g && g->isMultiplayer();
    // The switch starts from the stored setting, so its first press always changes something.
    muteSounds = !AudioSettings::IsOn(AudioSettings::SOUNDS_KEY);
    ShowSoundState();
    if (Button* b = buttonRestart.Get()) b->gameObject().SetActive(!multi);
    EnergyManager* energy = EnergyManager::instance();
    if (GameObject* m = energyMeter.Get()) m->SetActive(!multi && energy);
    if (energy) {
        if (Image* f = energyFill.Get()) f->SetFillAmount(energy->energy() / EnergyManager::MAX_ENERGY);
        // The cast cuts the fraction off: 4.9 energy reads 4, while the bar above still shows the
        // exact share.
        if (Text* t = energyText.Get()) t->text = std::to_string(static_cast<int>(energy->energy()));
    }
    if (Text* t = levelInfo.Get()) {
        t->text = multi || !g ? UiKit::Tr("Pause.MultiplayerTitle")
                              : LanguageController::FormatStringText("Prematch.Level",
                                                                     g->GetLevelConfig().GetLevel().ToString());
    }
    if (multi) {
        // Without the restart the two ways out sit side by side in the middle.
        for (Button* b : {buttonBack.Get(), buttonQuit.Get()})
            if (b)
                if (auto* rt = b->GetComponent<RectTransform>()) rt->anchoredPosition.x = 0.0f;
    }
    if (UiDialog* d = dialog.Get()) d->Show();
}

void PauseDialog::OnClose() {
    if (UiDialog* d = dialog.Get()) d->Hide();
    // With nobody subscribed the dialog hides without a click sound or event.
    if (OnPauseClosed.HasHandlers()) {
        Click();
        OnPauseClosed.Invoke();
    }
}

// The game is cancelled before a menu is chosen. Multiplayer, or no rules engine, goes to the
// start menu with world 0; an endless game goes there with its own world; a normal level returns
// to the level list of its world.
void PauseDialog::OnQuit() {
    GameEngineScript* g = GameEngineScript::instance();
    if (g) g->CancelGame();
    Click();
    UIManager* ui = UIManager::instance();
    if (!ui) return;
    if (!g || g->isMultiplayer()) {
        ui->LoadMenu(UIManager::MENU_START, 0);
        return;
    }
    ui->LoadMenu(g->isEndless() ? UIManager::MENU_START : UIManager::MENU_LEVELS, g->GetLevelConfig().world);
}

void PauseDialog::OnRestart() {
    UIManager* ui = UIManager::instance();
    EnergyManager* energy = EnergyManager::instance();
    // Tested before anything is hidden or spent: with too little energy the pause dialog stays
    // open beneath the shop and the match is still paused.
    if (energy && !energy->IsEnoughEnergyForGame()) {
        if (ui) ui->OpenEnergyShop();
        return;
    }
    if (UiDialog* d = dialog.Get()) d->Hide();
    OnPauseClosed.Invoke();
    // Input goes off after the OnPauseClosed handlers have run, so this setting is the last one
    // made before the delayed restart.
    if (ui) ui->EnableInput(false);
    if (energy) energy->ConsumeEnergyGame();
    if (ui) ui->RestartLevelIn(UIManager::RESTART_DELAY);
}

void PauseDialog::OnSoundToggle() {
    // muteSounds is the inverse of the stored "on" value, so the old mute state is the new "on"
    // state: muted (true) stores sounds on (true).
    bool wasMuted = muteSounds;
    muteSounds = !muteSounds;
    if (AudioManagerLevels* s = AudioManagerLevels::instance())
        s->SetSoundSts(wasMuted);
    else
        AudioSettings::Set(AudioSettings::SOUNDS_KEY, wasMuted);
    ShowSoundState();
    Click();
}

void PauseDialog::ShowSoundState() {
    if (Image* icon = toggleSoundIcon.Get())
        icon->sprite = UiPictures::Picture(muteSounds ? UiPictures::ICON_SOUND_OFF : UiPictures::ICON_SOUND_ON);
}

}  // namespace velmora
