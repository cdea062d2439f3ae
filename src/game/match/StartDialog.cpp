/*
 * Fills and opens the start dialog and passes its play button on to the match. A press goes to
 * ShootoutController::OnStartGame, which has the UI close this dialog again, so the dialog does
 * not close itself. Show arms the button for one press through played_, while listening_ keeps the
 * click handler from being attached twice.
 */
#include "game/match/StartDialog.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/localization/LanguageController.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/progression/LevelConfig.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"

namespace velmora {

void StartDialog::Start() { ListenToPlay(); }

void StartDialog::ListenToPlay() {
    // Also from Show: after the boost introduction the dialog opens, and can be pressed,
    // within the frame.
    if (listening_) return;
    // Without a button listening_ stays false, so a later Show tries again.
    if (Button* b = buttonPlay.Get()) {
        Listen(b->onClick, this, &StartDialog::OnPlayPressed);
        listening_ = true;
    }
}

void StartDialog::Fill(const LevelConfig& level, bool multiplayer) {
    if (GameObject* p = singlepPanel.root.Get()) p->SetActive(!multiplayer);
    if (GameObject* p = multipPanel.Get()) p->SetActive(multiplayer);
    if (Text* t = singlepPanel.typeText.Get()) t->text = UiKit::Tr(level.stringStartGame);
    if (Text* t = singlepPanel.levelText.Get())
        t->text = LanguageController::FormatStringText("Prematch.Level", level.GetLevel().ToString());
    // The emptiness test has to come first, since clamping needs an upper bound of at least 0.
    // With three sprites, an index of 7 shows the last one and -1 the first.
    if (Image* icon = typeIcon.Get(); icon && !iconSprites.empty()) {
        int i = std::clamp(level.iconIndex, 0, static_cast<int>(iconSprites.size()) - 1);
        icon->sprite = iconSprites[static_cast<size_t>(i)];
    }
}

void StartDialog::Show() {
    ListenToPlay();
    played_ = false;
    if (UiDialog* d = dialog.Get()) d->Show();
    if (AudioManagerLevels* s = AudioManagerLevels::instance()) s->SndStartGame();
}

void StartDialog::Close() {
    // Closing a dialog that is not open does nothing, so the button sound is not played for it.
    if (UiDialog* d = dialog.Get(); d && d->isOpen()) {
        if (AudioManagerLevels* s = AudioManagerLevels::instance()) s->SndButton();
        d->Hide();
    }
}

bool StartDialog::isOpen() const {
    UiDialog* d = dialog.Get();
    return d && d->isOpen();
}

void StartDialog::OnPlayPressed() {
    // The first press starts the match; a second one in the closing motion is nothing.
    if (played_) return;
    // Set before the match is started, so a press arriving during that call is already ignored.
    played_ = true;
    GameEngineScript* g = GameEngineScript::instance();
    if (ShootoutController* shot = g ? g->GetShootoutController() : nullptr) shot->OnStartGame();
}

}  // namespace velmora
