/*
 * Each frame Update turns the elapsed unscaled time into a fraction k and from it sets position,
 * scale and, with no landing place, alpha. When k reaches 1 it hands over to Finish, which runs
 * the callback and may then destroy the object. Nothing resets finished_, so an instance plays
 * once.
 */
#include "game/boosts/CardCollectAnimController.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/progression/GConfig.h"

namespace velmora {

void CardCollectAnimController::SetIcon(BoostType type) { SetIconFromSprite(GConfig::Get().GetIconBoost(type)); }

void CardCollectAnimController::SetIconFromSprite(const std::string& sprite) {
    if (Image* i = icon.Get()) i->sprite = sprite;
}

void CardCollectAnimController::Update() {
    if (finished_) return;
    // t_ is not clamped, so progress() can end slightly above 1.
    t_ += time().unscaledDeltaTime();
    float k = std::min(1.0f, t_ / SECONDS);
    // Out quickly, slowing into its place.
    float ease = 1.0f - (1.0f - k) * (1.0f - k) * (1.0f - k);
    // An index past the end of targets counts as no index: the card pops and fades.
    bool landing = index_ >= 0 && index_ < static_cast<int>(targets.size());
    if (auto* rt = GetComponent<RectTransform>()) {
        Vec2 to = landing ? targets[static_cast<size_t>(index_)] : from;
        rt->anchoredPosition = from + (to - from) * ease;
    }
    // Landing at k = 0.5: ease is 0.875, so the scale is 2.2 - 1.2 * 0.875 = 1.15.
    float scale = landing ? START_SCALE + (1.0f - START_SCALE) * ease : 1.0f + 0.4f * ease;
    transform().localScale = Vec3(scale, scale, 1.0f);
    if (!landing)
        if (auto* group = GetComponent<CanvasGroup>()) group->alpha = 1.0f - k * k;
    if (k >= 1.0f) Finish();
}

void CardCollectAnimController::Finish() {
    finished_ = true;
    transform().localScale = Vec3(1.0f);
    if (finishedCallback) {
        // The callback may replace itself; keep this one alive while it runs.
        std::function<void()> done = std::move(finishedCallback);
        finishedCallback = nullptr;
        done();
    }
    // Read after the callback, which can therefore still change it.
    if (destroyWhenFinished) scene().Destroy(&gameObject());
}

void CardCollectAnimController::RemapReferences(const ReferenceMap& map) { map.Remap(icon); }

}  // namespace velmora
