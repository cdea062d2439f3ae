// SpinController: the kick's curl. A constant sideways force along world x, applied
// every physics step from the kick until the ball's first contact with anything.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Rigidbody;

class SpinController : public Behaviour<SpinController> {
public:
    // Force per unit of curve: a full curl (curve 1) pushes with 8.
    static constexpr float SPIN_FORCE = 8.0f;

    bool spinEnabled = false;
    Handle<Rigidbody> ballRigidBody;
    Vec3 spinForce{0.0f};

    // Along world x whatever the shooting spot's yaw: +x is the screen's left from the spot.
    void AddSpin(float spinX) { spinForce = Vec3(spinX * SPIN_FORCE, 0.0f, 0.0f); }
    void EnableSpin(bool enable) { spinEnabled = enable; }

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision&) override;
};

}  // namespace velmora
