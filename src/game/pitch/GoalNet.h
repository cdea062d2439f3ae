// GoalNet: on the net's panels. A ball that hits the net is caught: it loses nearly
// all its speed, so it drops inside the goal instead of bouncing back into play.
#pragma once

#include "engine/Component.h"

namespace velmora {

class GoalNet : public Behaviour<GoalNet> {
public:
    // Share of the ball's speed that survives the net.
    float keep = 0.1f;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace velmora
