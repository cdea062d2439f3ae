// GoalieParry: on the keeper's body and hands. A ball the keeper reaches is pushed back
// out, as a keeper's palms or chest would, instead of glancing off him into the net or
// dropping dead at his feet: it leaves with at least a part of the speed it brought
// towards the goal, and less of the rest.
#pragma once

#include "engine/Component.h"

namespace velmora {

class GoalieParry : public Behaviour<GoalieParry> {
public:
    // Share of the speed towards the goal that comes back out, and of the speed across.
    static constexpr float BACK_KEEP = 0.35f;
    static constexpr float ACROSS_KEEP = 0.6f;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace velmora
