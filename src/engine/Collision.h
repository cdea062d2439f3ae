// Collision: what a component hears in OnCollisionEnter, about the other side.
// Built by the physics world after the step that found the contact; the pointers
// are valid only during the call.
#pragma once

#include <string>

#include "engine/EngineMath.h"

namespace velmora {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // its rigid body (kinematic ones too), null for a static collider
    // Velocity of this side minus the other's, just before the step that found the contact.
    Vec3 relativeVelocity{0.0f};
    Vec3 point{0.0f};   // a contact point in world space
    Vec3 normal{0.0f};  // world normal at that point, pointing from the other side towards this one

    float relativeSpeed() const { return glm::length(relativeVelocity); }
    const std::string& tag() const;
};

}  // namespace velmora
