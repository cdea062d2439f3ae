// GoalieRootMotionController: scales the save animations' movement so the dive reaches
// as far as the save decision asked. Sits beside the keeper's animator.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class GoalieRootMotionController : public Behaviour<GoalieRootMotionController> {
public:
    float factorMotionX = 0.0f;
    float factorMotionY = 0.0f;
    // A dive to the keeper's right plays the left-hand animation mirrored.
    bool mirrored = false;

    // How far the body moves in one animation step: the clip's own change d plus the
    // curves "motionX" and "motionY" scaled by the save's factors.
    Vec3 MotionStep(const Vec3& d, float motionX, float motionY, float frameTime) const;
};

}  // namespace velmora
