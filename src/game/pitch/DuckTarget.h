// DuckTarget: the target of a duck level. Flies anew at every turn start and at the
// start of the match; a hit scores its points; one that leaves the screen before the
// kick can end the turn as a miss.
#pragma once

#include "engine/Component.h"

namespace velmora {

class Animator;
class DuckMove;

class DuckTarget : public Behaviour<DuckTarget> {
public:
    int points = 8;
    bool enableOutofScreenMiss = false;
    Handle<GameObject> duckSprite;
    Handle<Animator> animator;
    Handle<Collider> mycollider;
    Handle<DuckMove> duckMove;

    void ResetDuck();
    void HandleOnStartKick(float directionX, float height);
    void OnDuckOut();
    bool isHit() const { return hit_; }

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    bool hit_ = false;
};

}  // namespace velmora
