/*
 * Runs the world pages along two paths fed by the same ScrollSnapScript. Its page-changed event
 * drives ShowPage, which sets the name, stars, dots and arrow buttons for a whole page, while
 * LateUpdate reads the fractional scroll distance and passes it to CrossFade for the backgrounds.
 * The arrow buttons just ask the snapper to scroll; the page number changes when the event comes
 * back.
 */
#include "game/ui/WorldSelectionScript.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/localization/LanguageController.h"
#include "game/progression/LevelManager.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/ScrollSnapScript.h"

namespace velmora {

void WorldSelectionScript::Start() {
    Listen(ScrollSnapScript::OnPageChanged, this, &WorldSelectionScript::HandleOnPageChanged);
    Listen(LanguageController::OnChangeLanguage, this, &WorldSelectionScript::Relocalize);
    ShowPage(0);
    int start = std::clamp(startWorldPage, 0, PAGES - 1);
    for (int i = 0; i < PAGES; ++i) {
        // Backgrounds are stacked, a later one covering those before it. Opening on page 2 gives
        // alphas 1, 1, 1, 0, the same picture CrossFade leaves when the scroll rests there.
        if (Image* bg = backgrounds[i].Get()) bg->color.a = i <= start ? 1.0f : 0.0f;
        if (GameObject* e = backgroundElements[i].Get()) e->SetActive(i == start);
    }
    if (ScrollSnapScript* snap = scrollSnap.Get()) snap->SelectPage(start);
    // Selecting the page it already shows raises no change: show it here.
    ShowPage(start);
}

void WorldSelectionScript::HandleOnPageChanged(int page) {
    ShowPage(page);
    // The sound is played here and not in ShowPage, so the direct calls from Start and Relocalize
    // stay silent.
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndScrollWorld();
}

void WorldSelectionScript::ShowPage(int page) {
    page_ = std::clamp(page, 0, PAGES - 1);
    SceneFlow::lastWorldPage = page_;
    if (Text* city = textCity.Get())
        city->text = LanguageController::GetString(pageNameKeys[page_]).value_or(city->text);
    // The page index doubles as the world index for LevelManager, so pages past the last world
    // must skip the star lookups.
    bool world = page_ < Level::WORLDS_COUNT;
    if (Text* stars = textTotalStars.Get()) {
        stars->gameObject().SetActive(world);
        if (world)
            stars->text = std::to_string(LevelManager::GetWorldStars(page_)) + "/" +
                          std::to_string(LevelManager::GetMaxStars(page_));
    }
    if (GameObject* icon = imageTotalStars.Get()) icon->SetActive(world);
    for (int i = 0; i < PAGES; ++i)
        if (Image* dot = dots[i].Get()) dot->sprite = i == page_ ? spriteDotSelected : spriteDotUnselected;
    ButtonAction::SetUsable(buttonPrev.Get(), page_ > 0);
    ButtonAction::SetUsable(buttonNext.Get(), page_ < PAGES - 1);
}

void WorldSelectionScript::OnNext() {
    if (ScrollSnapScript* snap = scrollSnap.Get()) snap->ScrollNext();
}

void WorldSelectionScript::OnPrev() {
    if (ScrollSnapScript* snap = scrollSnap.Get()) snap->ScrollPrev();
}

void WorldSelectionScript::LateUpdate() {
    if (ScrollSnapScript* snap = scrollSnap.Get()) CrossFade(snap->scrollDistancePages);
}

void WorldSelectionScript::CrossFade(float distance) {
    // n is the background now fading in. At distance 1.25 it is 2: background 2 gets alpha 0.25,
    // those before it 1 and background 3 gets 0. The small subtraction keeps a page that has come
    // to rest at 2.0000005 from counting as the start of background 3. Background 0 is the base,
    // and its alpha is not written here.
    int n = static_cast<int>(std::ceil(distance - 1e-6f));
    if (n > 0 && n < PAGES) {
        for (int i = 1; i < PAGES; ++i) {
            Image* bg = backgrounds[i].Get();
            if (!bg) continue;
            bg->color.a = i == n ? distance - static_cast<float>(n - 1) : i > n ? 0.0f : 1.0f;
        }
    }
    // A background fully faded out is not seen; nor is one fully covered by the next.
    for (int i = 0; i < PAGES; ++i) {
        Image* bg = backgrounds[i].Get();
        temps[i] = bg && bg->color.a > 0.01f;
    }
    // An opaque background hides the one before it. Alphas 1, 1, 1, 0 first mark three as visible,
    // and this pass leaves background 2 alone.
    for (int i = 1; i < PAGES; ++i) {
        Image* bg = backgrounds[i].Get();
        if (bg && bg->color.a > 0.99f) temps[i - 1] = false;
    }
    for (int i = 0; i < PAGES; ++i)
        if (GameObject* e = backgroundElements[i].Get())
            if (e->activeSelf() != temps[i]) e->SetActive(temps[i]);
}

void WorldSelectionScript::RemapReferences(const ReferenceMap& map) {
    map.Remap(scrollSnap);
    map.Remap(textCity);
    map.Remap(textTotalStars);
    map.Remap(imageTotalStars);
    for (auto& d : dots) map.Remap(d);
    for (auto& b : backgrounds) map.Remap(b);
    for (auto& b : backgroundElements) map.Remap(b);
    map.Remap(buttonPrev);
    map.Remap(buttonNext);
}

}  // namespace velmora
