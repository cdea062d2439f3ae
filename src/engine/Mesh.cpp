/*
 * Builds simple shapes as indexed triangles and caches meshes by name for the whole process. A
 * shape builder appends vertices, joins them through helpers that all end in AddTriangle, which
 * settles the winding, and finishes by setting the name and bounds. A lookup returns the cached
 * mesh or else runs the builder registered under that name and stores the result. Replacing a mesh
 * overwrites the cached object, so pointers already handed out see the new data and a raised
 * version.
 */
#include "engine/Mesh.h"

#include <cmath>
#include <map>
#include <memory>


#include "engine/Log.h"

namespace velmora {
namespace {

constexpr float PI = 3.14159265358979f;

// The corners must go round the outline, since the split runs along the a-c diagonal.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.AddTriangle(a, b, c);
    m.AddTriangle(a, c, d);
}

// Triangles for a grid of (rows + 1) x (cols + 1) vertices laid out row by row, the
// grid's vertices being the last the mesh got. With `poles` the first and last rows each
// close on a single point (a sphere's or capsule's poles), so their cells are one triangle.
void AddGridCells(Mesh& m, int rows, int cols, bool poles) {
    const uint32_t row = static_cast<uint32_t>(cols + 1);
    // Counts back from the end of the vertex list, so a grid may follow other vertices. Sphere(24,
    // 16) has 17 x 25 = 425 vertices, hence first = 0.
    const uint32_t first = static_cast<uint32_t>(m.vertices.size()) - static_cast<uint32_t>(rows + 1) * row;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            uint32_t a = first + r * row + c;
            // In the first row of a poled grid a and a + 1 are the same point, so this triangle
            // would have no area; in the last row the same holds for a + row and a + row + 1
            // below.
            if (!poles || r != 0) m.AddTriangle(a, a + 1, a + row + 1);
            if (!poles || r != rows - 1) m.AddTriangle(a, a + row + 1, a + row);
        }
}

// A flat rectangle from corner `o` spanned by `u` and `v`, facing `n`, uv scaled by `uvScale`.
void AddFace(Mesh& m, Vec3 o, Vec3 u, Vec3 v, Vec3 n, Vec2 uvScale = Vec2(1.0f)) {
    // Each face gets four vertices of its own, because a corner shared with a neighbour could
    // carry only one normal and the edge would shade as if rounded.
    uint32_t a = m.AddVertex(o, n, {0.0f, 0.0f});
    uint32_t b = m.AddVertex(o + u, n, {uvScale.x, 0.0f});
    uint32_t c = m.AddVertex(o + u + v, n, {uvScale.x, uvScale.y});
    uint32_t d = m.AddVertex(o + v, n, {0.0f, uvScale.y});
    AddQuad(m, a, b, c, d);
}

Mesh Named(Mesh m, const char* name) {
    m.name = name;
    m.RecalculateBounds();
    return m;
}

// Holds finished meshes and the builders that can make them. std::less<> lets both maps be
// searched by string_view without building a string.
struct Cache {
    std::map<std::string, std::unique_ptr<Mesh>, std::less<>> meshes;
    std::map<std::string, Meshes::Builder, std::less<>> builders;
    Cache() {
        builders["Sphere"] = [] { return Mesh::Sphere(); };
        builders["Box"] = [] { return Mesh::Box(); };
        builders["Cube"] = [] { return Mesh::Box(); };
        builders["Cylinder"] = [] { return Mesh::Cylinder(); };
        builders["Capsule"] = [] { return Mesh::Capsule(); };
        builders["Plane"] = [] { return Mesh::Plane(); };
        builders["Quad"] = [] { return Mesh::Quad(); };
        builders["Disc"] = [] { return Mesh::Disc(); };
        builders["Cone"] = [] { return Mesh::Cone(); };
    }
};

Cache& TheCache() {
    // Built on first use, so Register also works from another file's static initialiser, whatever
    // the order.
    static Cache c;
    return c;
}

}  // namespace

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3(0.0f);
        return;
    }
    // Starts from a real vertex; starting from zero would stretch the box to the origin for a mesh
    // that lies away from it.
    boundsMin = boundsMax = vertices.front();
    for (const Vec3& v : vertices) {
        boundsMin = glm::min(boundsMin, v);
        boundsMax = glm::max(boundsMax, v);
    }
}

// The three arrays grow together, so one index addresses position, normal and uv alike.
uint32_t Mesh::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& texCoord) {
    vertices.push_back(position);
    normals.push_back(normal);
    uv.push_back(texCoord);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    Vec3 n = normals[a] + normals[b] + normals[c];
    Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product must point the way the corner normals do. For (0,0,0), (1,0,0), (0,0,1)
    // with normals +y it is (0,-1,0), the dot product is -3, and b and c swap. The three vertices
    // must already be in the mesh.
    if (glm::dot(face, n) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

Mesh Mesh::Sphere(int segments, int rings) {
    Mesh m;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r) {
        float phi = PI * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the top
        // Runs to s == segments, so the seam has two vertices at one place, with u = 0 and u = 1.
        // With a shared one, the last cell would squeeze the whole texture in backwards.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            Vec2 uv(static_cast<float>(s) / static_cast<float>(segments), 1.0f - static_cast<float>(r) / rings);
            m.AddVertex(n * 0.5f, n, uv);
        }
    }
    AddGridCells(m, rings, segments, true);
    return Named(std::move(m), "Sphere");
}

Mesh Mesh::Box(const Vec3& size) {
    Mesh m;
    Vec3 h = size * 0.5f;
    // Each face: corner, two edges, normal.
    AddFace(m, {-h.x, -h.y, h.z}, {2 * h.x, 0, 0}, {0, 2 * h.y, 0}, {0, 0, 1});
    AddFace(m, {h.x, -h.y, -h.z}, {-2 * h.x, 0, 0}, {0, 2 * h.y, 0}, {0, 0, -1});
    AddFace(m, {h.x, -h.y, h.z}, {0, 0, -2 * h.z}, {0, 2 * h.y, 0}, {1, 0, 0});
    AddFace(m, {-h.x, -h.y, -h.z}, {0, 0, 2 * h.z}, {0, 2 * h.y, 0}, {-1, 0, 0});
    AddFace(m, {-h.x, h.y, -h.z}, {2 * h.x, 0, 0}, {0, 0, 2 * h.z}, {0, 1, 0});
    AddFace(m, {-h.x, -h.y, h.z}, {2 * h.x, 0, 0}, {0, 0, -2 * h.z}, {0, -1, 0});
    return Named(std::move(m), "Box");
}

Mesh Mesh::Cylinder(int segments, float radius, float height) {
    Mesh m;
    segments = std::max(segments, 3);
    float hy = height * 0.5f;
    for (int s = 0; s <= segments; ++s) {
        float t = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
        Vec3 n(std::cos(t), 0.0f, std::sin(t));
        float u = static_cast<float>(s) / static_cast<float>(segments);
        m.AddVertex(n * radius + Vec3(0, -hy, 0), n, {u, 0.0f});
        m.AddVertex(n * radius + Vec3(0, hy, 0), n, {u, 1.0f});
    }
    for (int s = 0; s < segments; ++s) {
        // Side vertices come in bottom, top pairs. Segment 1 has a = 2 and joins 2, 4, 5, 3, which
        // goes round its outline.
        uint32_t a = 2 * s;
        AddQuad(m, a, a + 2, a + 3, a + 1);
    }
    for (float side : {-1.0f, 1.0f}) {
        Vec3 n(0, side, 0);
        // The caps repeat the rim with vertical normals to keep a hard edge. Both use the same fan
        // order, and AddTriangle turns the one that would face inwards.
        uint32_t centre = m.AddVertex({0, side * hy, 0}, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            float t = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            m.AddVertex({std::cos(t) * radius, side * hy, std::sin(t) * radius}, n,
                        {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
        }
        for (int s = 0; s < segments; ++s) m.AddTriangle(centre, first + s, first + s + 1);
    }
    return Named(std::move(m), "Cylinder");
}

Mesh Mesh::Capsule(int segments, float radius, float height) {
    Mesh m;
    segments = std::max(segments, 3);
    const int capRings = std::max(segments / 4, 2);
    // Half the length of the straight wall. A height below the diameter clamps it to 0 and leaves
    // a sphere of the given radius.
    float straight = std::max(height * 0.5f - radius, 0.0f);
    // Rings from the top pole to the bottom pole; the two hemispheres are pushed apart.
    const int rings = capRings * 2 + 1;
    for (int r = 0; r <= rings; ++r) {
        float phi;
        float offset;
        if (r <= capRings) {
            phi = 0.5f * PI * static_cast<float>(r) / static_cast<float>(capRings);
            offset = straight;
        } else {
            phi = 0.5f * PI + 0.5f * PI * static_cast<float>(r - capRings - 1) / static_cast<float>(capRings);
            offset = -straight;
        }
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            Vec3 p = n * radius + Vec3(0, offset, 0);
            m.AddVertex(p, n, {static_cast<float>(s) / segments, 0.5f + p.y / std::max(height, 1e-3f)});
        }
    }
    AddGridCells(m, rings, segments, true);
    return Named(std::move(m), "Capsule");
}

Mesh Mesh::Plane(float size, int cells) {
    Mesh m;
    // At least one cell, which also keeps the divisions below from dividing by zero. The defaults
    // give 11 x 11 vertices from -5 to 5 and 200 triangles.
    cells = std::max(cells, 1);
    float h = size * 0.5f;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            float u = static_cast<float>(x) / cells, v = static_cast<float>(z) / cells;
            m.AddVertex({-h + u * size, 0.0f, -h + v * size}, VEC3_UP, {u, v});
        }
    AddGridCells(m, cells, cells, false);
    return Named(std::move(m), "Plane");
}

Mesh Mesh::Quad() {
    Mesh m;
    AddFace(m, {-0.5f, -0.5f, 0.0f}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return Named(std::move(m), "Quad");
}

Mesh Mesh::Disc(int segments) {
    Mesh m;
    segments = std::max(segments, 3);
    uint32_t centre = m.AddVertex(Vec3(0.0f), VEC3_UP, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float t = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
        m.AddVertex({0.5f * std::cos(t), 0.0f, 0.5f * std::sin(t)}, VEC3_UP,
                    {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    }
    // The last step reaches centre + 1 + segments, the repeated rim vertex, so the fan closes
    // without wrapping an index.
    for (int s = 0; s < segments; ++s) m.AddTriangle(centre, centre + 1 + s, centre + 2 + s);
    return Named(std::move(m), "Disc");
}

Mesh Mesh::Cone(int segments) {
    Mesh m;
    segments = std::max(segments, 3);
    const float slope = 0.5f;  // base radius over height
    for (int s = 0; s < segments; ++s) {
        float t0 = 2.0f * PI * static_cast<float>(s) / segments, t1 = 2.0f * PI * static_cast<float>(s + 1) / segments;
        float tm = 0.5f * (t0 + t1);
        // Perpendicular to the side: in (outward, up) terms the side runs (-0.5, 1) from base to
        // tip, and its dot product with (1, slope) is 0.
        auto normal = [&](float t) { return glm::normalize(Vec3(std::cos(t), slope, std::sin(t))); };
        uint32_t a = m.AddVertex({0.5f * std::cos(t0), 0, 0.5f * std::sin(t0)}, normal(t0), {0, 0});
        uint32_t b = m.AddVertex({0.5f * std::cos(t1), 0, 0.5f * std::sin(t1)}, normal(t1), {1, 0});
        // Every segment has its own tip vertex with the normal of its middle angle, as no single
        // normal suits the whole tip.
        uint32_t c = m.AddVertex({0, 1, 0}, normal(tm), {0.5f, 1});
        m.AddTriangle(a, b, c);
    }
    Vec3 down(0, -1, 0);
    uint32_t centre = m.AddVertex(Vec3(0.0f), down, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float t = 2.0f * PI * static_cast<float>(s) / segments;
        m.AddVertex({0.5f * std::cos(t), 0, 0.5f * std::sin(t)}, down, {0.5f, 0.5f});
    }
    for (int s = 0; s < segments; ++s) m.AddTriangle(centre, centre + 1 + s, centre + 2 + s);
    return Named(std::move(m), "Cone");
}

const Mesh* Meshes::Get(std::string_view name) {
    Cache& c = TheCache();
    if (auto it = c.meshes.find(name); it != c.meshes.end()) return it->second.get();
    auto b = c.builders.find(name);
    if (b == c.builders.end()) {
        Log::Error("Meshes: no mesh named '" + std::string(name) + "'; add it with Meshes::Add or Register");
        return nullptr;
    }
    // The name is copied first: passing m.name alongside std::move(m) would hand Add a
    // moved-from (empty) name, and every built-in would share one slot.
    std::string key(name);
    return Add(key, b->second());
}

const Mesh* Meshes::Add(const std::string& name, Mesh mesh) {
    Cache& c = TheCache();
    // The cache key replaces the builder's name: "Cube" is built by Mesh::Box, arrives named "Box"
    // and is stored as "Cube", apart from the "Box" entry.
    mesh.name = name;
    // Equal corners are the default, taken as bounds not yet computed; bounds the caller has set
    // are kept.
    if (mesh.boundsMin == mesh.boundsMax) mesh.RecalculateBounds();
    // Creates an empty slot for a new name, which the next test tells apart from a replacement.
    auto& slot = c.meshes[name];
    if (slot) {
        // Replacing in place keeps every renderer's pointer valid.
        mesh.version = slot->version + 1;
        *slot = std::move(mesh);
    } else {
        slot = std::make_unique<Mesh>(std::move(mesh));
    }
    return slot.get();
}

bool Meshes::Register(const std::string& name, Builder builder) {
    // Replaces any earlier builder of that name. A mesh already cached stays, since Get looks
    // there first.
    TheCache().builders[name] = std::move(builder);
    return true;
}

bool Meshes::Has(std::string_view name) {
    Cache& c = TheCache();
    // True for a name that is only registered, too; nothing is built by asking.
    return c.meshes.count(name) || c.builders.count(name);
}

}  // namespace velmora
