// What the event system tells interface components about a pointer (a finger, or the
// mouse on the desktop). Components opt in by also deriving from these interfaces.
#pragma once

#include "engine/EngineMath.h"

namespace velmora {

class GameObject;

struct PointerEventData {
    int pointerId = 0;        // the finger id
    Vec2 position{0.0f};      // screen pixels, origin bottom-left
    Vec2 delta{0.0f};         // movement since the last event for this pointer
    Vec2 pressPosition{0.0f};
    GameObject* hit = nullptr;  // the topmost raycast target under the pointer (this event only)
};

// Presses and clicks. A click is a release over the same control the press went down on,
// with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

// Drags start once a pressed pointer has moved EventSystem::dragThreshold pixels; the
// press on a control inside the dragged area is then cancelled.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace velmora

namespace velmora {

// Focus: the event system keeps one selected control (an input field being typed in).
// Pressing anywhere else moves the focus away.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace velmora
