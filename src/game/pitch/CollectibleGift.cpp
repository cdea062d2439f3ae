/*
 * Counts the gift on its first contact that is not the ball, and removes the box when the turn
 * ends, collected or not.
 */
#include "game/pitch/CollectibleGift.h"

#include "engine/Collision.h"
#include "engine/Scene.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchRules.h"

namespace velmora {

void CollectibleGift::Start() {
    Listen(ShootoutController::OnEndTurn, this, &CollectibleGift::HandleOnEndTurn);
    // The sparkle takes only its x from the box; its height and depth are fixed.
    if (!hitParticleTemplate.empty())
        scene().Instantiate(hitParticleTemplate, Vec3(transform().position().x, EFFECT_HEIGHT, EFFECT_DEPTH));
}

void CollectibleGift::OnCollisionEnter(const Collision& collision) {
    if (collected || (collision.gameObject && collision.gameObject->CompareTag("ball"))) return;
    OnCollected();
}

void CollectibleGift::OnCollected() {
    if (collected) return;
    // The box stays in the scene after this, so the flag stops later bounces from counting again.
    collected = true;
    if (GameEngineScript* rules = PitchRules::Rules()) rules->AddGiftCollected();
    PitchAudio::SndGiftCollected();
}

void CollectibleGift::HandleOnEndTurn() { scene().Destroy(&gameObject()); }

}  // namespace velmora
