/*
 * Keeps a list of page positions from 0 to 1 and moves the scroll view to one of them. A drag's
 * end, SnapTo and the next and previous buttons set targetH and LerpH, and Update then glides
 * there; a new drag clears LerpH so the player's hand wins. SelectPage skips the glide.
 * UpdateSelection compares the nearest page with selectedPage and raises the event only when they
 * differ.
 */
#include "game/ui/ScrollSnapScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ScrollRect.h"
#include "game/audio/AudioManagerMenu.h"

namespace velmora {

ScrollRect* ScrollSnapScript::View() const {
    if (ScrollRect* s = scroll.Get()) return s;
    return GetComponent<ScrollRect>();
}

void ScrollSnapScript::Awake() { BuildPoints(); }

void ScrollSnapScript::Start() {
    if (ScrollRect* s = View()) s->inertia = true;
    BuildPoints();
}

void ScrollSnapScript::BuildPoints() {
    // At least one page is kept, so points is not empty after this call. Four screens give a step
    // of 1/3 and the points 0, 1/3, 2/3 and 1; a single screen avoids the division by zero.
    screens = std::max(screens, 1);
    stepSize = screens > 1 ? 1.0f / static_cast<float>(screens - 1) : 1.0f;
    points.assign(static_cast<size_t>(screens), 0.0f);
    for (int i = 0; i < screens; ++i) points[static_cast<size_t>(i)] = static_cast<float>(i) * stepSize;
}

float ScrollSnapScript::position() const {
    ScrollRect* s = View();
    return s ? s->horizontalNormalizedPosition() : 0.0f;
}

void ScrollSnapScript::Update() {
    ScrollRect* s = View();
    if (!s) return;
    if (LerpH) {
        float now = s->horizontalNormalizedPosition();
        // The share of the remaining way covered this frame: 10 x 0.02 s = 0.2. The cap at 1 keeps
        // a long frame from shooting past the target.
        float t = std::min(snapSpeed * time().unscaledDeltaTime(), 1.0f);
        float next = now + (targetH - now) * t;
        // Each step covers only part of the rest, so the glide would creep on; within 0.001 it
        // lands exactly and ends.
        if (std::abs(next - targetH) < 0.001f) {
            next = targetH;
            LerpH = false;
        }
        s->SetHorizontalNormalizedPosition(next);
    }
    UpdateSelection();
}

int ScrollSnapScript::FindNearest() {
    float at = position();
    int nearest = 0;
    float best = 1e9f;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        float d = std::abs(points[static_cast<size_t>(i)] - at);
        // One page counts as a third of the range, which matches four screens: position 0.5 gives
        // 1.5 pages.
        if (i == 0) scrollDistancePages = std::clamp(d / (1.0f / 3.0f), 0.0f, 3.0f);
        // The strict comparison gives a tie to the lower page.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void ScrollSnapScript::UpdateSelection() {
    int nearest = FindNearest();
    if (nearest != selectedPage) {
        selectedPage = nearest;
        OnPageChanged.Invoke(nearest);
    }
}

void ScrollSnapScript::OnDrag(const PointerEventData&) {
    // Only the first drag event of a gesture records the starting page; OnEndDrag arms the flag
    // again.
    if (dragInit) {
        dragStartNearest = FindNearest();
        dragInit = false;
    }
    LerpH = false;
}

void ScrollSnapScript::OnEndDrag(const PointerEventData&) {
    ScrollRect* s = View();
    if (!s) return;
    int target = FindNearest();
    Vec2 v = s->velocity;
    // Squared lengths are compared, which spares a square root. A drag that already reached
    // another page keeps that page, however fast it was.
    if (target == dragStartNearest && v.x * v.x + v.y * v.y > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        // A flick: the content moving left shows the page to the right.
        if (v.x < 0.0f) {
            target = dragStartNearest + 1;
        } else if (v.x > 1.0f) {
            target = dragStartNearest - 1;
        }
        target = std::clamp(target, 0, static_cast<int>(points.size()) - 1);
    }
    float at = s->horizontalNormalizedPosition();
    // At or beyond either end no glide is started and the view's own movement is not stopped.
    if (snapInH && at > 0.0f && at < 1.0f) {
        targetH = points[static_cast<size_t>(target)];
        LerpH = true;
        s->StopMovement();
    }
    dragInit = true;
    UpdateSelection();
}

void ScrollSnapScript::SnapTo(int page) {
    // The points must have been built, since clamping needs an upper bound of at least 0.
    page = std::clamp(page, 0, static_cast<int>(points.size()) - 1);
    targetH = points[static_cast<size_t>(page)];
    LerpH = true;
    if (ScrollRect* s = View()) s->StopMovement();
}

void ScrollSnapScript::ScrollNext() {
    // Counts from the page nearest now, not from the glide's target: a second press while page 0
    // is still nearest aims at page 1 again.
    int page = FindNearest();
    if (page >= static_cast<int>(points.size()) - 1) {
        if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->InvalidButton();
        return;
    }
    SnapTo(page + 1);
}

void ScrollSnapScript::ScrollPrev() {
    int page = FindNearest();
    if (page <= 0) {
        if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->InvalidButton();
        return;
    }
    SnapTo(page - 1);
}

void ScrollSnapScript::SelectPage(int page) {
    // Allows a call before Awake has built the points.
    if (points.empty()) BuildPoints();
    page = std::clamp(page, 0, static_cast<int>(points.size()) - 1);
    LerpH = false;
    if (ScrollRect* s = View()) {
        s->StopMovement();
        s->SetHorizontalNormalizedPosition(points[static_cast<size_t>(page)]);
    }
    UpdateSelection();
}

void ScrollSnapScript::RemapReferences(const ReferenceMap& map) { map.Remap(scroll); }

}  // namespace velmora
