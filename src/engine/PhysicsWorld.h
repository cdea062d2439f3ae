// PhysicsWorld: the engine's fixed-step system, a Bullet world with the scene's
// bodies and colliders. Each step: static and kinematic colliders take their
// transforms' poses, bodies moved by hand are teleported, Bullet steps once by
// the fixed time, dynamic bodies write their poses back, and the contacts and
// trigger overlaps that began in the step are collected. They are handed to the
// components of both objects after the step (DeliverEvents), never from inside
// Bullet. A steady step allocates nothing.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/Engine.h"
#include "engine/EngineMath.h"

namespace velmora {

class Collider;
class Rigidbody;

class PhysicsWorld : public IFixedStepSystem {
public:
    static constexpr float GRAVITY = -9.81f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's physics world, created and installed on first use.
    static PhysicsWorld& Of(Engine& engine);

    void Step(float dt) override;
    void DeliverEvents() override;

    Vec3 gravity() const;
    void SetGravity(const Vec3& g);

    // Contacts between these two colliders are ignored (or no longer ignored). The
    // setting stays while either is switched off, and ends when one is destroyed.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    size_t bodyCount() const;
    size_t colliderCount() const;  // registered colliders, carried by bodies or static

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
