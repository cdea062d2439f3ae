/*
 * Takes one floating coin from a random draw at set-up to its removal. Turn starts advance a
 * counter that decides when the coin part is switched on and when the whole object goes. A ball
 * hit comes back through the part's delegate, which pays the player, starts the effects and
 * schedules the removal.
 */
#include "game/pitch/CoinController.h"

#include <string>

#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/CoinCollider.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchRules.h"
#include "game/pitch/PointEffect.h"

namespace velmora {

void CoinController::Start() {
    GameEngineScript* rules = PitchRules::Rules();
    if (rules && rules->isMultiplayer()) {
        gameObject().SetActive(false);
        return;
    }
    if (!coin) coin = GetComponentInChildren<CoinCollider>(true);
    transform().SetPosition(GetRandomPosition());
    // The draw leaves out its upper bound, so the + 1 makes turns 0 to 8 possible.
    turnShowup = Random::Range(0, LAST_SHOWUP_TURN + 1);
    Listen(ShootoutController::OnStartTurn, this, &CoinController::OnReset);
    // This direct call counts as turn 0, so a draw of 0 shows the coin at once.
    OnReset();
}

Vec3 CoinController::GetRandomPosition() const {
    const float x = Random::Range(rangeMinX, rangeMaxX);
    const float y = Random::Range(rangeMinY, rangeMaxY);
    return Vec3(x, y, transform().position().z);
}

bool CoinController::isShown() const {
    const CoinCollider* c = coin.Get();
    return c && c->gameObject().activeInHierarchy();
}

// With turnShowup 3 and turnsVisible 1, calls 0 to 2 only count, call 3 shows the coin and call 4
// destroys the object.
void CoinController::OnReset() {
    if (!isActiveAndEnabled()) return;
    if (turnCounter == turnShowup) InitCoin();
    if (turnCounter == turnShowup + turnsVisible) {
        scene().Destroy(&gameObject());
        return;
    }
    ++turnCounter;
}

void CoinController::InitCoin() {
    CoinCollider* c = coin.Get();
    if (!c) return;
    c->gameObject().SetActive(true);
    c->collideDelegate = [this] { OnBallHit(); };
}

void CoinController::OnBallHit() {
    GameEngineScript* rules = PitchRules::Rules();
    int points = GameEngineScript::COLLECTIBLE_POINTS;
    const int coins = rules ? rules->AddCoinHit(points) : 0;
    if (ParticleSystem* p = particles.Get()) {
        p->gameObject().SetActive(true);
        p->Play();
    }
    if (PointEffect* fx = pointEffect.Get()) {
        fx->SetCoins(coins);
        fx->gameObject().SetActive(true);
        fx->SetDestroyOnEnd();
    }
    // The coin part goes at once, but this object gets REMOVE_SECONDS because the routine started
    // below must first wait 0.3 seconds.
    if (CoinCollider* c = coin.Get()) scene().Destroy(&c->gameObject());
    scene().Destroy(&gameObject(), REMOVE_SECONDS);
    StartRoutine(RunHitEffects(points));
    PitchAudio::SndCollectCoin();
}

Routine CoinController::RunHitEffects(int points) {
    co_await WaitForSeconds{POINTS_TEXT_DELAY};
    if (PointEffect* fx = PointEffect::NewL(transform().position() + POINTS_TEXT_OFFSET)) {
        fx->SetText("+" + std::to_string(points));
        fx->SetTextColor(fx->colorPoint);
        fx->SetDestroyOnEnd();
    }
}

void CoinController::DoDestroy() { scene().Destroy(&gameObject()); }

void CoinController::RemapReferences(const ReferenceMap& map) {
    map.Remap(coin);
    map.Remap(pointEffect);
    map.Remap(particles);
}

}  // namespace velmora
