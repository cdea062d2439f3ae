// SphereCollider: a sphere of `radius` around the collider's center; it scales
// with the largest axis of the object's scale.
#pragma once

#include "engine/Collider.h"

namespace velmora {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }

    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    btCollisionShape* CreateShape() const override;
    bool uniformScale() const override { return true; }

private:
    float radius_ = 0.5f;
};

}  // namespace velmora
