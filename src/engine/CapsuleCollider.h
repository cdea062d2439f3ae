// CapsuleCollider: an upright capsule (along local y) of `radius` and total
// `height` (caps included), like a standing defender or a pin.
#pragma once

#include "engine/Collider.h"

namespace velmora {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height) : radius_(radius), height_(height) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CapsuleCollider>(*this); }

    float radius() const { return radius_; }
    float height() const { return height_; }
    void SetSize(float radius, float height);

protected:
    btCollisionShape* CreateShape() const override;
    bool uniformScale() const override { return true; }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace velmora
