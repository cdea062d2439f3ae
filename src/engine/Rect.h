// Rect: an axis-aligned rectangle, min corner plus size. Screen rectangles are in
// pixels with the origin at the bottom-left, y up.
#pragma once

#include <algorithm>

#include "engine/EngineMath.h"

namespace velmora {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // Edges are inside, so two controls that touch share their border pixel line.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x <= xMax() && o.xMax() >= x && o.y <= yMax() && o.yMax() >= y;
    }
    Rect Intersect(const Rect& o) const {
        Vec2 mn = glm::max(min(), o.min());
        Vec2 mx = glm::max(glm::min(max(), o.max()), mn);
        return MinMax(mn, mx);
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace velmora
