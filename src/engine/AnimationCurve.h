// AnimationCurve: a value keyed over time, evaluated with cubic Hermite segments
// (each key's in and out tangents give the slopes). Before the first key and after the
// last the curve holds the end values. An infinite tangent makes a step.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace velmora {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Starts and ends with zero slope: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    // Keeps the keys sorted by time; a key at the time of an existing one replaces it.
    // Returns the key's index.
    size_t AddKey(const Keyframe& key);
    size_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    void RemoveKey(size_t index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    size_t length() const { return keys_.size(); }
    // Time of the last key (0 for an empty curve).
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace velmora
