#include "game/pitch/GoalieParry.h"

#include <cmath>

#include "engine/Collision.h"
#include "engine/Rigidbody.h"

namespace velmora {

void GoalieParry::OnCollisionEnter(const Collision& collision) {
    if (collision.tag() != "ball" || !collision.rigidbody) return;
    Rigidbody& rb = *collision.rigidbody;
    Vec3 v = rb.velocity();
    // The kick travels towards -z; a ball already heading back out keeps its rebound.
    if (v.z >= 0.0f) return;
    v.x *= ACROSS_KEEP;
    v.y *= ACROSS_KEEP;
    v.z = -v.z * BACK_KEEP;
    rb.SetVelocity(v);
}

}  // namespace velmora
