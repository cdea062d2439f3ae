/*
 * Turns anchors, pivots and scales into screen frames. LayoutOf climbs from an object to its root
 * canvas or to the top of the hierarchy, and the frames are then built on the way back down, with
 * LayoutIn working from the parent's finished frame. No frame is stored here, so a query repeats
 * the climb and sees the current values.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include <limits>

#include "engine/Engine.h"

namespace velmora {

Vec2 UILayout::ToLocal(Vec2 screen) const {
    Vec2 s = scale;
    // A node scaled to nothing (a dialog at the start of its show animation) covers no point.
    if (s.x == 0.0f || s.y == 0.0f) return Vec2(std::numeric_limits<float>::infinity());
    return (screen - offset) / s;
}

Rect UILayout::ScreenRect() const {
    Vec2 a = ToScreen(rect.min());
    Vec2 b = ToScreen(rect.max());
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

void RectTransform::SetStretch() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    pivot = Vec2(0.5f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(0.0f);
}

void RectTransform::SetAnchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

UILayout RectTransform::LayoutIn(const UILayout& parent) const {
    const Rect& pr = parent.rect;
    Vec2 aMin = pr.min() + anchorMin * pr.size();
    Vec2 aMax = pr.min() + anchorMax * pr.size();
    Vec2 size = aMax - aMin + sizeDelta;
    // With a parent 200 wide starting at x = -100, anchors 0 and 1, pivot 0.5 and sizeDelta -20,
    // the width is 180 and the pivot lands at x = 0 before anchoredPosition is added.
    Vec2 pivotInParent = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Vec2 localScale(transform().localScale.x, transform().localScale.y);

    UILayout out;
    out.rect = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    out.offset = parent.ToScreen(pivotInParent);
    out.scale = parent.scale * localScale;
    return out;
}

UILayout RectTransform::LayoutOf(const GameObject& object) {
    const Transform* parentT = object.transform().parent();
    // A root canvas supplies its own frame, which ends the climb before the parent is considered.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->RootLayout();

    UILayout parent;
    if (parentT) {
        parent = LayoutOf(parentT->gameObject());
    } else {
        // Not under a canvas: lay out against the whole screen at one pixel per unit.
        Vec2 screen = Engine::Current() ? Engine::Current()->input().screenSize() : Vec2(0.0f);
        parent.rect = Rect(0.0f, 0.0f, screen.x, screen.y);
    }
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->LayoutIn(parent);
    return parent;
}

UILayout RectTransform::ComputeLayout() const { return LayoutOf(gameObject()); }

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace velmora
