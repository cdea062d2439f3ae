#include "game/pitch/CoinCollider.h"

#include "engine/Collider.h"

namespace velmora {

void CoinCollider::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("ball") || !collideDelegate) return;
    // One pass collects the coin once, even if the ball reports twice in a step.
    auto callback = std::move(collideDelegate);
    collideDelegate = nullptr;
    callback();
}

}  // namespace velmora
