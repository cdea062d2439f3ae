/*
 * Connects the Rigidbody component to its Bullet body. Settings live in the component, while the
 * body and the link to its world live in the runtime object rt_. EnsureBody builds the body on
 * first need, so velocities and forces can be given before the component is registered. OnEnable
 * adds the body to the engine's physics world and OnDisable takes it out, and a kinematic body
 * ignores velocity, force and torque calls.
 */
#include "engine/Rigidbody.h"

#include <algorithm>

#include "engine/PhysicsInternal.h"

namespace velmora {

Rigidbody::Rigidbody() : rt_(std::make_unique<RigidbodyRuntime>()) {}

// Copies the settings but makes a new runtime, so two components never share a Bullet body and the
// copy takes over neither motion nor registration.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour<Rigidbody>(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      continuous_(o.continuous_),
      maxAngularVelocity_(o.maxAngularVelocity_),
      rt_(std::make_unique<RigidbodyRuntime>()) {}

Rigidbody::~Rigidbody() = default;

btRigidBody& PhysicsWorld::Impl::EnsureBody(Rigidbody& rb) {
    RigidbodyRuntime& rt = *rb.rt_;
    if (!rt.body) {
        // Bullet keeps only a raw pointer to the shape, so the runtime owns this empty compound
        // alongside the body.
        rt.empty = std::make_unique<btCompoundShape>(false);
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, rt.empty.get());
        rt.body = std::make_unique<btRigidBody>(info);
        rt.proxy.body = &rb;
        rt.body->setUserPointer(&rt.proxy);
        // Bullet's defaults put a slowly rolling ball to sleep while it still visibly moves.
        rt.body->setSleepingThresholds(0.05f, 0.05f);
        // With no motion state given, the constructor leaves the body at identity, so both the
        // world and the interpolation transforms are set to the object's pose.
        btTransform pose = ObjectPose(rb.transform());
        rt.body->setWorldTransform(pose);
        rt.body->setInterpolationWorldTransform(pose);
        rt.lastPosition = rb.transform().position();
        rt.lastRotation = rb.transform().rotation();
    }
    return *rt.body;
}

// Scales the spin down but keeps its axis: with a limit of 7, (0, 14, 0) becomes (0, 7, 0). A
// limit of 0 stops the spin.
void ClampAngular(btRigidBody& body, float maxSpeed) {
    btVector3 w = body.getAngularVelocity();
    btScalar len = w.length();
    if (len > maxSpeed && len > 0) body.setAngularVelocity(w * (maxSpeed / len));
}

bool Rigidbody::registered() const { return rt_->world != nullptr; }

void Rigidbody::OnEnable() { PhysicsWorld::Of(engine()).impl_->AddBody(*this); }

void Rigidbody::OnDisable() {
    // Uses the world stored in the runtime, and does nothing when the body is in none.
    if (rt_->world) rt_->world->impl_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {}

// Every setting goes to Bullet at once when the body exists; registration applies them too.
#define VELMORA_APPLY()                                             \
    do {                                                            \
        if (rt_->world) {                                           \
            rt_->world->impl_->ApplyBodySettings(*this);            \
        }                                                           \
    } while (0)

void Rigidbody::SetMass(float mass) {
    // The floor keeps the mass above zero: AddForce divides by it, and Bullet treats a body of
    // zero mass as static.
    mass_ = std::max(mass, 1e-4f);
    VELMORA_APPLY();
}
void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    VELMORA_APPLY();
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    VELMORA_APPLY();
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    VELMORA_APPLY();
}
void Rigidbody::SetKinematic(bool kinematic) {
    // An unchanged value returns early and spares the rebuild below.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // The broadphase groups differ for moving and transform-driven bodies.
    if (rt_->world) rt_->world->impl_->RebuildBodyShape(*this);
}
void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    // A negative limit becomes 0. The new limit acts at once on the current spin of an existing
    // body, in a world or not.
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
    if (rt_->body) ClampAngular(*rt_->body, maxAngularVelocity_);
}
void Rigidbody::SetContinuousCollision(bool on) {
    continuous_ = on;
    VELMORA_APPLY();
}
#undef VELMORA_APPLY

// Reading never builds a body; without one the velocity is zero.
Vec3 Rigidbody::velocity() const { return rt_->body ? FromBt(rt_->body->getLinearVelocity()) : Vec3(0.0f); }

void Rigidbody::SetVelocity(const Vec3& v) {
    if (isKinematic_) return;
    btRigidBody& b = PhysicsWorld::Impl::EnsureBody(*this);
    b.setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, and setting a velocity does not wake it, so it is
    // activated here.
    b.activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    return rt_->body ? FromBt(rt_->body->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (isKinematic_) return;
    btRigidBody& b = PhysicsWorld::Impl::EnsureBody(*this);
    b.setAngularVelocity(ToBt(w));
    ClampAngular(b, maxAngularVelocity_);
    b.activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& b = PhysicsWorld::Impl::EnsureBody(*this);
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
        // Bullet divides a force by the mass when it steps, so multiplying first cancels that:
        // with mass 2, an acceleration of 3 goes in as 6 and comes out as 3.
        case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass_)); break;
        // Changes the velocity at once, where the two cases above accumulate until the next step:
        // an impulse of 6 on mass 2 adds 3.
        case ForceMode::Impulse: b.setLinearVelocity(b.getLinearVelocity() + ToBt(force / mass_)); break;
        case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + ToBt(force)); break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& b = PhysicsWorld::Impl::EnsureBody(*this);
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: b.applyTorque(t); break;
        // Continuous like a force, but the same spin-up whatever the body's inertia.
        case ForceMode::Acceleration: b.setAngularVelocity(b.getAngularVelocity() + t * Time::FIXED_DELTA_TIME); break;
        // Bullet scales this by the body's inverse inertia, while VelocityChange adds to the spin
        // directly.
        case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t); break;
    }
    ClampAngular(b, maxAngularVelocity_);
    b.activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A component whose body has not been built yet reports that it is not sleeping.
    return rt_->body && rt_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (rt_->body) rt_->body->activate(true);
}

}  // namespace velmora
