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

    // A high, lofted strike carries topspin that pulls the ball down late in its flight, so
    // a kick over the wall can still dip under the bar. It grows from kicks of height
    // TOPSPIN_FROM (as the ball gets it: the swipe's height x 1.2) to its full force
    // TOPSPIN_RANGE higher, and like the curl it lasts until the first contact.
    static constexpr float TOPSPIN_FORCE = 3.0f;
    static constexpr float TOPSPIN_FROM = 0.25f;
    static constexpr float TOPSPIN_RANGE = 0.2f;

    // Along world x whatever the shooting spot's yaw: +x is the screen's left from the spot.
    void AddSpin(float spinX) { spinForce = Vec3(spinX * SPIN_FORCE, 0.0f, 0.0f); }
    // The downward pull of a kick of this height; the curl's sideways push is kept.
    void AddTopspin(float kickHeight);
    static float TopspinForce(float kickHeight);
    void EnableSpin(bool enable) { spinEnabled = enable; }

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision&) override;
};

}  // namespace velmora
