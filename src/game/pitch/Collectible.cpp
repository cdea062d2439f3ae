/*
 * Draws a coin reward when the box starts and pays it out on the first contact with something
 * other than the ball. That contact leads through OnCollected, which credits the match rules,
 * plays the effects and destroys the box, with one flag keeping the payout single.
 */
#include "game/pitch/Collectible.h"

#include <algorithm>

#include "engine/Collision.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/GameEngineScript.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchPlayerData.h"
#include "game/pitch/PitchRules.h"
#include "game/pitch/PointEffect.h"

namespace velmora {

const char* MysteryBoxItemName(MysteryBoxItem item) {
    switch (item) {
        case MysteryBoxItem::Energy: return "Energy";
        case MysteryBoxItem::WindBoost: return "WindBoost";
        case MysteryBoxItem::PowerBoost: return "PowerBoost";
        case MysteryBoxItem::ControlBoost: return "ControlBoost";
        case MysteryBoxItem::MultiBallBoost: return "MultiBallBoost";
        case MysteryBoxItem::GiantBallBoost: return "GiantBallBoost";
        case MysteryBoxItem::Coins: return "Coins";
    }
    // Reached only by a value outside the cases above, since the switch has no default.
    return "Unknown";
}

void Collectible::Start() { InitRandomTypeMysterBox(); }

// Only the amount is random here; the type is fixed to Coins.
void Collectible::InitRandomTypeMysterBox() {
    itemType = MysteryBoxItem::Coins;
    const PitchPlayerData::BoxCoins range = PitchPlayerData::MysteryBoxCoins();
    rewardAmount = Random::Range(range.min, range.max);
    TolvaneLogger::Log(std::string("Mystery box init: ") + MysteryBoxItemName(itemType) + " - " +
                       std::to_string(rewardAmount));
}

void Collectible::OnCollisionEnter(const Collision& collision) {
    // Only landing counts: the ball catching the box in the air pays nothing.
    if (collected_ || (collision.gameObject && collision.gameObject->CompareTag("ball"))) return;
    OnCollected();
}

void Collectible::OnCollected() {
    if (collected_) return;
    // Set before anything is paid, so a further contact cannot credit the reward twice.
    collected_ = true;
    if (GameEngineScript* rules = PitchRules::Rules()) rules->AddCollectibleHit(itemType, rewardAmount);
    // Reads the box's position, so it runs before the box is destroyed. Without match rules
    // nothing is credited, but the effects still play.
    RunHitEffects();
    scene().Destroy(&gameObject());
}

void Collectible::RunHitEffects() {
    const Vec3 p = transform().position();
    if (!hitParticleTemplate.empty()) scene().Instantiate(hitParticleTemplate, p + PARTICLE_OFFSET);
    Vec3 at = p + TEXT_OFFSET;
    // A box at height 0.3 would put the text at -0.2, so it is raised to 0.6; one at height 2
    // keeps 1.5.
    at.y = std::max(at.y, TEXT_LOWEST);
    if (PointEffect* fx = PointEffect::NewL(at)) {
        fx->SetCoins(rewardAmount);
        fx->SetTextColorGradient(fx->colorCoins);
        fx->SetDestroyOnEnd();
    }
    PitchAudio::SndCollectMysteryBox();
}

}  // namespace velmora
