/*
 * Draws one level button from saved progress and runs its timed unlock animation. unlockTime_ is
 * the switch between the two: negative means idle, zero or more means animating. Start picks the
 * pictures, calls Refresh for the resting look and begins the animation if MessageStore names this
 * level. While it runs, Update owns the lock, halo and number, and Refresh leaves them alone; at
 * the end Update hands back to Refresh.
 */
#include "game/ui/LevelButtonScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/common/TolvaneLogger.h"
#include "game/progression/LevelManager.h"
#include "game/progression/MessageStore.h"
#include "game/ui/LevelSelectUIManager.h"

namespace velmora {

void LevelButtonScript::Start() {
    if (LevelManager* registry = LevelManager::instance())
        if (const LevelConfig* config = registry->GetLevelConfig(id()))
            if (config->iconIndex >= 0) {
                // One index serves both picture lists, and each is bounds-checked on its own since
                // their lengths may differ.
                const auto index = static_cast<size_t>(config->iconIndex);
                if (Image* bg = background.Get(); bg && index < backgroundSprites.size()) bg->sprite = backgroundSprites[index];
                if (Image* icon = typeIcon.Get(); icon && index < typeIcons.size()) icon->sprite = typeIcons[index];
            }
    Refresh();
    MessageStore* messages = MessageStore::instance();
    if (messages && messages->WasLevelJustUnlocked(id())) {
        RunUnlockAnimation();
        StartRoutine(DoResetMarker());
    }
}

// Stars and number are updated even during the animation. With two stars earned, the first two
// objects show and the third hides. Levels count from zero, so level 0 reads "1".
void LevelButtonScript::Refresh() {
    int earned = LevelManager::GetLevelStars(id());
    for (int i = 0; i < 3; ++i)
        if (GameObject* s = stars[i].Get()) s->SetActive(earned > i);
    if (Text* t = textNumber.Get()) t->text = std::to_string(level + 1);
    // Going on would switch off the halo in the middle of the animation.
    if (unlocking()) return;
    bool unlocked = LevelManager::IsLevelUnlocked(id());
    if (Text* t = textNumber.Get()) t->gameObject().SetActive(unlocked);
    if (GameObject* lock = lockImage.Get()) lock->SetActive(!unlocked);
    if (GameObject* lock = lockBackground.Get()) lock->SetActive(!unlocked);
    if (GameObject* badge = typeBadge.Get()) badge->SetActive(unlocked);
    if (GameObject* h = halo.Get()) h->SetActive(false);
    if (Button* b = GetComponent<Button>()) b->interactable = unlocked;
}

// Sets the opening pose; the button can be pressed at once. Setting unlockTime_ to zero is what
// makes Update start working, and a second call restarts the clock.
void LevelButtonScript::RunUnlockAnimation() {
    TolvaneLogger::Log("Run unlock animation for level");
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndUnlockLevel();
    if (GameObject* lock = lockBackground.Get()) lock->SetActive(false);
    if (GameObject* badge = typeBadge.Get()) badge->SetActive(true);
    if (GameObject* h = halo.Get()) h->SetActive(true);
    if (Text* t = textNumber.Get()) {
        t->gameObject().SetActive(true);
        t->color.a = 0.0f;
    }
    if (Animator* a = GetComponent<Animator>()) a->SetBool("Unlocked", true);
    if (Button* b = GetComponent<Button>()) b->interactable = true;
    unlockTime_ = 0.0f;
}

void LevelButtonScript::Update() {
    if (!unlocking()) return;
    // Unscaled time keeps the animation moving when the game's time scale is zero.
    unlockTime_ += time().unscaledDeltaTime();
    float t = std::min(unlockTime_ / UNLOCK_SECONDS, 1.0f);
    // The padlock drops and shrinks away, the number fades in, the halo turns and fades.
    if (GameObject* lock = lockImage.Get()) {
        lock->transform().localScale = Vec3(std::max(0.0f, 1.0f - t * 1.6f));
        // At 0.62 the scale is down to 0.008, so hiding the object causes no visible jump.
        if (t >= 0.62f) lock->SetActive(false);
    }
    // Invisible until t is 0.3, half faded in at 0.55, opaque from 0.8.
    if (Text* n = textNumber.Get()) n->color.a = std::clamp((t - 0.3f) / 0.5f, 0.0f, 1.0f);
    if (GameObject* h = halo.Get()) {
        // Grows from 0.6 to 1.4 at the halfway point and shrinks back.
        h->transform().localScale = Vec3(0.6f + 0.8f * std::sin(t * 3.14159265f));
    }
    // The whole button swells to 1.18 at a third of the time and is back to 1 at two thirds.
    float pop = 1.0f + 0.18f * std::sin(std::min(t * 1.5f, 1.0f) * 3.14159265f);
    transform().localScale = Vec3(pop);
    if (t >= 1.0f) {
        // Must come before Refresh, which would otherwise still see an animation and return early.
        unlockTime_ = -1.0f;
        transform().localScale = Vec3(1.0f);
        if (GameObject* h = halo.Get()) h->SetActive(false);
        if (Text* n = textNumber.Get()) n->color.a = 1.0f;
        Refresh();
    }
}

// Clearing the marker late lets code that runs within that second still see the level as just
// unlocked. The store is fetched again because it may have gone during the wait.
Routine LevelButtonScript::DoResetMarker() {
    co_await WaitForSeconds{MARKER_RESET_DELAY};
    if (MessageStore* messages = MessageStore::instance()) messages->ResetJustUnlockedLevel();
}

// A press during the animation is accepted even if the saved state does not yet say unlocked.
void LevelButtonScript::OnClick() {
    if (!LevelManager::IsLevelUnlocked(id()) && !unlocking()) return;
    if (LevelSelectUIManager* select = levelSelect.Get()) select->ShowPrematch(id());
}

// A new handle member must be added here too.
void LevelButtonScript::RemapReferences(const ReferenceMap& map) {
    map.Remap(textNumber);
    map.Remap(lockImage);
    map.Remap(lockBackground);
    for (auto& s : stars) map.Remap(s);
    map.Remap(halo);
    map.Remap(background);
    map.Remap(typeBadge);
    map.Remap(typeIcon);
    map.Remap(levelSelect);
}

}  // namespace velmora
