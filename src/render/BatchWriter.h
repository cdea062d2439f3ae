// BatchWriter: writes the geometry made afresh every frame (sprites, lines, trails,
// particles, texts, the interface) into the streaming buffer, drawing what it holds only
// when the texture or the blend changes, and counting the draws for the frame's stats.
#pragma once

#include <GL/glew.h>

#include <algorithm>
#include <span>

#include "engine/Color.h"
#include "engine/EngineMath.h"
#include "engine/Material.h"

namespace velmora {

class GlResources;
struct DynVertex;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    double cpuMilliseconds = 0.0;  // last Render() call
};

// Sets OpenGL's blending for a material's blend mode.
void SetBlend(BlendMode mode);

class BatchWriter {
public:
    BatchWriter(GlResources& res, RenderStats& stats) : res_(res), stats_(stats) {}

    // Forgets the bound texture and blend: the next Use() binds again (a new pass or program).
    void Begin();
    // What the next pushes are drawn with; draws the pending ones first if that changes.
    void Use(GLuint texture, BlendMode blend = BlendMode::Transparent);
    void Quad(const Vec3 p[4], const Vec2 uv[4], const Color c[4]);
    void Quad(const Vec3 p[4], const Vec2 uv[4], Color c);
    void Triangle(const DynVertex& a, const DynVertex& b, const DynVertex& c);
    // Draws what is pending.
    void Flush();

    // A ribbon through `points` that turns its face to `eye`; `widthAt(t)` and `colorAt(t)`
    // give its width and colour along it, t from 0 at the first point to 1 at the last.
    template <class WidthAt, class ColorAt>
    void Strip(std::span<const Vec3> points, const Vec3& eye, const Vec3& fallbackSide, WidthAt&& widthAt,
               ColorAt&& colorAt);

private:
    GlResources& res_;
    RenderStats& stats_;
    GLuint texture_ = 0;
    int blend_ = -1;
};

template <class WidthAt, class ColorAt>
void BatchWriter::Strip(std::span<const Vec3> points, const Vec3& eye, const Vec3& fallbackSide, WidthAt&& widthAt,
                        ColorAt&& colorAt) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    Vec3 prevL{0.0f}, prevR{0.0f};
    Color prevC;
    for (int i = 0; i < count; ++i) {
        const Vec3& p = points[i];
        Vec3 tangent = points[std::min(i + 1, count - 1)] - points[std::max(i - 1, 0)];
        if (glm::dot(tangent, tangent) < 1e-12f) tangent = fallbackSide;
        Vec3 side = glm::cross(tangent, p - eye);
        float len = glm::length(side);
        side = len > 1e-6f ? side / len : fallbackSide;
        float t = static_cast<float>(i) / static_cast<float>(count - 1);
        float half = widthAt(t) * 0.5f;
        Vec3 l = p - side * half, r = p + side * half;
        Color c = colorAt(t);
        if (i > 0) {
            const Vec3 q[4] = {prevL, l, r, prevR};
            const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            const Color cs[4] = {prevC, c, c, prevC};
            Quad(q, uv, cs);
        }
        prevL = l;
        prevR = r;
        prevC = c;
    }
}

}  // namespace velmora
