#include "game/ui/MenuPlayerFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/uikit/UiEasing.h"

namespace velmora {

void MenuPlayerFigure::Start() {
    if (Animator* a = GetComponent<Animator>()) page_ = std::clamp(a->GetInteger("page"), 0, 2);
    if (RectTransform* rt = GetComponent<RectTransform>()) rt->anchoredPosition = spots[page_];
    if (RectTransform* l = legLeft.Get()) legRest_ = l->anchoredPosition.y;
    transform().localScale = Vec3(scales[page_]);
}

void MenuPlayerFigure::Update() {
    float dt = time().unscaledDeltaTime();
    clock_ += dt;
    RectTransform* rt = GetComponent<RectTransform>();
    if (Animator* a = GetComponent<Animator>()) {
        int wanted = std::clamp(a->GetInteger("page"), 0, 2);
        if (wanted != page_ && rt) {
            from_ = rt->anchoredPosition;
            fromScale_ = transform().localScale.x;
            page_ = wanted;
            run_ = 0.0f;
        }
    }
    float stride = 0.0f;
    if (running() && rt) {
        run_ = std::min(run_ + dt / RUN_SECONDS, 1.0f);
        float e = UiEasing::InOutCubic(run_);
        rt->anchoredPosition = from_ + (spots[page_] - from_) * e + Vec2(0.0f, 14.0f * std::abs(std::sin(run_ * 12.0f)));
        transform().localScale = Vec3(fromScale_ + (scales[page_] - fromScale_) * e);
        stride = std::sin(run_ * 24.0f) * 30.0f;
    }
    // Keepy-uppy while standing: the ball rises knee high and falls back to the right foot,
    // staying clear of the shirt's number.
    float bounce = std::abs(std::sin(clock_ * 3.2f));
    if (RectTransform* b = ball.Get()) {
        b->anchoredPosition = running() ? Vec2(40.0f, -70.0f) : Vec2(30.0f, -82.0f + 58.0f * bounce);
    }
    // Interface nodes don't turn, so the legs lift instead: in turn while running, and the
    // kicking one as the ball comes down to it.
    float kick = running() ? -stride * 0.4f : (bounce < 0.15f ? 12.0f * (1.0f - bounce / 0.15f) : 0.0f);
    if (RectTransform* l = legLeft.Get()) l->anchoredPosition.y = legRest_ + (running() ? stride * 0.4f : 0.0f);
    if (RectTransform* r = legRight.Get()) r->anchoredPosition.y = legRest_ + kick;
    if (RectTransform* t = body.Get()) t->anchoredPosition.y = 2.0f * std::sin(clock_ * 2.0f);
}

void MenuPlayerFigure::RemapReferences(const ReferenceMap& map) {
    map.Remap(ball);
    map.Remap(legLeft);
    map.Remap(legRight);
    map.Remap(body);
}

}  // namespace velmora
