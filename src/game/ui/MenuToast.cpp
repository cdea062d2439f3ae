/*
 * Fills the banner's text and moves its panel, all timed by slideTime_, which is negative while
 * the banner rests. Start hides the panel and, if an announcement is pending, starts a routine
 * that waits before it calls SlideIn; ShowWorld calls SlideIn without a wait. SlideIn sets the
 * clock to zero and plays the sound, and Update then moves the panel each frame until the clock
 * goes back to -1.
 */
#include "game/ui/MenuToast.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/localization/LanguageController.h"
#include "game/localization/TextKeys.h"
#include "game/progression/LevelManager.h"
#include "game/progression/MessageStore.h"
#include "game/uikit/UiEasing.h"

namespace velmora {
namespace {
std::string WorldText(int world) {
    // World indices count from zero, so without TextKeys world 0 is announced as "1".
    std::string name = TextKeys::instance() ? TextKeys::instance()->GetWorldName(world) : std::to_string(world + 1);
    return LanguageController::FormatStringText("Toast.WorldUnlocked", name);
}
}  // namespace

void MenuToast::Start() {
    Listen(LevelManager::OnWorldUnlocked, this, &MenuToast::ShowWorld);
    if (RectTransform* p = panel.Get()) p->anchoredPosition.y = hiddenY;
    int world = MessageStore::GetWorldJustUnlockedMessage();
    // A negative value means no world is pending. A pending world takes precedence, so the
    // multiplayer text is only considered without one.
    if (world >= 0) {
        if (Text* t = text.Get()) t->text = WorldText(world);
        MessageStore::ResetWorldJustUnlockedMessage();
        StartRoutine(DoShowLater(START_DELAY));
    } else if (MessageStore* messages = MessageStore::instance(); messages && messages->WasMultiplayerJustUnlocked()) {
        if (Text* t = text.Get()) t->text = LanguageController::GetString("Toast.MultiplayerUnlocked").value_or("");
        StartRoutine(DoShowLater(START_DELAY));
    }
}

void MenuToast::ShowWorld(int world) {
    if (Text* t = text.Get()) t->text = WorldText(world);
    // The buy just announced it: the next start of the menu must not do it again.
    if (MessageStore::GetWorldJustUnlockedMessage() == world) MessageStore::ResetWorldJustUnlockedMessage();
    SlideIn();
}

Routine MenuToast::DoShowLater(float delay) {
    co_await WaitForSeconds{delay};
    SlideIn();
}

void MenuToast::SlideIn() {
    showing_ = true;
    slideTime_ = 0.0f;
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndToast();
}

void MenuToast::Update() {
    if (slideTime_ < 0.0f) return;
    slideTime_ += time().unscaledDeltaTime();
    RectTransform* p = panel.Get();
    if (!p) return;
    float in = UiEasing::OutBack(slideTime_ / SLIDE_SECONDS);
    float out = UiEasing::InCubic((slideTime_ - SLIDE_SECONDS - SHOWN_SECONDS) / SLIDE_SECONDS);
    // The cap of 1.2 leaves room for the easing's overshoot: with the default positions the panel
    // can reach 160 - 180 x 1.2 = -56 before it settles at -20.
    float shown = std::clamp(in, 0.0f, 1.2f) * (1.0f - out);
    p->anchoredPosition.y = hiddenY + (shownY - hiddenY) * shown;
    // Slide in, stay and slide out take 0.35 + 3.0 + 0.35 = 3.7 s. The negative clock then makes
    // Update return early until the next SlideIn.
    if (slideTime_ >= SHOWN_SECONDS + 2.0f * SLIDE_SECONDS) {
        slideTime_ = -1.0f;
        showing_ = false;
        p->anchoredPosition.y = hiddenY;
    }
}

void MenuToast::RemapReferences(const ReferenceMap& map) {
    map.Remap(text);
    map.Remap(panel);
}

}  // namespace velmora
