// LineRenderer: a strip through a list of points, facing the camera (aiming guides, the
// swipe's trace, the wind's streaks). Width and colour blend from start to end.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora {

class LineRenderer : public Behaviour<LineRenderer> {
public:
    bool useWorldSpace = true;  // false: points are in the object's local space
    bool loop = false;          // joins the last point back to the first
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    std::string texture;  // stretched along the line; empty: plain colour
    bool additive = false;
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (and read the origin).
    void SetPosition(int index, const Vec3& p);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { positions_ = points; }
    const std::vector<Vec3>& positions() const { return positions_; }
    // A point of the line in world space.
    Vec3 WorldPosition(int index) const;

    // Blend along the line, t in 0..1.
    float WidthAt(float t) const { return Lerp(startWidth, endWidth, t); }
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

private:
    std::vector<Vec3> positions_;
};

}  // namespace velmora
