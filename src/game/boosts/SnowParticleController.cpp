/*
 * Switches a snow object on and off from two BoostEngine events, both subscribed in Start.
 */
#include "game/boosts/SnowParticleController.h"

#include "game/boosts/BoostEngine.h"

namespace velmora {

void SnowParticleController::Start() {
    Listen(BoostEngine::OnUseBoost, this, &SnowParticleController::HandleOnUseBoost);
    Listen(BoostEngine::OnTurnEnded, this, &SnowParticleController::HandleOnEndTurn);
}

bool SnowParticleController::snowing() const {
    const GameObject* s = snowParticles.Get();
    return s && s->activeSelf();
}

// The event tells which boost was used but not by whom.
void SnowParticleController::HandleOnUseBoost(BoostType boost) {
    if (boost != BoostType::KBoostFreeze) return;
    if (GameObject* s = snowParticles.Get()) s->SetActive(true);
}

void SnowParticleController::HandleOnEndTurn(bool) {
    BoostEngine* engine = BoostEngine::instance();
    // A freeze still in use by player 1 keeps the snow through this turn's end; with no engine it
    // stops.
    if (engine && engine->IsUsingBoostPlayer1(BoostType::KBoostFreeze)) return;
    if (GameObject* s = snowParticles.Get()) s->SetActive(false);
}

}  // namespace velmora
