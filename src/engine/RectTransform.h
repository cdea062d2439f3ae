// RectTransform: where an interface node sits inside its parent's rectangle.
// Anchors are fractions of the parent's rectangle; the pivot is a fraction of the
// node's own rectangle; anchoredPosition moves the pivot away from the anchor point
// and sizeDelta is the size beyond the anchors' span (the plain size when both
// anchors are equal). The Transform's localScale scales the node about its pivot,
// which is what the dialogs' show and hide animation plays with.
#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"

namespace velmora {

class Canvas;

// A node's frame: its own rectangle in local units (origin at the pivot) and the
// mapping from local units to screen pixels (screen = offset + scale * local).
struct UILayout {
    Rect rect;
    Vec2 offset{0.0f};
    Vec2 scale{1.0f};

    Vec2 ToScreen(Vec2 local) const { return offset + scale * local; }
    Vec2 ToLocal(Vec2 screen) const;
    Rect ScreenRect() const;
};

class RectTransform : public Behaviour<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Fills the parent: anchors at the corners, no extra size, pivot in the middle.
    void SetStretch();
    // Fixed size around an anchor point (both anchors at `anchor`).
    void SetAnchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = Vec2(0.5f));

    // The layout of this node given its parent's layout.
    UILayout LayoutIn(const UILayout& parent) const;
    // The node's local rectangle (origin at the pivot) as it is laid out now.
    Rect rect() const { return ComputeLayout().rect; }
    // Where the node is on the screen now, in pixels (origin bottom-left). A node outside
    // any canvas is laid out against the whole screen.
    Rect GetScreenRect() const { return ComputeLayout().ScreenRect(); }
    UILayout ComputeLayout() const;
    // The canvas this node is drawn on (the nearest one up the hierarchy), or null.
    Canvas* canvas() const;

    // The layout of any object under a canvas: objects without a RectTransform take
    // their parent's frame unchanged.
    static UILayout LayoutOf(const GameObject& object);
};

}  // namespace velmora
