// GoalieRootMotionController: scales the save animations' movement so the dive reaches
// as far as the save decision asked. Sits beside the keeper's animator.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Animator;

class GoalieRootMotionController : public Behaviour<GoalieRootMotionController> {
public:
    // The body's centre never sinks below this (a keeper lying on the grass).
    static constexpr float LOWEST_CENTRE = 0.28f;

    float factorMotionX = 0.0f;
    float factorMotionY = 0.0f;
    // A dive to the keeper's right plays the left-hand animation mirrored.
    bool mirrored = false;
    Handle<Animator> animator;

    // How far the body moves in one animation step: the clip's own change d plus the
    // curves "motionX" and "motionY" scaled by the save's factors.
    Vec3 MotionStep(const Vec3& d, float motionX, float motionY, float frameTime) const;

    void Awake() override;
    void OnAnimatorMove() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
