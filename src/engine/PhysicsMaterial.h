// PhysicsMaterial: how a collider's surface bounces and grips.
// Bullet combines the two sides of a contact by multiplying them, so a
// bounciness of 0 on either side (the net) kills the bounce whatever the ball has.
#pragma once

namespace velmora {

struct PhysicsMaterial {
    float bounciness = 0.0f;       // restitution, 0 (dead) to 1 (keeps all speed)
    float friction = 0.5f;         // sliding friction
    float rollingFriction = 0.0f;  // resistance to rolling (spheres slow down on grass with it)
};

}  // namespace velmora
