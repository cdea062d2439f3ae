/*
 * Shows a stock number that runs to a new value instead of jumping. A purchase of the same boost
 * restarts the clock t_, and Update moves shown_ from from_ to target_ until COUNT_SECONDS is
 * reached.
 */
#include "game/boosts/BoostButtonScript.h"

#include <algorithm>
#include <string>

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"

namespace velmora {

void BoostButtonScript::Start() { Listen(BoostShopDialog::OnBought, this, &BoostButtonScript::BoughtBoostHandler); }

void BoostButtonScript::SetType(BoostType type) {
    boostType = type;
    shown_ = from_ = target_ = std::max(0, GameData::GetBoosts(type));
    // A full clock means that no count is running, so Update returns at once.
    t_ = COUNT_SECONDS;
    if (Image* i = icon.Get()) i->sprite = GConfig::Get().GetIconBoost(type);
    Show();
}

void BoostButtonScript::BoughtBoostHandler(BoostType boost) {
    if (boost != boostType) return;
    // Starts from the number on screen, so a purchase during a count doesn't make it jump.
    from_ = shown_;
    target_ = std::max(0, GameData::GetBoosts(boost));
    t_ = 0.0f;
}

void BoostButtonScript::Update() {
    if (t_ >= COUNT_SECONDS) return;
    t_ = std::min(COUNT_SECONDS, t_ + time().unscaledDeltaTime());
    // The cast drops the fraction: from 2 to 5 at 0.25 s gives 2 + int(1.5) = 3. The last step
    // takes target_ itself.
    shown_ = t_ >= COUNT_SECONDS ? target_ : from_ + static_cast<int>(static_cast<float>(target_ - from_) * t_ / COUNT_SECONDS);
    Show();
}

void BoostButtonScript::Show() {
    if (Text* t = textCount.Get()) t->text = std::to_string(shown_);
}

void BoostButtonScript::RemapReferences(const ReferenceMap& map) {
    map.Remap(textCount);
    map.Remap(icon);
}

}  // namespace velmora
