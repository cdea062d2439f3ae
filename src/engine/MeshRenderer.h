// MeshRenderer: draws a cached mesh with one or more materials at its object's transform.
// Material i draws submesh i; extra materials draw the whole mesh again (an outline, a glow).
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/Material.h"

namespace velmora {

struct Mesh;

class MeshRenderer : public Behaviour<MeshRenderer> {
public:
    MeshRenderer() = default;
    // The mesh by its cached name ("Sphere", "Box", a game mesh); one material of `color`.
    explicit MeshRenderer(std::string_view meshName, Color color = Color::White());

    const Mesh* mesh = nullptr;  // owned by the mesh cache for the whole run
    std::vector<Material> materials{Material()};
    bool castShadows = true;
    bool receiveShadows = true;
    // Within a blend group, higher draws later.
    int sortingOrder = 0;

    // Sets the mesh by name; logs and keeps the old mesh when the name is unknown.
    bool SetMesh(std::string_view name);
    // The first material (created if the list is empty).
    Material& material();
    const Material* firstMaterial() const { return materials.empty() ? nullptr : &materials.front(); }
};

}  // namespace velmora
