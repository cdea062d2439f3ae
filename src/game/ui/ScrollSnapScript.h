// ScrollSnapScript: makes a horizontal scroll view of pages snap to a page. Page i sits
// at the normalized position i x stepSize; after a drag the view glides to the nearest
// page, or — after a quick flick that did not leave the page it started on — to the
// neighbouring page in the flick's direction. Raises OnPageChanged whenever the page
// nearest to the view changes.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace velmora {

class ScrollRect;

class ScrollSnapScript : public Behaviour<ScrollSnapScript>, public IDragHandler {
public:
    Handle<ScrollRect> scroll;  // unset: the scroll view on this object
    int screens = 2;
    std::vector<float> points;
    float stepSize = 1.0f;
    float snapSpeed = 10.0f;
    float inertiaCutoffMagnitude = 800.0f;
    bool snapInH = true;
    bool LerpH = false;
    float targetH = 0.0f;
    bool dragInit = true;
    int dragStartNearest = 0;
    int selectedPage = 0;
    float scrollDistancePages = 0.0f;  // from page 0, in pages (0..3): the backgrounds fade on it

    static inline Event<int> OnPageChanged;

    void ScrollNext();
    void ScrollPrev();
    // Jumps to a page at once, without gliding.
    void SelectPage(int page);
    // Glides to a page.
    void SnapTo(int page);
    int FindNearest();
    float position() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void BuildPoints();
    void UpdateSelection();
    ScrollRect* View() const;
};

}  // namespace velmora
