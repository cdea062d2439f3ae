/*
 * Implements the rotation and scalar helpers the game uses on top of glm, with angles in degrees.
 * Euler multiplies three single-axis turns and EulerAngles takes that same product apart, so the
 * order in one can't change without the other. The interpolating helpers clamp their factor, and
 * MoveTowards stops at its target.
 */
#include "engine/EngineMath.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// The axis may have any length except zero, which can't be normalised.
Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * DEG2RAD, glm::normalize(axis)); }

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, VEC3_UP) * AngleAxis(x, VEC3_RIGHT) * AngleAxis(z, VEC3_FORWARD);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;  // -0.00001 must not come out as 359.99999
    return r;
}

Vec3 EulerAngles(const Quat& q) {
    // Row-major elements of R = Ry * Rx * Rz; glm matrices index [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    // Element (1, 2) is -sin x; clamping keeps rounding from pushing it outside the range asin
    // accepts.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    // asin yields only -90 to 90 degrees, so other pitches come back as an equivalent triple:
    // Euler(100, 0, 0) reads as (80, 180, 180).
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: z and y are one axis; put it all in y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return Vec3(Wrap360(x * RAD2DEG), Wrap360(y * RAD2DEG), Wrap360(z * RAD2DEG));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return QuatIdentity();
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // forward is parallel to up: any right axis will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? VEC3_RIGHT : VEC3_FORWARD, f);
    }
    r = glm::normalize(r);
    // The given up is only a hint; this one is rebuilt so that all three axes are perpendicular.
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: the rotated x, y and z axes
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Vec3 RotateYaw(const Vec3& v, float degrees) {
    float s = std::sin(degrees * DEG2RAD), c = std::cos(degrees * DEG2RAD);
    return Vec3(v.x * c + v.z * s, v.y, -v.x * s + v.z * c);
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value; the upper limit keeps acos in its
    // domain.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * RAD2DEG;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Equal ends give 0 rather than a division by zero.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len < 1e-9f) return target;
    return current + d / len * maxDelta;
}
// floor makes negative input wrap upwards: Repeat(-30, 360) is 330.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }
float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
    // below.
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
bool Approximately(float a, float b) {
    // The tolerance is relative for magnitudes above 1 and a fixed 1e-6 below that, so values near
    // zero can still match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

}  // namespace velmora
