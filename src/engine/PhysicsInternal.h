// Private to the physics sources: Bullet types and the runtime state behind
// Collider, Rigidbody and PhysicsWorld. Never include this from a header.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"

namespace velmora {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline uint64_t KeyOf(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

// What a Bullet collision object stands for; it is the object's user pointer.
struct PhysicsProxy {
    Rigidbody* body = nullptr;     // a body and the colliders it carries
    Collider* collider = nullptr;  // a static (or transform-driven) collider of its own
    Vec3 velocity{0.0f};           // just before the current step
};

struct ColliderRuntime {
    PhysicsWorld* world = nullptr;  // set while registered
    std::unique_ptr<btCollisionShape> shape;
    Vec3 appliedScale{1.0f};
    Rigidbody* carrier = nullptr;  // the body carrying it, if any
    // A collider of its own (no carrier): a mass-less body that follows the transform.
    std::unique_ptr<btRigidBody> object;
    PhysicsProxy proxy;
    size_t listIndex = SIZE_MAX;  // in the world's list of own colliders
    Vec3 lastPosition{0.0f};
    Quat lastRotation = QuatIdentity();
    bool moving = false;  // has moved at least once: Bullet treats it as kinematic
};

struct RigidbodyRuntime {
    PhysicsWorld* world = nullptr;  // set while registered
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // several colliders, or one off-centre
    std::unique_ptr<btCompoundShape> empty;     // no collider at all: still falls
    std::vector<Collider*> colliders;
    PhysicsProxy proxy;
    size_t listIndex = SIZE_MAX;
    // The pose as last written by the world (read back), to notice a teleport.
    Vec3 lastPosition{0.0f};
    Quat lastRotation = QuatIdentity();
};

// Contacts with colliders on both sides.
struct ContactPair {
    uint64_t a = 0, b = 0;  // collider keys, a < b
    Collider* ca = nullptr;
    Collider* cb = nullptr;
    bool trigger = false;
    Vec3 va{0.0f}, vb{0.0f};
    Vec3 point{0.0f};
    Vec3 normalOnB{0.0f};  // from b towards a
    bool operator<(const ContactPair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool SameAs(const ContactPair& o) const { return a == o.a && b == o.b; }
};

struct ContactEvent {
    Handle<Collider> a, b;
    bool trigger = false;
    Vec3 va{0.0f}, vb{0.0f};
    Vec3 point{0.0f};
    Vec3 normalOnB{0.0f};
};

struct IgnoreFilter : btOverlapFilterCallback {
    PhysicsWorld::Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Bullet's world, opened up for the contacts that its sweep of fast bodies predicts:
// a swept ball is stopped (or bounced) by one of those in the step it would have
// passed through, before its shapes ever overlap, and that meeting must be heard too.
struct SweptWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const { return m_predictiveManifolds; }

    // Bullet's own version empties the list with clear(), which frees it, so every step
    // with a predicted contact allocated it anew. Emptying keeps the memory.
    void createPredictiveContacts(btScalar timeStep) override {
        for (int i = 0; i < m_predictiveManifolds.size(); ++i) m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
        m_predictiveManifolds.resize(0);
        if (m_nonStaticRigidBodies.size() > 0)
            createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
    }
};

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SweptWorld world;
    IgnoreFilter filter;

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> own;  // colliders with a Bullet object of their own
    size_t carried = 0;
    std::set<std::pair<uint64_t, uint64_t>> ignored;
    std::vector<ContactPair> previous, current;
    std::vector<ContactEvent> events;
    float lastDt = Time::FIXED_DELTA_TIME;

    // Registration (from the components' OnEnable / OnDisable).
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ForgetCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);

    void AddOwn(Collider& c);
    void RemoveOwn(Collider& c);
    void RebuildBodyShape(Rigidbody& rb);
    void ApplyBodySettings(Rigidbody& rb);
    bool Ignored(const PhysicsProxy& a, const PhysicsProxy& b) const;
    void Refresh(Collider& c);  // re-runs the broadphase filter for its object

    static btRigidBody& EnsureBody(Rigidbody& rb);
    static Vec3 ShapeScale(const Collider& c, const Vec3& lossy);
    static Collider* ColliderOf(const PhysicsProxy& p, int index);

    void SyncBeforeStep(float dt);
    void SyncAfterStep();
    void CollectContacts();
};

// Object pose for a collider: its transform plus its centre offset.
btTransform ColliderPose(const Collider& c, const Vec3& scale);
btTransform ObjectPose(const Transform& t);
void ClampAngular(btRigidBody& body, float maxSpeed);

}  // namespace velmora
