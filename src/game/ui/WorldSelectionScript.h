// WorldSelectionScript: the level selection's four pages — the three worlds and a last
// page for what lies beyond them — with the city's name, the world's stars, a dot per
// page, previous/next buttons, and full-screen backgrounds that cross-fade as the pages
// slide. Backgrounds fully covered or fully faded out are switched off.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "game/common/SceneFlow.h"

namespace velmora {

class Button;
class Image;
class ScrollSnapScript;
class Text;

class WorldSelectionScript : public Behaviour<WorldSelectionScript> {
public:
    static constexpr int PAGES = 4;

    Handle<ScrollSnapScript> scrollSnap;
    Handle<Text> textCity;
    Handle<Text> textTotalStars;
    Handle<GameObject> imageTotalStars;
    std::array<Handle<Image>, PAGES> dots;
    std::string spriteDotSelected;
    std::string spriteDotUnselected;
    std::array<Handle<Image>, PAGES> backgrounds;
    std::array<Handle<GameObject>, PAGES> backgroundElements;
    Handle<Button> buttonPrev;
    Handle<Button> buttonNext;
    // The text key of each page's name (the worlds' city names, then the last page's).
    std::array<std::string, PAGES> pageNameKeys;
    std::array<bool, PAGES> temps{};  // which backgrounds counted as visible last frame

    // The world page it opens on (the menu sets it from its MenuStart).
    int startWorldPage = 0;

    int page() const { return page_; }
    void ShowPage(int page);
    void OnNext();
    void OnPrev();

    void Start() override;
    // After the page snapper has measured this frame's position.
    void LateUpdate() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void HandleOnPageChanged(int page);
    void Relocalize() { ShowPage(page_); }
    void CrossFade(float scrollDistancePages);
    int page_ = 0;
};

}  // namespace velmora
