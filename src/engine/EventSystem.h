// EventSystem: routes fingers to the interface. Each frame, right after input is polled,
// every finger is hit-tested against the canvases: the topmost raycast target wins
// (higher canvas sortingOrder first, then later siblings over earlier ones, children over
// their parent). Inactive objects, disabled graphics, graphics without raycastTarget and
// branches whose canvas groups don't block raycasts are passed through. Presses go to
// the nearest object at or above the hit with IPointerClickHandler components, drags to
// the nearest with IDragHandler ones (every such component on it hears the event);
// a click is a release over the same control.
//
// Game code asks IsPointerOverGameObject(fingerId) to leave fingers on the interface
// alone (a swipe must not start on a button). The engine owns one event system.
#pragma once

#include <array>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Rect.h"

namespace velmora {

class Canvas;
class Component;
class GameObject;
class Input;
struct UILayout;

class EventSystem {
public:
    static constexpr int MAX_POINTERS = 10;
    // Pixels a pressed finger moves before it counts as a drag.
    float dragThreshold = 10.0f;

    // The running engine's event system, or null when no engine exists.
    static EventSystem* current();

    // Called by the engine once per frame, after Input::Poll.
    void Process(const Input& input);

    // The topmost raycast target at a screen position, or null.
    GameObject* Raycast(Vec2 screenPosition) const;
    // Whether this finger, as of this frame, is over an interface control. A finger
    // that went up this frame still answers for this frame.
    bool IsPointerOverGameObject(int fingerId) const;
    // The mouse pointer (desktop).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverUI(Vec2 screenPosition) const { return Raycast(screenPosition) != nullptr; }

    GameObject* selected() const;
    void SetSelected(GameObject* object);

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    // Root canvases from the bottom of the draw order to the top (for drawing).
    const std::vector<Handle<Canvas>>& canvases() const;

private:
    struct Pointer {
        int fingerId = -1;
        bool inUse = false;
        bool seen = false;
        bool dragging = false;
        Vec2 position{0.0f};
        Vec2 pressPosition{0.0f};
        Handle<GameObject> over;
        Handle<GameObject> press;  // has IPointerClickHandler components
        Handle<GameObject> drag;   // has IDragHandler components
    };

    GameObject* RaycastNode(GameObject& object, const UILayout& parent, const Canvas* root, Rect clip,
                            bool blocks, Vec2 p) const;
    Pointer* FindPointer(int fingerId);
    const Pointer* FindPointer(int fingerId) const;
    void Press(Pointer& p, GameObject* hit, const PointerEventData& e);
    void Move(Pointer& p, const PointerEventData& e);
    void Release(Pointer& p, GameObject* hit, const PointerEventData& e, bool cancelled);
    void SortCanvases() const;

    std::array<Pointer, MAX_POINTERS> pointers_{};
    mutable std::vector<Handle<Canvas>> canvases_;
    // The mouse is only asked about by the mouse swipe, so what it hovers over is found when
    // asked, once per frame, rather than by a walk over every canvas each frame.
    Vec2 mousePosition_{0.0f};
    mutable bool mouseOverKnown_ = false;
    mutable Handle<GameObject> mouseOver_;
    Handle<GameObject> selected_;
};

}  // namespace velmora
