// MeshCollider: a static triangle mesh (the net, stands, uneven ground). It never
// rides on a Rigidbody: on an object with one it still registers as static.
#pragma once

#include <vector>

#include "engine/Collider.h"

namespace velmora {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshCollider>(*this); }

    // Triangles as index triples into `vertices` (object space). Bad indices are an
    // error: the mesh is dropped with a logged message and the collider stays empty.
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

protected:
    btCollisionShape* CreateShape() const override;
    bool staticOnly() const override { return true; }

private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
};

}  // namespace velmora
