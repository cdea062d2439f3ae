// UiShapes: what the interface's pictures are drawn with in code — signed distances to
// simple shapes (negative inside, in pixels, so every edge gets one pixel of smoothing at
// any size), blending, and painting a texture pixel by pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/EngineMath.h"
#include "engine/Texture.h"

namespace velmora::UiShapes {

inline float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

inline float RoundRect(Vec2 p, Vec2 centre, Vec2 half, float r) {
    Vec2 q = glm::abs(p - centre) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
inline float CircleD(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }
inline float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}
// Exact distance to a simple polygon.
inline float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
inline float Ring(Vec2 p, Vec2 c, float r, float halfWidth) { return std::abs(glm::length(p - c) - r) - halfWidth; }

inline std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> v;
    for (int i = 0; i < 10; ++i) {
        float a = 3.14159265f * 0.5f + static_cast<float>(i) * 3.14159265f / 5.0f;
        float r = i % 2 == 0 ? outer : inner;
        v.emplace_back(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
    }
    return v;
}

// Blends `c` at `coverage` over what is there.
inline void Over(Color& dst, Color c, float coverage) {
    float a = c.a * coverage;
    float outA = a + dst.a * (1.0f - a);
    if (outA <= 0.0f) {
        dst = Color::Clear();
        return;
    }
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
    dst = Color(mix(c.r, dst.r), mix(c.g, dst.g), mix(c.b, dst.b), outA);
}

inline Texture Paint(int w, int h, const std::function<Color(Vec2)>& shade) {
    Texture t(w, h, Color::Clear());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel(x, y, shade(Vec2(x + 0.5f, y + 0.5f)));
    return t;
}

// White shapes (tinted by the image colour), 128 pixels square, coordinates from the bottom left.
inline Texture Icon(const std::function<float(Vec2)>& distance) {
    return Paint(128, 128, [&](Vec2 p) { return Color::White().WithAlpha(Coverage(distance(p))); });
}

inline float ArcRing(Vec2 p, Vec2 c, float r, float halfWidth, float fromAngle, float toAngle) {
    Vec2 d = p - c;
    float a = std::atan2(d.y, d.x);
    if (a < fromAngle || a > toAngle) return 99.0f;
    return Ring(p, c, r, halfWidth);
}

}  // namespace velmora::UiShapes
