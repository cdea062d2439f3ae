/*
 * Looks a mesh up by name and leaves the current one in place when the lookup fails, so drawing
 * never loses a working mesh.
 */
#include "engine/MeshRenderer.h"

#include "engine/Mesh.h"

namespace velmora {

MeshRenderer::MeshRenderer(std::string_view meshName, Color color) : materials{Material(color)} {
    SetMesh(meshName);
}

bool MeshRenderer::SetMesh(std::string_view name) {
    const Mesh* m = Meshes::Get(name);
    if (!m) return false;
    mesh = m;
    return true;
}

Material& MeshRenderer::material() {
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

}  // namespace velmora
