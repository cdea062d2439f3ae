// UiEasing: the easing curves of the interface's motion, t and results in 0..1 (the
// "back" and "elastic" ones overshoot on purpose).
#pragma once

#include <algorithm>
#include <cmath>

namespace velmora::UiEasing {

inline float Clamp(float t) { return std::clamp(t, 0.0f, 1.0f); }
inline float OutCubic(float t) {
    t = 1.0f - Clamp(t);
    return 1.0f - t * t * t;
}
inline float InCubic(float t) {
    t = Clamp(t);
    return t * t * t;
}
inline float InOutCubic(float t) {
    t = Clamp(t);
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
}
// Runs a little past the end and settles back: the usual slide-in.
inline float OutBack(float t, float overshoot = 1.70158f) {
    t = Clamp(t) - 1.0f;
    return 1.0f + (overshoot + 1.0f) * t * t * t + overshoot * t * t;
}
inline float InBack(float t, float overshoot = 1.70158f) {
    t = Clamp(t);
    return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
}
// A springy pop for badges and stars.
inline float OutElastic(float t) {
    t = Clamp(t);
    if (t <= 0.0f || t >= 1.0f) return t;
    constexpr float c4 = 2.0f * 3.14159265f / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
}
// The share of a span [from, to] of a state's time that has passed.
inline float Span(float t, float from, float to) { return Clamp((t - from) / (to - from)); }

}  // namespace velmora::UiEasing
