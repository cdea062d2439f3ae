/*
 * Turns the camera a fraction of the way towards the target each frame.
 */
#include "game/match/CameraFollowBall.h"

#include "engine/Time.h"

namespace velmora {

void CameraFollowBall::Update() {
    GameObject* t = target.Get();
    if (!t) return;
    Vec3 toTarget = t->transform().position() - transform().position();
    // Closer than 0.0001 units there is no usable direction to look in.
    if (glm::dot(toTarget, toTarget) < 1e-8f) return;
    Quat wanted = LookRotation(toTarget);
    // A 0.02 s frame at damping 3 covers 0.06 of the turn.
    transform().SetRotation(Slerp(transform().rotation(), wanted, time().deltaTime() * rotationDamping));
}

}  // namespace velmora
