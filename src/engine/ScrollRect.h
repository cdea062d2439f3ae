// ScrollRect: a scroll view. Dragging moves `content` inside `viewport` (the view's own
// rectangle when unset); on release it keeps sliding with `velocity` and slows down
// by `decelerationRate` per second. It runs on real time, so it still scrolls in a
// paused game. Normalized positions run 0..1: horizontal 0 shows the content's left
// edge, vertical 0 shows its bottom edge.
#pragma once

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"

namespace velmora {

class ScrollRect : public Behaviour<ScrollRect>, public IDragHandler {
public:
    // Clamped keeps the content covering the viewport; Unrestricted lets it go anywhere.
    enum class MovementType { Unrestricted, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    // Canvas units per second.
    Vec2 velocity{0.0f};
    ComponentEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    void StopMovement() { velocity = Vec2(0.0f); }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    struct Bounds {
        Rect view;     // screen pixels
        Rect content;  // screen pixels
        Vec2 unitsToPixels{1.0f};  // of the content's parent (where anchoredPosition lives)
        bool valid = false;
    };
    Bounds Measure() const;
    // Moves the content by a screen-pixel offset, on the enabled axes only.
    void MoveContent(Vec2 pixels);
    void Clamp();

    bool dragging_ = false;
    Vec2 lastPointer{0.0f};
    Vec2 previousContentPosition{0.0f};
    Vec2 lastNormalized{0.0f};
};

}  // namespace velmora
