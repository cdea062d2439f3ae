// CoinController: a floating coin. Shows up in a drawn turn at a random place, stays
// for `turnsVisible` turns, and pays coins and points when the ball passes through it.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class CoinCollider;
class ParticleSystem;
class PointEffect;

class CoinController : public Behaviour<CoinController> {
public:
    static constexpr Vec3 POINTS_TEXT_OFFSET{1.3f, 0.0f, 0.0f};
    static constexpr float POINTS_TEXT_DELAY = 0.3f;
    static constexpr float REMOVE_SECONDS = 2.5f;
    // The latest turn (counting the set-up call as 0) a coin may show up in.
    static constexpr int LAST_SHOWUP_TURN = 8;

    Handle<CoinCollider> coin;
    Handle<PointEffect> pointEffect;
    Handle<ParticleSystem> particles;
    float rangeMinX = -3.0f, rangeMinY = 0.5f, rangeMaxX = 3.0f, rangeMaxY = 2.0f;
    int turnsVisible = 1;
    int turnShowup = 0;
    int turnCounter = 0;

    void InitCoin();
    void OnReset();
    void OnBallHit();
    Routine RunHitEffects(int points);
    void DoDestroy();
    Vec3 GetRandomPosition() const;
    bool isShown() const;

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
