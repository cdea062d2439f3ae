/*
 * Turns pointer drags and leftover speed into moves of the content's anchoredPosition. Measure
 * puts view and content into screen pixels, and the other methods work from that snapshot,
 * dividing by unitsToPixels before they write. Drag and slide both go through MoveContent, which
 * ends in Clamp. LateUpdate then derives the speed and reports a changed position, with
 * lastNormalized keeping SetNormalizedPosition and LateUpdate from reporting the same value twice.
 */
#include "engine/ScrollRect.h"

#include <cmath>

#include "engine/Time.h"

namespace velmora {

ScrollRect::Bounds ScrollRect::Measure() const {
    Bounds b;
    RectTransform* c = content.Get();
    if (!c) return b;
    RectTransform* v = viewport.Get();
    b.view = v ? v->GetScreenRect() : RectTransform::LayoutOf(gameObject()).ScreenRect();
    UILayout cl = c->ComputeLayout();
    b.content = cl.ScreenRect();
    Vec2 ls(c->transform().localScale.x, c->transform().localScale.y);
    // A zero scale would make the divisions here and in the callers blow up, so the result stays
    // invalid.
    if (ls.x == 0.0f || ls.y == 0.0f || cl.scale.x == 0.0f || cl.scale.y == 0.0f) return b;
    // Dividing out the content's own scale leaves its parent's: a total of 3 with a local 1.5
    // gives 2 pixels per unit.
    b.unitsToPixels = cl.scale / ls;
    b.valid = true;
    return b;
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds b = Measure();
    if (!b.valid) return Vec2(0.0f);
    Vec2 hidden = b.content.size() - b.view.size();
    Vec2 out(0.0f);
    // With the view's left edge at 100, the content's at -200 and 600 pixels hidden, this gives
    // 300 / 600 = 0.5.
    if (hidden.x > 0.0f) out.x = (b.view.xMin() - b.content.xMin()) / hidden.x;
    if (hidden.y > 0.0f) out.y = (b.view.yMin() - b.content.yMin()) / hidden.y;
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    Bounds b = Measure();
    if (!b.valid) return;
    Vec2 hidden = b.content.size() - b.view.size();
    Vec2 move(0.0f);
    // Axes whose content fits in the view have nowhere to go.
    if (hidden.x > 0.0f) move.x = (b.view.xMin() - p.x * hidden.x) - b.content.xMin();
    if (hidden.y > 0.0f) move.y = (b.view.yMin() - p.y * hidden.y) - b.content.yMin();
    RectTransform* c = content.Get();
    c->anchoredPosition += move / b.unitsToPixels;
    Vec2 now = normalizedPosition();
    if (now != lastNormalized) {
        lastNormalized = now;
        onValueChanged.Invoke(now);
    }
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    Vec2 p = normalizedPosition();
    SetNormalizedPosition({x, p.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    Vec2 p = normalizedPosition();
    SetNormalizedPosition({p.x, y});
}

void ScrollRect::MoveContent(Vec2 pixels) {
    Bounds b = Measure();
    if (!b.valid) return;
    if (!horizontal) pixels.x = 0.0f;
    if (!vertical) pixels.y = 0.0f;
    content->anchoredPosition += pixels / b.unitsToPixels;
    Clamp();
}

void ScrollRect::Clamp() {
    if (movementType != MovementType::Clamped) return;
    Vec2 p = normalizedPosition();
    Vec2 clamped = glm::clamp(p, Vec2(0.0f), Vec2(1.0f));
    // Hitting an edge ends the slide on that axis only; the other keeps its speed.
    if (clamped.x != p.x) velocity.x = 0.0f;
    if (clamped.y != p.y) velocity.y = 0.0f;
    if (clamped != p) SetNormalizedPosition(clamped);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    velocity = Vec2(0.0f);
    lastPointer = e.position;
    // Gives the first LateUpdate of the drag a starting point, so earlier movement doesn't count
    // as finger speed.
    previousContentPosition = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_) return;
    MoveContent(e.position - lastPointer);
    lastPointer = e.position;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = Vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = time().unscaledDeltaTime();
    if (dt <= 0.0f) return;
    if (dragging_) {
        // Follow the finger's speed, smoothed so one jittery frame doesn't fling the view.
        if (inertia) {
            Vec2 frameVelocity = (c->anchoredPosition - previousContentPosition) / dt;
            // A 0.02 s frame closes a fifth of the gap; the cap at 1 stops long frames from
            // overshooting.
            velocity += (frameVelocity - velocity) * std::min(1.0f, dt * 10.0f);
        }
    } else if (velocity != Vec2(0.0f)) {
        if (!inertia) {
            velocity = Vec2(0.0f);
        } else {
            // The power makes the slowdown independent of frame rate: two half frames multiply to
            // the same factor as one whole.
            velocity *= std::pow(decelerationRate, dt);
            // Decay alone only creeps towards zero, so speeds below one unit per second are cut
            // off.
            if (std::abs(velocity.x) < 1.0f) velocity.x = 0.0f;
            if (std::abs(velocity.y) < 1.0f) velocity.y = 0.0f;
            Bounds b = Measure();
            // MoveContent takes pixels and divides the factor out again.
            if (b.valid) MoveContent(velocity * dt * b.unitsToPixels);
        }
    }
    previousContentPosition = c->anchoredPosition;
    Vec2 now = normalizedPosition();
    if (now != lastNormalized) {
        lastNormalized = now;
        onValueChanged.Invoke(now);
    }
}

void ScrollRect::RemapReferences(const ReferenceMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

}  // namespace velmora
