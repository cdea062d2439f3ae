// Mesh: triangles built in code. Meshes are cached by name for the whole run, so
// renderers hold a plain pointer to a cached mesh and copies share it.
//
// Built-in names (unit sized, centred on the origin unless noted):
//   "Sphere" (diameter 1), "Box"/"Cube" (1 x 1 x 1), "Cylinder" (diameter 1, height 2),
//   "Capsule" (diameter 1, height 2), "Plane" (10 x 10 in x/z, facing +y),
//   "Quad" (1 x 1 in x/y, facing -z, so a camera looking along +z sees it),
//   "Disc" (diameter 1 in x/z, facing +y), "Cone" (base diameter 1 at y 0, tip at y 1),
//   "GoalNet" (the net of a 7.32 x 2.44 goal, 2 m deep: open at the front, mouth on z = 0,
//   bottom centre at the origin, the net going back towards -z; uv in metres so a
//   tiling net texture keeps its mesh size).
//   "Figure" (a footballer 1.8 m tall, feet on y = 0, facing +z, made of primitives; four
//   submeshes, so a renderer with four materials colours them: FIGURE_SHIRT, FIGURE_SHORTS,
//   FIGURE_SKIN, FIGURE_BOOTS — the kicker, the keeper and the wall's defenders).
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

// The submeshes of the "Figure" mesh, in order.
enum FigurePart { FIGURE_SHIRT = 0, FIGURE_SHORTS = 1, FIGURE_SKIN = 2, FIGURE_BOOTS = 3, FIGURE_PART_COUNT = 4 };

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
    static Mesh GoalNet(float width = 7.32f, float height = 2.44f, float depth = 2.0f);
    static Mesh Figure();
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
