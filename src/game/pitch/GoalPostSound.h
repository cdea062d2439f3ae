// GoalPostSound: on each goal post and the crossbar; the ball striking it rings.
#pragma once

#include "engine/Component.h"

namespace velmora {

class GoalPostSound : public Behaviour<GoalPostSound> {
public:
    int rings = 0;  // strikes heard this match (what a test or the HUD can read)
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace velmora
