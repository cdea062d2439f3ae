// TrailRenderer: a fading ribbon behind a moving object (the ball's flight). It samples its
// object's world position in LateUpdate on game time, so a paused game freezes the trail,
// and drops points older than `time` seconds.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora {

class TrailRenderer : public Behaviour<TrailRenderer> {
public:
    static constexpr int MAX_POINTS = 256;

    struct Point {
        Vec3 position;
        double time;  // game time it was laid down
    };

    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.2f;  // at the object
    float endWidth = 0.0f;    // at the oldest point
    Color startColor;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool additive = false;

    // Oldest first; the renderer adds the object's current position as the head.
    const std::vector<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Forgets every point (a reset ball must not drag its trail back across the pitch).
    void Clear() {
        points_.clear();
        hasLast_ = false;
    }

    TrailRenderer() { points_.reserve(MAX_POINTS); }

    void OnEnable() override;
    void LateUpdate() override;

private:
    std::vector<Point> points_;
    Vec3 last_{0.0f};  // where the newest point was laid, even after it aged out
    bool hasLast_ = false;
};

}  // namespace velmora
