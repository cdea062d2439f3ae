/*
 * Ties colliders to the physics world and builds their Bullet shapes. Enabling a collider adds it
 * to the world and disabling removes it; its ColliderRuntime holds the shape, the carrying body
 * and the world, which is null while unregistered. Geometry and trigger setters store their value
 * first and then call ShapeChanged, which discards the old shape and registers again. A material
 * change is applied in place, with no new shape.
 */
#include "engine/Collider.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/BoxCollider.h"
#include "engine/CapsuleCollider.h"
#include "engine/Collision.h"
#include "engine/Log.h"
#include "engine/MeshCollider.h"
#include "engine/PhysicsInternal.h"
#include "engine/SphereCollider.h"

namespace velmora {

const std::string& Collision::tag() const {
    // A reference is returned, so the empty tag needs storage that outlives the call.
    static const std::string none;
    return gameObject ? gameObject->tag : none;
}

Collider::Collider() : rt_(std::make_unique<ColliderRuntime>()) {}

// The copy gets a fresh runtime, so it starts unregistered and shares no Bullet shape with the
// original.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      material_(other.material_),
      center_(other.center_),
      rt_(std::make_unique<ColliderRuntime>()) {}

// Defined here because the header only forward-declares ColliderRuntime, and unique_ptr needs the
// full type to delete it.
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const { return rt_->carrier; }
bool Collider::registered() const { return rt_->world != nullptr; }

void Collider::OnEnable() { PhysicsWorld::Of(engine()).impl_->AddCollider(*this); }

void Collider::OnDisable() {
    if (rt_->world) rt_->world->impl_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (Engine* e = &engine(); e->fixedStepSystem()) PhysicsWorld::Of(*e).impl_->ForgetCollider(*this);
}

// Settings that shape the Bullet objects: re-register so every side sees them.
void Collider::ShapeChanged() {
    if (!rt_->world) {
        // Outside the world nothing uses the shape, so dropping it is enough; it is built again
        // from the new settings on registration.
        rt_->shape.reset();
        return;
    }
    PhysicsWorld::Impl& w = *rt_->world->impl_;
    // Must come before the reset: a Bullet collision object keeps a plain pointer to its shape,
    // which would dangle while still in the world.
    w.RemoveCollider(*this);
    rt_->shape.reset();
    w.AddCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& m) {
    material_ = m;
    if (!rt_->world) return;
    // A carried collider has its body's settings applied again; a static one writes the surface
    // values to its own Bullet object.
    if (rt_->carrier) {
        rt_->world->impl_->ApplyBodySettings(*rt_->carrier);
    } else if (rt_->object) {
        rt_->object->setRestitution(m.bounciness);
        rt_->object->setFriction(m.friction);
        rt_->object->setRollingFriction(m.rollingFriction);
    }
}

void Collider::SetCenter(const Vec3& c) {
    center_ = c;
    ShapeChanged();
}

// ---- Shapes -------------------------------------------------------------------

void BoxCollider::SetSize(const Vec3& s) {
    size_ = s;
    ShapeChanged();
}

btCollisionShape* BoxCollider::CreateShape() const {
    // btBoxShape takes half extents: a size of (2, 0, -4) becomes (1, 0.0001, 2). The floor keeps
    // a flat box from having zero thickness.
    return new btBoxShape(ToBt(glm::max(glm::abs(size_) * 0.5f, Vec3(1e-4f))));
}

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

btCollisionShape* SphereCollider::CreateShape() const { return new btSphereShape(std::max(radius_, 1e-4f)); }

void CapsuleCollider::SetSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    ShapeChanged();
}

btCollisionShape* CapsuleCollider::CreateShape() const {
    // Height 2 and radius 0.5 leave a straight part of 1. A height less than both caps leaves 0,
    // which is a sphere of radius r.
    float r = std::max(radius_, 1e-4f);
    // Bullet's height is the straight part between the two caps.
    return new btCapsuleShape(r, std::max(height_ - 2.0f * r, 0.0f));
}

namespace {

// A triangle mesh shape that owns its vertex and index arrays.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    // The base class is initialised first, while `array` still owns the object, and builds its
    // tree there and then. The vertex and index buffers must therefore be filled before this runs.
    OwnedMeshShape(std::unique_ptr<btTriangleIndexVertexArray> array, std::vector<float> verts,
                   std::vector<int> idx)
        : btBvhTriangleMeshShape(array.get(), true), array_(std::move(array)), verts_(std::move(verts)),
          idx_(std::move(idx)) {}

    static OwnedMeshShape* Make(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
        std::vector<float> verts;
        verts.reserve(vertices.size() * 3);
        for (const Vec3& v : vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
        std::vector<int> idx = indices;
        // Bullet stores these pointers without copying the data. Six indices make 2 triangles, and
        // the strides are the bytes of three ints and of three floats.
        auto array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(idx.size() / 3), idx.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(vertices.size()), verts.data(), 3 * static_cast<int>(sizeof(float)));
        // The vectors' buffers don't move when the vectors are moved into the shape.
        return new OwnedMeshShape(std::move(array), std::move(verts), std::move(idx));
    }

private:
    // The base shape reads through plain pointers into these three, so they must live, unresized,
    // as long as the shape does.
    std::unique_ptr<btTriangleIndexVertexArray> array_;
    std::vector<float> verts_;
    std::vector<int> idx_;
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    bool ok = indices.size() % 3 == 0;
    // Negative indices are ruled out before the cast, which would turn them into huge unsigned
    // values. With 4 vertices, the valid indices are 0 to 3.
    for (int i : indices) ok = ok && i >= 0 && static_cast<size_t>(i) < vertices.size();
    if (!ok) {
        Log::Error("MeshCollider: the mesh has " + std::to_string(indices.size()) +
                   " indices, not whole triangles into " + std::to_string(vertices.size()) +
                   " vertices; the collider stays empty");
        // Emptying both sends CreateShape down its empty path. ShapeChanged still runs below, so a
        // rejected mesh also replaces the one set before.
        vertices.clear();
        indices.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

btCollisionShape* MeshCollider::CreateShape() const {
    // Bullet can't build a tree over nothing: an empty mesh collides with nothing.
    if (indices_.empty()) return new btEmptyShape();
    return OwnedMeshShape::Make(vertices_, indices_);
}

}  // namespace velmora
