// Collider: a shape that takes part in physics. A collider on an object with a
// Rigidbody moves with that body; any other collider is static, and follows its
// object's transform at every step (animated keepers, moving targets).
// A trigger reports overlaps (OnTriggerEnter) but never pushes anything. A
// disabled collider, or one whose object is inactive, is not in the world.
//
// Shapes are given at scale 1 and follow the object's world scale (the giant ball).
// Only a Rigidbody on the collider's own object carries it; a collider on a child
// of a body stays a separate static shape.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/PhysicsMaterial.h"

class btCollisionShape;

namespace velmora {

class PhysicsWorld;
class Rigidbody;
struct ColliderRuntime;

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);  // settings only; the copy registers on its own
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& m);
    // Offset of the shape from the object's origin, in the object's local space.
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& c);

    // The body carrying this collider, or null when it is static.
    Rigidbody* attachedRigidbody() const;
    // In the physics world right now.
    bool registered() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The Bullet shape at scale 1. Called when the collider registers.
    virtual btCollisionShape* CreateShape() const = 0;
    // The shape's parameters changed: rebuild it if it is in the world.
    void ShapeChanged();
    // Uniform scale only (spheres, capsules): the shape takes the largest axis.
    virtual bool uniformScale() const { return false; }
    // Triangle meshes can't be carried by a moving body.
    virtual bool staticOnly() const { return false; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    PhysicsMaterial material_;
    Vec3 center_{0.0f};
    std::unique_ptr<ColliderRuntime> rt_;
};

}  // namespace velmora
