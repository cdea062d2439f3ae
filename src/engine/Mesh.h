// Mesh: triangles built in code. Meshes are cached by name for the whole run, so
// renderers hold a plain pointer to a cached mesh and copies share it.
//
// Built-in names (unit sized, centred on the origin unless noted):
//   "Sphere" (diameter 1), "Box"/"Cube" (1 x 1 x 1), "Cylinder" (diameter 1, height 2),
//   "Capsule" (diameter 1, height 2), "Plane" (10 x 10 in x/z, facing +y),
//   "Quad" (1 x 1 in x/y, facing -z, so a camera looking along +z sees it),
//   "Disc" (diameter 1 in x/z, facing +y), "Cone" (base diameter 1 at y 0, tip at y 1).
// A game adds its own meshes (figures, nets, stands) under its own names with Add or Register.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"

namespace velmora {

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<uint32_t> indices;  // triangles, clockwise seen from the front (left-handed)
    // Material i of a renderer draws submesh i; with no submeshes the whole mesh is one.
    std::vector<SubMesh> subMeshes;
    Vec3 boundsMin{0.0f}, boundsMax{0.0f};
    // Bumped when a cached mesh is replaced, so a renderer re-uploads it.
    uint32_t version = 0;

    size_t triangleCount() const { return indices.size() / 3; }
    void RecalculateBounds();

    // For meshes built in code: appends a vertex and returns its index.
    uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& texCoord);
    // Appends a triangle wound clockwise seen from the side its corners' normals face,
    // whatever order the corners come in, so a builder never has to think about winding.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    // Builders. `segments` around, `rings` from pole to pole.
    static Mesh Sphere(int segments = 24, int rings = 16);
    static Mesh Box(const Vec3& size = Vec3(1.0f));
    static Mesh Cylinder(int segments = 24, float radius = 0.5f, float height = 2.0f);
    static Mesh Capsule(int segments = 24, float radius = 0.5f, float height = 2.0f);
    static Mesh Plane(float size = 10.0f, int cells = 10);
    static Mesh Quad();
    static Mesh Disc(int segments = 32);
    static Mesh Cone(int segments = 24);
};

// The run-wide cache. Get() builds a built-in mesh on first use; Add() stores a game mesh
// (a figure, a stand) under its own name. Pointers stay valid for the whole run.
class Meshes {
public:
    using Builder = std::function<Mesh()>;
    // Null, with a logged error, for an unknown name.
    static const Mesh* Get(std::string_view name);
    static const Mesh* Add(const std::string& name, Mesh mesh);
    // Registers a builder run on the first Get of `name` (lets game code add named meshes lazily).
    static bool Register(const std::string& name, Builder builder);
    static bool Has(std::string_view name);
};

}  // namespace velmora
