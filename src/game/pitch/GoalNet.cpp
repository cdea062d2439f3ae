/*
 * Scales the ball's linear and angular velocity by keep on contact, so at 0.1 a 20-unit speed
 * becomes 2.
 */
#include "game/pitch/GoalNet.h"

#include "engine/Collision.h"
#include "engine/Rigidbody.h"

namespace velmora {

void GoalNet::OnCollisionEnter(const Collision& collision) {
    if (collision.tag() != "ball" || !collision.rigidbody) return;
    Rigidbody& rb = *collision.rigidbody;
    rb.SetVelocity(rb.velocity() * keep);
    rb.SetAngularVelocity(rb.angularVelocity() * keep);
}

}  // namespace velmora
