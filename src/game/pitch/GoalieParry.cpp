#include "game/pitch/GoalieParry.h"

#include <cmath>

#include "engine/Collision.h"
#include "engine/Rigidbody.h"

namespace velmora {

void GoalieParry::OnCollisionEnter(const Collision& collision) {
    if (collision.tag() != "ball" || !collision.rigidbody) return;
    // How the ball came at the keeper, before the contact: the kick travels towards -z.
    const Vec3 incoming = -collision.relativeVelocity;
    if (incoming.z >= 0.0f) return;
    Rigidbody& rb = *collision.rigidbody;
    Vec3 v = rb.velocity();
    const float out = -incoming.z * BACK_KEEP;
    // A ball the contact already sent back out hard enough keeps its own rebound.
    if (v.z >= out) return;
    v.x *= ACROSS_KEEP;
    v.y *= ACROSS_KEEP;
    v.z = out;
    rb.SetVelocity(v);
}

}  // namespace velmora
