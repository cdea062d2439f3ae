/*
 * Builds the low-poly body parts of a figure as meshes and hands their builders over by name.
 * Lathe turns a profile of rings into a closed body, Append bakes a placed copy of one mesh into
 * another, and Submeshes joins the finished pieces so that each keeps its own index range and so
 * its own material. The part functions combine these three; the hair also reads the head's profile
 * through HeadRadius, so the cap follows the skull.
 */
#include "game/pitch/FootballerMeshes.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Mesh.h"

namespace velmora::FootballerMeshes {
namespace {

constexpr float TAU = 6.28318531f;
// Few sides: a figure seen from the spot is a few dozen pixels wide, and the facets read
// as the low-poly style.
constexpr int SIDES = 10;

// One point of a lathe profile: the height y along the axis and the radius r there. Profiles must
// run from bottom to top, as both the outward normals and the triangle winding rely on that order.
struct Ring {
    float y, r;
};

// A body of revolution round the y axis through rings from bottom to top, closed at both
// ends, squashed to an ellipse of (sx, sz). u runs round it from the front, v up it.
Mesh Lathe(std::initializer_list<Ring> rings, float sx = 1.0f, float sz = 1.0f, int sides = SIDES) {
    const std::vector<Ring> rs(rings);
    const float y0 = rs.front().y, y1 = rs.back().y;
    Mesh m;
    const int n = static_cast<int>(rs.size());
    for (int i = 0; i < n; ++i) {
        // The profile's outward normal, from its neighbours.
        const Ring& a = rs[std::max(i - 1, 0)];
        const Ring& b = rs[std::min(i + 1, n - 1)];
        // The profile's slope turned by a quarter. On the torso's second ring the neighbours are
        // (y 0, r 0) and (y 0.12, r 0.152), giving (0.12, -0.152), or about (0.62, -0.78)
        // normalised: outward and down. The tiny offset avoids normalising a zero vector when both
        // neighbours coincide.
        Vec2 normal2 = glm::normalize(Vec2(b.y - a.y, -(b.r - a.r)) + Vec2(1e-6f, 0.0f));
        // A ring of no radius is a closing point on the axis, so its normal goes straight down at
        // the first ring and straight up elsewhere.
        if (rs[i].r < 1e-4f) normal2 = Vec2(0.0f, i == 0 ? -1.0f : 1.0f);
        // One column more than there are sides: the last repeats the first position but carries u
        // = 1, so a texture doesn't run backwards across the seam.
        for (int s = 0; s <= sides; ++s) {
            const float ang = TAU * static_cast<float>(s) / static_cast<float>(sides);
            const float sn = std::sin(ang), cs = std::cos(ang);
            const Vec3 p(rs[i].r * sn * sx, rs[i].y, rs[i].r * cs * sz);
            // Dividing by the squash factors, where the position multiplies by them, keeps the
            // normal at right angles to the elliptical surface.
            const Vec3 nrm = glm::normalize(Vec3(normal2.x * sn / sx, normal2.y, normal2.x * cs / sz));
            m.AddVertex(p, nrm, Vec2(static_cast<float>(s) / static_cast<float>(sides), (rs[i].y - y0) / (y1 - y0)));
        }
    }
    const uint32_t row = static_cast<uint32_t>(sides + 1);
    for (int i = 0; i + 1 < n; ++i)
        for (int s = 0; s < sides; ++s) {
            const uint32_t a = static_cast<uint32_t>(i) * row + static_cast<uint32_t>(s), b = a + 1, c = a + row,
                           d = c + 1;
            // Each quad is two triangles. Where a ring has shrunk to a point, its two corners
            // coincide, so the triangle using that edge would have no area and is left out.
            if (rs[i].r > 1e-4f) m.AddTriangle(a, b, d);
            if (rs[i + 1].r > 1e-4f) m.AddTriangle(a, d, c);
        }
    return m;
}

void Append(Mesh& dst, const Mesh& part, const glm::mat4& place) {
    const uint32_t base = static_cast<uint32_t>(dst.vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling; it needs a matrix
    // without a zero scale.
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(place)));
    for (size_t i = 0; i < part.vertices.size(); ++i) {
        dst.vertices.push_back(Vec3(place * Vec4(part.vertices[i], 1.0f)));
        dst.normals.push_back(glm::normalize(nm * part.normals[i]));
        dst.uv.push_back(part.uv[i]);
    }
    // Indices are shifted past the vertices already in dst. The submesh list and bounds are left
    // alone, which is why Submeshes fills them in itself.
    for (uint32_t i : part.indices) dst.indices.push_back(base + i);
}

glm::mat4 At(Vec3 position, Vec3 scale = Vec3(1.0f), Vec3 euler = Vec3(0.0f)) {
    // Read from right to left: the part is scaled along its own axes, then turned, then moved.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Euler(euler)) * glm::scale(glm::mat4(1.0f), scale);
}

// One mesh whose submeshes are the given parts, in order.
Mesh Submeshes(std::initializer_list<const Mesh*> parts) {
    Mesh m;
    for (const Mesh* p : parts) {
        // The range has to be taken before Append, while the index count still marks where this
        // part will start.
        SubMesh sub{static_cast<uint32_t>(m.indices.size()), static_cast<uint32_t>(p->indices.size())};
        Append(m, *p, glm::mat4(1.0f));
        m.subMeshes.push_back(sub);
    }
    m.RecalculateBounds();
    return m;
}

Mesh Torso() {
    // Waist to the base of the neck, broad at the shoulders, flatter front to back.
    Mesh t = Lathe({{0.0f, 0.0f}, {0.0f, 0.15f}, {0.12f, 0.152f}, {0.28f, 0.175f}, {0.40f, 0.185f}, {0.46f, 0.16f},
                    {0.50f, 0.07f}, {0.51f, 0.0f}},
                   1.12f, 0.68f);
    return Submeshes({&t});
}

Mesh Pelvis() {
    // Down to the crotch, where the shorts' legs take over.
    Mesh p = Lathe({{-0.19f, 0.0f}, {-0.18f, 0.07f}, {-0.13f, 0.155f}, {0.0f, 0.165f}, {0.1f, 0.152f}, {0.1f, 0.0f}},
                   1.1f, 0.72f);
    return Submeshes({&p});
}

// The head's outline (chin to crown), used for the skin and, a little wider, the hair.
const std::initializer_list<Ring> HEAD_RINGS = {{0.0f, 0.0f},    {0.0f, 0.052f},  {0.07f, 0.055f}, {0.085f, 0.07f},
                                                {0.11f, 0.092f}, {0.15f, 0.104f}, {0.2f, 0.106f},  {0.25f, 0.092f},
                                                {0.285f, 0.06f}, {0.3f, 0.0f}};

// Skin radius at height y, linear between rings: y = 0.225 lies halfway between 0.2 and 0.25,
// giving 0.099 from 0.106 and 0.092. Above the last ring it is 0.
float HeadRadius(float y) {
    const std::vector<Ring> rs(HEAD_RINGS);
    for (size_t i = 1; i < rs.size(); ++i)
        if (y <= rs[i].y) {
            // The lower bound on the divisor covers neighbouring rings at the same height, such as
            // the first two.
            const float k = (y - rs[i - 1].y) / std::max(rs[i].y - rs[i - 1].y, 1e-5f);
            return rs[i - 1].r + (rs[i].r - rs[i - 1].r) * k;
        }
    return 0.0f;
}

// Hair as a cap over the crown: it comes down to the brow at the front and to the nape
// at the back.
Mesh Hair() {
    Mesh m;
    constexpr int SIDES_HAIR = 14, ROWS = 5;
    const float top = 0.312f;
    for (int j = 0; j <= ROWS; ++j) {
        for (int s = 0; s <= SIDES_HAIR; ++s) {
            const float ang = TAU * static_cast<float>(s) / static_cast<float>(SIDES_HAIR);
            const float sn = std::sin(ang), cs = std::cos(ang);
            const float back = std::max(0.0f, -cs);
            // Height of the hairline: 0.215 at the front, 0.203 at the sides and 0.115 at the
            // back. Squaring back makes the drop towards the nape gradual.
            const float edge = 0.215f - 0.1f * back * back - 0.012f * (1.0f - std::abs(cs));
            const float k = static_cast<float>(j) / static_cast<float>(ROWS);
            // Starts at the hairline and ends at top; the quarter sine packs the rows closer
            // together near the crown, where the head curves most.
            const float y = edge + (top - edge) * std::sin(k * 1.5707963f);
            // The hair stands 0.012 outside the skin. The lookup stops at 0.299 because the cap
            // rises to 0.312, beyond the head's last ring.
            const float r = (HeadRadius(std::min(y, 0.299f)) + 0.012f) * (1.0f - 0.0f * k);
            const Vec3 p(r * sn * 0.96f, y, r * cs);
            const Vec3 n = glm::normalize(Vec3(sn, (y - 0.17f) * 6.0f, cs));
            m.AddVertex(p, n, Vec2(0.5f));
        }
    }
    const uint32_t row = SIDES_HAIR + 1;
    for (uint32_t j = 0; j < ROWS; ++j)
        for (uint32_t s = 0; s < SIDES_HAIR; ++s) {
            const uint32_t a = j * row + s, b = a + 1, c = a + row, d = c + 1;
            m.AddTriangle(a, b, d);
            m.AddTriangle(a, d, c);
        }
    return m;
}

Mesh Head() {
    Mesh skin = Lathe(HEAD_RINGS, 0.94f, 1.0f, 12);
    const Mesh ball = Mesh::Sphere(8, 6);
    Append(skin, ball, At(Vec3(0.0f, 0.165f, 0.103f), Vec3(0.026f, 0.04f, 0.03f)));  // nose
    for (float side : {-1.0f, 1.0f}) Append(skin, ball, At(Vec3(0.1f * side, 0.17f, 0.0f), Vec3(0.025f, 0.05f, 0.035f)));
    Mesh hair = Hair();
    Mesh face;
    for (float side : {-1.0f, 1.0f}) {
        Append(face, ball, At(Vec3(0.036f * side, 0.19f, 0.094f), Vec3(0.022f, 0.018f, 0.012f)));  // eyes
        // Brows go into the hair mesh so that they share its material; the tilt changes sign with
        // the side to mirror them.
        Append(hair, ball, At(Vec3(0.037f * side, 0.213f, 0.097f), Vec3(0.04f, 0.01f, 0.012f), Vec3(0, 0, -8 * side)));
    }
    Append(face, ball, At(Vec3(0.0f, 0.125f, 0.094f), Vec3(0.04f, 0.008f, 0.01f)));  // mouth
    return Submeshes({&skin, &hair, &face});
}

Mesh UpperArm() {
    Mesh sleeve = Lathe({{-0.15f, 0.0f}, {-0.15f, 0.056f}, {-0.02f, 0.062f}, {0.04f, 0.05f}, {0.05f, 0.0f}});
    // The skin's top at -0.13 sits inside the sleeve, which ends at -0.15 and is wider, so no gap
    // opens between them. Forearm and Thigh overlap their pieces in the same way.
    Mesh skin = Lathe({{-0.29f, 0.0f}, {-0.29f, 0.036f}, {-0.2f, 0.044f}, {-0.13f, 0.048f}, {-0.13f, 0.0f}});
    return Submeshes({&sleeve, &skin});
}

Mesh Forearm() {
    Mesh arm = Lathe({{-0.25f, 0.0f}, {-0.25f, 0.03f}, {-0.12f, 0.04f}, {0.0f, 0.04f}, {0.02f, 0.0f}});
    Mesh hand = Lathe({{-0.35f, 0.0f}, {-0.34f, 0.028f}, {-0.3f, 0.042f}, {-0.26f, 0.036f}, {-0.24f, 0.0f}}, 0.7f, 1.0f, 8);
    return Submeshes({&arm, &hand});
}

Mesh Thigh() {
    Mesh shorts = Lathe({{-0.21f, 0.0f}, {-0.21f, 0.098f}, {-0.05f, 0.1f}, {0.04f, 0.09f}, {0.05f, 0.0f}});
    Mesh skin = Lathe({{-0.45f, 0.0f}, {-0.45f, 0.055f}, {-0.34f, 0.066f}, {-0.2f, 0.078f}, {-0.2f, 0.0f}});
    return Submeshes({&shorts, &skin});
}

Mesh Shin() {
    Mesh sock = Lathe({{-0.43f, 0.0f}, {-0.43f, 0.036f}, {-0.3f, 0.045f}, {-0.13f, 0.062f}, {-0.02f, 0.058f}, {0.02f, 0.0f}});
    return Submeshes({&sock});
}

Mesh Boot() {
    // Ankle to toe along +z, flat underneath.
    const Mesh shoe = Lathe({{-0.075f, 0.0f}, {-0.07f, 0.042f}, {0.0f, 0.052f}, {0.1f, 0.05f}, {0.17f, 0.04f}, {0.21f, 0.0f}});
    Mesh upper, sole;
    // The lathe stands along y, so a quarter turn about x lays it along z. The 0.78 is applied
    // before the turn and therefore flattens the boot's height, not its length.
    Append(upper, shoe, At(Vec3(0.0f, -0.035f, 0.0f), Vec3(1.0f, 1.0f, 0.78f), Vec3(90.0f, 0.0f, 0.0f)));
    const Mesh box = Mesh::Box();
    Append(sole, box, At(Vec3(0.0f, -0.066f, 0.065f), Vec3(0.092f, 0.012f, 0.27f)));
    return Submeshes({&upper, &sole});
}

}  // namespace

void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    // Pairs each public name with its builder. Only the function pointer is passed on, so no
    // geometry is built in this loop.
    const std::pair<const char*, Mesh (*)()> parts[] = {{TORSO, Torso},         {PELVIS, Pelvis}, {HEAD, Head},
                                                        {UPPER_ARM, UpperArm}, {FOREARM, Forearm}, {THIGH, Thigh},
                                                        {SHIN, Shin},          {BOOT, Boot}};
    for (const auto& [name, build] : parts) Meshes::Register(name, build);
}

}  // namespace velmora::FootballerMeshes
