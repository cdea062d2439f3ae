#include "game/match/BoostIntroDialog.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/boosts/BoostEngine.h"
#include "game/localization/LanguageController.h"
#include "game/match/UIManager.h"
#include "game/uikit/UiDialog.h"

namespace velmora {

void BoostIntroDialog::RunIn(BoostType type) {
    // Subscribed here rather than at the first frame: the button can be pressed in the frame
    // the dialog comes up.
    if (!listening_)
        if (Button* b = buttonClaim.Get()) {
            Listen(b->onClick, this, &BoostIntroDialog::OnClaimClicked);
            listening_ = true;
        }
    boostType = type;
    claimed_ = false;
    gameObject().SetActive(true);
    UpdateUI();
    if (UiDialog* d = dialog.Get()) d->Show();
    StartRoutine(DoPlaySounds());
}

Routine BoostIntroDialog::DoPlaySounds() {
    co_await WaitForSecondsRealtime{SOUND_DELAY};
    PlaySounds();
}

void BoostIntroDialog::UpdateUI() {
    const int kind = static_cast<int>(boostType);
    if (Text* t = textName.Get()) t->text = LanguageController::GetBoostName(kind);
    if (Text* t = textDescription.Get()) t->text = LanguageController::GetBoostDescription(kind);
    if (Image* i = imageIllustration.Get(); i && kind >= 1 && kind <= static_cast<int>(icons.size()))
        i->sprite = icons[static_cast<size_t>(kind - 1)];
}

void BoostIntroDialog::PlaySounds() {
    if (AudioManagerLevels* s = AudioManagerLevels::instance()) s->SndBoostUnlock();
}

void BoostIntroDialog::OnClaimClicked() {
    if (claimed_) return;
    claimed_ = true;
    if (AudioManagerLevels* s = AudioManagerLevels::instance()) s->SndButton();
    // Unlocks with the starting stock and saves the player's data at once.
    BoostEngine::ClaimUnlock(boostType);
    // The start dialog comes in while this one slides out, so claiming costs the match no time.
    if (UiDialog* d = dialog.Get(); d && d->isOpen()) d->Hide();
    OnOut();
}

void BoostIntroDialog::OnOut() {
    if (!claimed_) return;
    OnBoostIntroduced.Invoke(boostType);
    // The boost is unlocked now, so this opens the normal start dialog.
    if (UIManager* ui = UIManager::instance()) ui->StartGameIntro();
}

bool BoostIntroDialog::isOpen() const {
    UiDialog* d = dialog.Get();
    return d && d->isOpen() && !claimed_;
}

void BoostIntroDialog::RemapReferences(const ReferenceMap& map) {
    map.Remap(textName);
    map.Remap(textDescription);
    map.Remap(imageIllustration);
    map.Remap(dialog);
    map.Remap(buttonClaim);
}

}  // namespace velmora
