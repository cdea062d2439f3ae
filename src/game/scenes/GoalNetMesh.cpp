#include "game/scenes/GoalNetMesh.h"

namespace velmora {

Mesh BuildGoalNetMesh(float width, float height, float depth) {
    Mesh m;
    float hw = width * 0.5f;
    // The net slopes: full height at the goal line, lower at the back, like a real goal's
    // stanchions. Normals face into the goal so the net's inside is lit when the ball hits it.
    float backHeight = height * 0.6f;
    Vec3 backBottomL(hw, 0, -depth), backBottomR(-hw, 0, -depth);
    Vec3 backTopL(hw, backHeight, -depth), backTopR(-hw, backHeight, -depth);
    Vec3 frontTopL(hw, height, 0), frontTopR(-hw, height, 0);
    Vec3 frontBottomL(hw, 0, 0), frontBottomR(-hw, 0, 0);
    auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inward) {
        Vec3 n = glm::normalize(inward);
        Vec2 size(glm::length(b - a), glm::length(d - a));
        uint32_t i0 = m.AddVertex(a, n, {0, 0});
        uint32_t i1 = m.AddVertex(b, n, {size.x, 0});
        uint32_t i2 = m.AddVertex(c, n, {size.x, size.y});
        uint32_t i3 = m.AddVertex(d, n, {0, size.y});
        m.AddTriangle(i0, i1, i2);
        m.AddTriangle(i0, i2, i3);
    };
    face(backBottomL, backBottomR, backTopR, backTopL, {0, 0, 1});
    Vec3 roofNormal = glm::cross(frontTopR - frontTopL, backTopL - frontTopL);
    if (roofNormal.y > 0) roofNormal = -roofNormal;
    face(backTopL, backTopR, frontTopR, frontTopL, roofNormal);
    face(frontBottomL, backBottomL, backTopL, frontTopL, {-1, 0, 0});
    face(backBottomR, frontBottomR, frontTopR, backTopR, {1, 0, 0});
    m.name = GOAL_NET_MESH;
    m.RecalculateBounds();
    return m;
}

namespace {
// Every program links the whole game, so the stadium always finds its net.
[[maybe_unused]] const bool registered = Meshes::Register(GOAL_NET_MESH, [] { return BuildGoalNetMesh(); });
}  // namespace

}  // namespace velmora
