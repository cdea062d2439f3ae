/*
 * Applies the animator's root motion to the transform by hand, adding the curve movement scaled by
 * the factors that GoalieScript sets for each save.
 */
#include "game/pitch/GoalieRootMotionController.h"

#include "engine/Animator.h"
#include "engine/Time.h"

namespace velmora {

// Mirroring flips only the curve's sideways part, not the clip's own d. With factorMotionX 0.5,
// motionX 1 and a 0.02 s frame, x changes by -0.08, or +0.08 when mirrored.
Vec3 GoalieRootMotionController::MotionStep(const Vec3& d, float motionX, float motionY, float frameTime) const {
    const float sx = mirrored ? 1.0f : -1.0f;
    return Vec3(d.x + sx * factorMotionX * motionX * frameTime * 8.0f, d.y + factorMotionY * motionY * frameTime * 3.0f,
                d.z);
}

void GoalieRootMotionController::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

void GoalieRootMotionController::OnAnimatorMove() {
    const Animator* a = animator.Get();
    if (!a) return;
    const Vec3 step = MotionStep(a->deltaPosition(), a->GetFloat("motionX"), a->GetFloat("motionY"), time().deltaTime());
    Vec3 p = transform().position() + step;
    if (p.y < LOWEST_CENTRE) p.y = LOWEST_CENTRE;
    transform().SetPosition(p);
}

void GoalieRootMotionController::RemapReferences(const ReferenceMap& map) {
    map.Remap(animator);
}

}  // namespace velmora
