// CoinCollider: the trigger part of a floating coin; the ball passing through it
// calls the coin back.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace velmora {

class CoinCollider : public Behaviour<CoinCollider> {
public:
    std::function<void()> collideDelegate;

    CoinCollider() = default;
    // A copy never calls back into the original coin.
    CoinCollider(const CoinCollider& other) : Behaviour<CoinCollider>(other) {}

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace velmora
