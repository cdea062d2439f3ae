// BoxCollider: a box of `size` (full edge lengths) around the collider's center.
#pragma once

#include "engine/Collider.h"

namespace velmora {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size) : size_(size) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& s);

protected:
    btCollisionShape* CreateShape() const override;

private:
    Vec3 size_{1.0f};
};

}  // namespace velmora
