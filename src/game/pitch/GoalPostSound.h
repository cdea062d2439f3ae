// GoalPostSound: on each goal post; the ball striking it rings.
#pragma once

#include "engine/Component.h"

namespace velmora {

class GoalPostSound : public Behaviour<GoalPostSound> {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace velmora
