// Rigidbody: puts its object under the physics world's control. A dynamic body
// is moved by gravity, forces and contacts and writes its pose back to the
// transform after every step; moving the transform by hand teleports it. A
// kinematic body follows its transform instead and pushes what it meets.
// It carries the colliders of its own object.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Collider;
struct RigidbodyRuntime;

enum class ForceMode {
    Force,           // continuous, mass-dependent: for this physics step
    Acceleration,    // continuous, ignores mass
    Impulse,         // instantaneous, mass-dependent
    VelocityChange,  // instantaneous, ignores mass
};

class Rigidbody : public Behaviour<Rigidbody> {
public:
    static constexpr float DEFAULT_MAX_ANGULAR_VELOCITY = 7.0f;

    Rigidbody();
    Rigidbody(const Rigidbody& other);  // settings only: a copy starts at rest
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Fraction of the velocity lost per second (0: none). Applied at every step.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    // Radians per second; the spin is clamped to it at every step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    // Sweeps fast moves so a ball can't pass through a thin post between two steps.
    bool continuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool on);

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& w);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    // In the physics world right now.
    bool registered() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool continuous_ = false;
    float maxAngularVelocity_ = DEFAULT_MAX_ANGULAR_VELOCITY;
    std::unique_ptr<RigidbodyRuntime> rt_;
};

}  // namespace velmora
