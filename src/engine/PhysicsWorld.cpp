/*
 * Runs a Bullet world in step with the engine's transforms and reports new contacts to components.
 * A collider is either carried in the shape of its object's Rigidbody or has a mass-less Bullet
 * object of its own, and registration moves it between the two. Step pushes transforms into
 * Bullet, simulates once, writes dynamic poses back and compares the touching pairs with those of
 * the step before. New pairs wait in a queue until DeliverEvents calls the handlers, so no handler
 * runs inside the simulation. Bullet objects and shapes belong to the components' runtime structs;
 * the world only refers to them.
 */
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "engine/Collision.h"
#include "engine/Log.h"
#include "engine/PhysicsInternal.h"

namespace velmora {
namespace {

// A contact point closer than this counts as touching; Bullet keeps points a little
// apart before it drops them, and a ball resting on the grass sits about at zero.
constexpr btScalar TOUCH_DISTANCE = 0.01f;
// Starting room for the contact lists, so that ordinary steps do not allocate; they can still
// grow.
constexpr size_t CONTACT_CAPACITY = 512;

constexpr int DYNAMIC_GROUP = btBroadphaseProxy::DefaultFilter;
constexpr int DYNAMIC_MASK = btBroadphaseProxy::AllFilter;
constexpr int STATIC_GROUP = btBroadphaseProxy::StaticFilter;
// Everything except the static group. Both sides must accept each other, so two static objects
// never pair, and neither do a static collider or trigger and a kinematic body, which uses this
// group too.
constexpr int STATIC_MASK = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

// Mirrored scales lose their sign and zero becomes 1e-4, so a shape never collapses: (-2, 0, 1)
// gives (2, 0.0001, 1).
Vec3 Positive(const Vec3& s) {
    return glm::max(glm::abs(s), Vec3(1e-4f));
}


template <class Fn>
void DeliverTo(GameObject& go, Fn&& fn) {
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < go.components().size(); ++i) {
        // The raw pointer stays good if a handler makes the list grow, since the list holds owning
        // pointers and only those move.
        Component* c = go.components()[i].get();
        if (c->isActiveAndEnabled()) fn(*c);
    }
}

}  // namespace

// Shapes that can only scale evenly take the largest axis: (1, -3, 2) gives 3 on every axis.
Vec3 PhysicsWorld::Impl::ShapeScale(const Collider& c, const Vec3& lossy) {
    Vec3 s = Positive(lossy);
    return c.uniformScale() ? Vec3(std::max({s.x, s.y, s.z})) : s;
}

// Names the collider behind a contact. Compound children are added in the order of the body's
// collider list, so a child index is also a list index. An index that does not fit falls back to
// the first collider, and a body without colliders gives null.
Collider* PhysicsWorld::Impl::ColliderOf(const PhysicsProxy& p, int index) {
    if (p.collider) return p.collider;
    const auto& list = p.body->rt_->colliders;
    if (list.empty()) return nullptr;
    if (list.size() == 1 || index < 0 || static_cast<size_t>(index) >= list.size()) return list.front();
    return list[static_cast<size_t>(index)];
}

// Scale is left out because a Bullet pose holds only rotation and origin; it is applied to the
// shape instead. Normalizing removes drift that would otherwise skew the rotation matrix.
btTransform ObjectPose(const Transform& t) {
    return btTransform(ToBt(glm::normalize(t.rotation())), ToBt(t.position()));
}

btTransform ColliderPose(const Collider& c, const Vec3& scale) {
    btTransform pose = ObjectPose(c.transform());
    // The offset is scaled first, then turned and moved with the object. A centre of (0, 1, 0) at
    // scale 2 on an unrotated object at (5, 0, 0) puts the shape at (5, 2, 0).
    if (c.center() != Vec3(0.0f)) pose.setOrigin(pose * ToBt(c.center() * scale));
    return pose;
}

// Bullet asks this before it creates an overlapping pair. The group test repeats Bullet's default
// rule, which an installed callback replaces, and the ignore list is consulted only when it has
// entries.
bool IgnoreFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    bool collides = (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                    (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
    if (!collides || impl->ignored.empty()) return collides;
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    auto* pa = static_cast<const PhysicsProxy*>(a->getUserPointer());
    auto* pb = static_cast<const PhysicsProxy*>(b->getUserPointer());
    return !(pa && pb && impl->Ignored(*pa, *pb));
}

PhysicsWorld::Impl::Impl(PhysicsWorld& o)
    : owner(o), dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    world.setGravity(btVector3(0, PhysicsWorld::GRAVITY, 0));
    // A swept (continuous) body meets what it would pass through as a predicted contact;
    // without this the solver stops it dead there, and a fast ball would not bounce off a post.
    world.setApplySpeculativeContactRestitution(true);
    // Push overlapping shapes apart without adding to their speed: otherwise a ball that
    // lands on the dead net is pushed back out of it, and every bounce gains a little.
    world.getSolverInfo().m_splitImpulse = true;
    // At zero, even the shallowest overlap is handled this way; a negative threshold would leave
    // shallow overlaps to the ordinary solver path, which adds speed.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    bodies.reserve(64);
    own.reserve(128);
    previous.reserve(CONTACT_CAPACITY);
    current.reserve(CONTACT_CAPACITY);
    events.reserve(CONTACT_CAPACITY);
}

PhysicsWorld::Impl::~Impl() {
    // Components outliving the world (never in practice: the engine clears its scene
    // first) must not point at it.
    for (Rigidbody* rb : bodies) {
        // Only unlinks the body; the component's runtime still owns it and frees it later.
        world.removeRigidBody(rb->rt_->body.get());
        rb->rt_->world = nullptr;
        rb->rt_->listIndex = SIZE_MAX;
    }
    for (Collider* c : own) {
        world.removeRigidBody(c->rt_->object.get());
        c->rt_->world = nullptr;
        c->rt_->listIndex = SIZE_MAX;
    }
}

// ---- Registration ---------------------------------------------------------------

void PhysicsWorld::Impl::AddCollider(Collider& c) {
    ColliderRuntime& rt = *c.rt_;
    // A set world pointer marks the collider as registered, so adding it twice does nothing.
    if (rt.world) return;
    rt.world = &owner;
    // The shape survives being switched off and on. A new one starts unscaled, which the recorded
    // scale of 1 reflects, so the comparison below applies any real scale.
    if (!rt.shape) {
        rt.shape.reset(c.CreateShape());
        rt.appliedScale = Vec3(1.0f);
    }
    Vec3 scale = ShapeScale(c, c.transform().lossyScale());
    if (scale != rt.appliedScale) {
        rt.shape->setLocalScaling(ToBt(scale));
        rt.appliedScale = scale;
    }
    Rigidbody* rb = c.GetComponent<Rigidbody>();
    // Only a solid, movable collider joins a body, and only once that body is registered. If the
    // body comes later, AddBody moves the collider over, so the order of enabling does not matter.
    if (rb && rb->rt_->world && !c.isTrigger() && !c.staticOnly()) {
        rt.carrier = rb;
        rb->rt_->colliders.push_back(&c);
        ++carried;
        RebuildBodyShape(*rb);
    } else {
        AddOwn(c);
    }
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    ColliderRuntime& rt = *c.rt_;
    if (!rt.world) return;
    if (Rigidbody* rb = rt.carrier) {
        // The collider must leave the list before the rebuild, or the new compound would include
        // its shape again.
        std::erase(rb->rt_->colliders, &c);
        rt.carrier = nullptr;
        --carried;
        RebuildBodyShape(*rb);
    } else if (rt.listIndex != SIZE_MAX) {
        RemoveOwn(c);
    }
    rt.world = nullptr;
}

// Drops the ignored pairs that name this collider. Keys include the handle generation, so a later
// object in the same slot would not match them; erasing keeps the set from filling with dead
// pairs.
void PhysicsWorld::Impl::ForgetCollider(Collider& c) {
    if (ignored.empty()) return;
    uint64_t k = KeyOf(c.id());
    std::erase_if(ignored, [k](const auto& p) { return p.first == k || p.second == k; });
}

// Puts a collider into the world as a static object. The Bullet object is created once and reused,
// so everything an earlier registration may have left behind is set again here: pose, velocities,
// flags, surface and motion tracking.
void PhysicsWorld::Impl::AddOwn(Collider& c) {
    ColliderRuntime& rt = *c.rt_;
    btTransform pose = ColliderPose(c, rt.appliedScale);
    if (!rt.object) {
        // Zero mass makes the object immovable for the solver. There is no motion state, so poses
        // are set directly.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, rt.shape.get());
        rt.object = std::make_unique<btRigidBody>(info);
        rt.proxy.collider = &c;
        rt.object->setUserPointer(&rt.proxy);
    } else {
        rt.object->setCollisionShape(rt.shape.get());
    }
    rt.object->setWorldTransform(pose);
    // Bullet derives a kinematic object's velocity from the gap between these two poses. Setting
    // both stops a re-enabled collider from seeming to have travelled from its old place.
    rt.object->setInterpolationWorldTransform(pose);
    rt.object->setLinearVelocity(btVector3(0, 0, 0));
    rt.object->setAngularVelocity(btVector3(0, 0, 0));
    int flags = rt.object->getCollisionFlags() &
                ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    // A trigger still produces contact points, but the solver does not push on them.
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rt.object->setCollisionFlags(flags);
    rt.object->setRestitution(c.material().bounciness);
    rt.object->setFriction(c.material().friction);
    rt.object->setRollingFriction(c.material().rollingFriction);
    rt.moving = false;
    rt.lastPosition = c.transform().position();
    rt.lastRotation = c.transform().rotation();
    rt.proxy.velocity = Vec3(0.0f);
    world.addRigidBody(rt.object.get(), STATIC_GROUP, STATIC_MASK);
    rt.listIndex = own.size();
    own.push_back(&c);
}

// Swap-removes the collider from the list in constant time; the one that filled the gap gets its
// new index.
void PhysicsWorld::Impl::RemoveOwn(Collider& c) {
    ColliderRuntime& rt = *c.rt_;
    world.removeRigidBody(rt.object.get());
    size_t i = rt.listIndex;
    own[i] = own.back();
    own[i]->rt_->listIndex = i;
    own.pop_back();
    // This comes last because the removed collider may itself be the last entry, whose index was
    // just rewritten above.
    rt.listIndex = SIZE_MAX;
}

void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
    RigidbodyRuntime& rt = *rb.rt_;
    if (rt.world) return;
    btRigidBody& body = EnsureBody(rb);
    // Set before RebuildBodyShape, which adds the body to the world only when this pointer is set.
    rt.world = &owner;
    // The body starts where its object stands now.
    btTransform pose = ObjectPose(rb.transform());
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    rt.lastPosition = rb.transform().position();
    rt.lastRotation = rb.transform().rotation();
    rt.listIndex = bodies.size();
    bodies.push_back(&rb);
    // Colliders of the object that registered first, on their own, move onto the body.
    for (Collider* c : rb.gameObject().GetComponents<Collider>()) {
        ColliderRuntime& crt = *c->rt_;
        // Triggers and static-only colliders keep their own objects even on an object with a body.
        if (crt.world && !crt.carrier && !c->isTrigger() && !c->staticOnly()) {
            RemoveOwn(*c);
            crt.carrier = &rb;
            rt.colliders.push_back(c);
            ++carried;
        }
    }
    RebuildBodyShape(rb);  // also puts the body into the world
}

// Takes the body out and settles its colliders afterwards. They are swapped out of the list first,
// so the body no longer counts them while AddOwn gives them objects of their own.
void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
    RigidbodyRuntime& rt = *rb.rt_;
    if (!rt.world) return;
    if (rt.body->isInWorld()) world.removeRigidBody(rt.body.get());
    std::vector<Collider*> left;
    left.swap(rt.colliders);
    carried -= left.size();
    rt.world = nullptr;
    size_t i = rt.listIndex;
    bodies[i] = bodies.back();
    bodies[i]->rt_->listIndex = i;
    bodies.pop_back();
    rt.listIndex = SIZE_MAX;
    // The body must stop pointing at the compound before the compound is freed.
    rt.body->setCollisionShape(rt.empty.get());
    rt.compound.reset();
    // Colliders still switched on stay in the world as static shapes.
    for (Collider* c : left) {
        // An enabled collider keeps its world pointer and is still registered. For a disabled one
        // the pointer is cleared, which makes a later RemoveCollider do nothing.
        c->rt_->carrier = nullptr;
        if (c->isActiveAndEnabled()) {
            AddOwn(*c);
        } else {
            c->rt_->world = nullptr;
        }
    }
}

// Chooses the body's shape from its current colliders and re-adds the body. Call it whenever the
// list or a carried scale changes, since the compound stores scaled offsets.
void PhysicsWorld::Impl::RebuildBodyShape(Rigidbody& rb) {
    RigidbodyRuntime& rt = *rb.rt_;
    btRigidBody& body = *rt.body;
    if (body.isInWorld()) world.removeRigidBody(&body);
    // Keeps the old compound alive until the function ends, because the body points at it until
    // setCollisionShape below.
    std::unique_ptr<btCompoundShape> old = std::move(rt.compound);
    btCollisionShape* shape = rt.empty.get();
    // A single centred collider lends its shape directly; an offset or several colliders need a
    // compound to hold the local positions.
    if (rt.colliders.size() == 1 && rt.colliders[0]->center() == Vec3(0.0f)) {
        shape = rt.colliders[0]->rt_->shape.get();
    } else if (!rt.colliders.empty()) {
        // The flag turns on a bounding-box tree over the children, used here from five colliders
        // upwards.
        rt.compound = std::make_unique<btCompoundShape>(rt.colliders.size() > 4);
        for (Collider* c : rt.colliders) {
            btTransform local(btQuaternion::getIdentity(), ToBt(c->center() * c->rt_->appliedScale));
            rt.compound->addChildShape(local, c->rt_->shape.get());
        }
        shape = rt.compound.get();
    }
    body.setCollisionShape(shape);
    // Needs the new shape in place, as inertia and sweep size are read from it. It also runs
    // before the body is added, because Bullet then gives world gravity to dynamic bodies that do
    // not carry the opt-out flag.
    ApplyBodySettings(rb);
    if (!rt.world) return;
    bool dynamic = !rb.isKinematic();
    // Adding the body again is also what applies a changed group and mask after a switch between
    // kinematic and dynamic.
    world.addRigidBody(&body, dynamic ? DYNAMIC_GROUP : STATIC_GROUP, dynamic ? DYNAMIC_MASK : STATIC_MASK);
}

// Copies the Rigidbody's settings to its Bullet body. It can run again at any time, but it wakes
// the body, and for a kinematic one it also clears the velocities.
void PhysicsWorld::Impl::ApplyBodySettings(Rigidbody& rb) {
    RigidbodyRuntime& rt = *rb.rt_;
    btRigidBody& body = EnsureBody(rb);
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.isKinematic()) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // A kinematic body must not fall asleep, since its transform may move at any moment.
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(rb.mass(), inertia);
        // With no solid collider (none, or only triggers: a target board) there is no shape
        // to take the inertia from, and Bullet would make the body unturnable: torques would
        // do nothing. It turns as a body of unit inertia instead.
        if (rt.colliders.empty()) inertia = btVector3(1, 1, 1);
        body.setMassProps(rb.mass(), inertia);
        // Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION, so a body that is
        // dynamic again needs the forced one to be able to sleep.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    }
    // Brings the world-space inertia in line with the new mass properties and the current
    // rotation.
    body.updateInertiaTensor();
    body.setDamping(std::min(rb.drag(), 1.0f), std::min(rb.angularDrag(), 1.0f));
    // Comes after the mass is set because Bullet stores gravity as a force, multiplied by the
    // mass.
    if (rb.useGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world.getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    // A body has one surface in Bullet, so the first collider's material speaks for all of them;
    // without colliders the defaults apply.
    const PhysicsMaterial m = rt.colliders.empty() ? PhysicsMaterial{} : rt.colliders.front()->material();
    body.setRestitution(m.bounciness);
    body.setFriction(m.friction);
    body.setRollingFriction(m.rollingFriction);
    // With a bounding radius of 0.2 the threshold is 0.1: a step that moves the body 0.15 is
    // swept, one of 0.05 is not.
    if (rb.continuousCollision() && !rt.colliders.empty()) {
        btVector3 c;
        btScalar r;
        body.getCollisionShape()->getBoundingSphere(c, r);
        // Sweep whenever a step moves the body by more than half its size.
        body.setCcdMotionThreshold(r * 0.5f);
        body.setCcdSweptSphereRadius(r * 0.5f);
    } else {
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
    body.activate(true);
}

// Tests every collider on one side against every collider on the other. One ignored pair is enough
// to keep the two whole Bullet objects apart, because the broadphase sees a body as a single
// object.
bool PhysicsWorld::Impl::Ignored(const PhysicsProxy& a, const PhysicsProxy& b) const {
    auto check = [&](const Collider* x, const Collider* y) {
        uint64_t kx = KeyOf(x->id()), ky = KeyOf(y->id());
        return ignored.count({std::min(kx, ky), std::max(kx, ky)}) > 0;
    };
    auto each = [](const PhysicsProxy& p, auto&& fn) {
        if (p.collider) return fn(p.collider);
        for (Collider* c : p.body->rt_->colliders)
            if (fn(c)) return true;
        return false;
    };
    return each(a, [&](const Collider* x) { return each(b, [&](const Collider* y) { return check(x, y); }); });
}

void PhysicsWorld::Impl::Refresh(Collider& c) {
    ColliderRuntime& rt = *c.rt_;
    if (!rt.world) return;
    // A carried collider has no object of its own, so its body's entry is refreshed.
    btCollisionObject* obj = rt.carrier ? static_cast<btCollisionObject*>(rt.carrier->rt_->body.get())
                                        : static_cast<btCollisionObject*>(rt.object.get());
    if (obj && obj->getBroadphaseHandle()) world.refreshBroadphaseProxy(obj);
}

// ---- The step ---------------------------------------------------------------------

void PhysicsWorld::Impl::SyncBeforeStep(float dt) {
    // Colliders of their own follow their transforms; the first move makes one kinematic
    // so Bullet gives it a velocity and keeps its bounds fresh.
    for (Collider* c : own) {
        ColliderRuntime& rt = *c->rt_;
        Vec3 scale = ShapeScale(*c, c->transform().lossyScale());
        // Scale is compared on each step because transforms send no notice when they change. A
        // static object's bounds are refreshed at once, even if it never moves.
        if (scale != rt.appliedScale) {
            rt.shape->setLocalScaling(ToBt(scale));
            rt.appliedScale = scale;
            world.updateSingleAabb(rt.object.get());
        }
        Vec3 p = c->transform().position();
        Quat q = c->transform().rotation();
        if (p != rt.lastPosition || q != rt.lastRotation) {
            // Velocity is the distance covered over the step: 0.1 units in 0.02 seconds gives 5.
            // It is kept for the contact events.
            rt.proxy.velocity = (p - rt.lastPosition) / dt;
            rt.lastPosition = p;
            rt.lastRotation = q;
            if (!rt.moving) {
                rt.moving = true;
                int flags = rt.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
                rt.object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
                rt.object->setActivationState(DISABLE_DEACTIVATION);
            }
            // The interpolation pose is left at the old place, as Bullet works out the kinematic
            // velocity from the difference.
            rt.object->setWorldTransform(ColliderPose(*c, rt.appliedScale));
        } else {
            rt.proxy.velocity = Vec3(0.0f);
        }
    }
    for (Rigidbody* rb : bodies) {
        RigidbodyRuntime& rt = *rb->rt_;
        btRigidBody& body = *rt.body;
        bool reshape = false;
        for (Collider* c : rt.colliders) {
            Vec3 scale = ShapeScale(*c, c->transform().lossyScale());
            if (scale != c->rt_->appliedScale) {
                c->rt_->shape->setLocalScaling(ToBt(scale));
                c->rt_->appliedScale = scale;
                reshape = true;
            }
        }
        // Done after the loop, so several rescaled colliders cost one rebuild.
        if (reshape) RebuildBodyShape(*rb);
        Vec3 p = rb->transform().position();
        Quat q = rb->transform().rotation();
        // SyncAfterStep stores the pose it wrote, so any difference here means other code moved
        // the object.
        bool moved = p != rt.lastPosition || q != rt.lastRotation;
        if (rb->isKinematic()) {
            rt.proxy.velocity = moved ? (p - rt.lastPosition) / dt : Vec3(0.0f);
            if (moved) body.setWorldTransform(ObjectPose(rb->transform()));
            rt.lastPosition = p;
            rt.lastRotation = q;
            continue;
        }
        if (moved) {
            // Moved by game code (a reset to the spot): teleport, keeping the velocity.
            btTransform pose = ObjectPose(rb->transform());
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
            rt.lastPosition = p;
            rt.lastRotation = q;
        }
        ClampAngular(body, rb->maxAngularVelocity());
        // Recorded before the solver runs, so events report the speed of approach and not what is
        // left after the bounce.
        rt.proxy.velocity = FromBt(body.getLinearVelocity());
    }
}

// Writes simulated poses back to the transforms. Kinematic bodies are skipped, since their
// transforms lead, and so are sleeping ones, which have not moved.
void PhysicsWorld::Impl::SyncAfterStep() {
    for (Rigidbody* rb : bodies) {
        if (rb->isKinematic()) continue;
        RigidbodyRuntime& rt = *rb->rt_;
        btRigidBody& body = *rt.body;
        ClampAngular(body, rb->maxAngularVelocity());
        if (!body.isActive()) continue;
        const btTransform& t = body.getWorldTransform();
        Transform& tr = rb->transform();
        tr.SetPosition(FromBt(t.getOrigin()));
        tr.SetRotation(FromBt(t.getRotation()));
        // Read back: the parent's maths may round, and a mismatch would look like a teleport.
        rt.lastPosition = tr.position();
        rt.lastRotation = tr.rotation();
    }
}

// Builds the list of touching collider pairs from real and predicted contacts, reduces it to one
// entry per pair, and queues an event for each pair that was not touching after the previous step.
void PhysicsWorld::Impl::CollectContacts() {
    current.clear();
    const btAlignedObjectArray<btPersistentManifold*>& predicted = world.predictiveManifolds();
    const int touching = dispatcher.getNumManifolds();
    for (int i = 0; i < touching + predicted.size(); ++i) {
        // A predicted contact counts when the solver had to push on it: the body really got there.
        const bool isPredicted = i >= touching;
        btPersistentManifold* m = isPredicted ? predicted[i - touching] : dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        auto* pa = static_cast<const PhysicsProxy*>(oa->getUserPointer());
        auto* pb = static_cast<const PhysicsProxy*>(ob->getUserPointer());
        if (!pa || !pb) continue;
        bool trigger = !oa->hasContactResponse() || !ob->hasContactResponse();
        // Solid shapes count as touching up to 0.01 apart, while a trigger needs a real overlap: a
        // gap of 0.005 counts for the first and not for the second.
        btScalar touch = trigger ? btScalar(0) : TOUCH_DISTANCE;
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (isPredicted ? pt.getAppliedImpulse() <= btScalar(0) : pt.getDistance() >= touch) continue;
            Collider* ca = ColliderOf(*pa, pt.m_index0);
            Collider* cb = ColliderOf(*pb, pt.m_index1);
            if (!ca || !cb) continue;
            ContactPair c;
            c.trigger = trigger || ca->isTrigger() || cb->isTrigger();
            c.point = FromBt(pt.getPositionWorldOnB());
            c.normalOnB = FromBt(pt.m_normalWorldOnB);
            c.va = pa->velocity;
            c.vb = pb->velocity;
            c.ca = ca;
            c.cb = cb;
            c.a = KeyOf(ca->id());
            c.b = KeyOf(cb->id());
            // Ordering each pair by key gives it one form whichever way round Bullet reports it.
            // The velocities swap along with the colliders, and the normal flips so that it still
            // points from b to a.
            if (c.a > c.b) {
                std::swap(c.a, c.b);
                std::swap(c.ca, c.cb);
                std::swap(c.va, c.vb);
                c.normalOnB = -c.normalOnB;
            }
            if (current.size() == current.capacity()) {
                // Rare: more touching pairs than ever before. Growing is the only allocation.
                current.reserve(current.capacity() * 2);
            }
            current.push_back(c);
        }
    }
    // Sorting puts equal pairs side by side for unique, and lets the comparison below walk both
    // lists once. Which contact point survives for a pair is not fixed.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end(),
                              [](const ContactPair& x, const ContactPair& y) { return x.SameAs(y); }),
                  current.end());
    // A pair is new when it didn't touch at the end of the previous step.
    auto prev = previous.begin();
    // Both lists are sorted, so prev only moves forward. A pair that separates for one step and
    // touches again counts as new.
    for (const ContactPair& c : current) {
        while (prev != previous.end() && *prev < c) ++prev;
        if (prev != previous.end() && prev->SameAs(c)) continue;
        if (events.size() == events.capacity()) events.reserve(events.capacity() * 2);
        events.push_back(ContactEvent{Handle<Collider>(c.ca), Handle<Collider>(c.cb), c.trigger, c.va, c.vb,
                                      c.point, c.normalOnB});
    }
    // Swapping buffers reuses their memory. Matching the capacity first means a list that has
    // grown does not have to grow again next step in the other buffer.
    if (previous.capacity() < current.capacity()) previous.reserve(current.capacity());
    previous.swap(current);
}

// ---- PhysicsWorld -----------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

// Returns the engine's physics world, creating it on first use. The engine then owns it; the
// reference stays valid because only the owning pointer moves.
PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (auto* w = dynamic_cast<PhysicsWorld*>(engine.fixedStepSystem())) return *w;
    assert(!engine.fixedStepSystem() && "The engine steps another fixed-step system; physics needs to be it");
    auto w = std::make_unique<PhysicsWorld>();
    PhysicsWorld& ref = *w;
    engine.SetFixedStepSystem(std::move(w));
    return ref;
}

void PhysicsWorld::Step(float dt) {
    // Velocities are divided by dt, so an empty step must stop here.
    if (dt <= 0.0f) return;
    impl_->lastDt = dt;
    impl_->SyncBeforeStep(dt);
    // Exactly one Bullet step of the engine's fixed time: the engine does the accumulating.
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->SyncAfterStep();
    impl_->CollectContacts();
}

// Hands the queued contacts to the components on both sides and empties the queue. Events hold
// weak handles, so a pair is skipped if an earlier handler destroyed one of its colliders.
void PhysicsWorld::DeliverEvents() {
    Impl& m = *impl_;
    // Handlers may switch colliders off or on; the events are copied out of Bullet already.
    for (size_t i = 0; i < m.events.size(); ++i) {
        const ContactEvent& e = m.events[i];
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        if (e.trigger) {
            DeliverTo(a->gameObject(), [&](Component& c) { c.OnTriggerEnter(*b); });
            DeliverTo(b->gameObject(), [&](Component& c) { c.OnTriggerEnter(*a); });
            continue;
        }
        // Each side gets its own velocity minus the other's and a normal pointing towards itself.
        // If a moves at 10 into a resting b, a is told 10 and b is told -10 along that axis.
        Collision toA{b, &b->gameObject(), b->attachedRigidbody(), e.va - e.vb, e.point, e.normalOnB};
        DeliverTo(a->gameObject(), [&](Component& c) { c.OnCollisionEnter(toA); });
        Collision toB{a, &a->gameObject(), a->attachedRigidbody(), e.vb - e.va, e.point, -e.normalOnB};
        DeliverTo(b->gameObject(), [&](Component& c) { c.OnCollisionEnter(toB); });
    }
    // Emptying keeps the memory for the following steps.
    m.events.clear();
}

Vec3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(const Vec3& g) {
    impl_->world.setGravity(ToBt(g));
    // Each body stores its own gravity, and Bullet updates only the awake ones. Reapplying the
    // settings reaches sleeping bodies too and wakes them, while bodies with gravity off stay at
    // zero.
    for (Rigidbody* rb : impl_->bodies) impl_->ApplyBodySettings(*rb);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    uint64_t ka = KeyOf(a.id()), kb = KeyOf(b.id());
    // Smaller key first, so the order of the arguments does not matter.
    std::pair<uint64_t, uint64_t> key{std::min(ka, kb), std::max(ka, kb)};
    bool changed = ignore ? impl_->ignored.insert(key).second : impl_->ignored.erase(key) > 0;
    if (!changed) return;
    // The broadphase only asks about new overlaps: make it ask again about this one.
    impl_->Refresh(const_cast<Collider&>(a));
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    uint64_t ka = KeyOf(a.id()), kb = KeyOf(b.id());
    return impl_->ignored.count({std::min(ka, kb), std::max(ka, kb)}) > 0;
}

size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
// Each registered collider is in exactly one group: with its own object, or carried by a body.
size_t PhysicsWorld::colliderCount() const { return impl_->own.size() + impl_->carried; }

}  // namespace velmora
