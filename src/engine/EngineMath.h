// The game's maths conventions on top of glm.
//
// World y is up and kicks go towards -z. A positive rotation about y turns +z towards +x:
// (x, z) becomes (x cos t + z sin t, -x sin t + z cos t). Euler angles are degrees, applied
// z first, then x, then y (q = qY * qX * qZ).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

constexpr float DEG2RAD = 0.017453292519943295f;
constexpr float RAD2DEG = 57.29577951308232f;

inline constexpr Vec3 VEC3_UP{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 VEC3_FORWARD{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 VEC3_RIGHT{1.0f, 0.0f, 0.0f};

inline Quat QuatIdentity() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler degrees, z then x then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(const Vec3& e) { return Euler(e.x, e.y, e.z); }
// Euler degrees of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
// The vertical-axis angle (yaw) of a rotation, in [0, 360).
inline float Yaw(const Quat& q) { return EulerAngles(q).y; }
// Rotation about an axis by degrees.
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose +z looks along `forward` with +y as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = VEC3_UP);
// Spherical interpolation, t clamped to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
// Rotates v about the world's vertical axis by degrees.
Vec3 RotateYaw(const Vec3& v, float degrees);
// Angle between two rotations in degrees.
float Angle(const Quat& a, const Quat& b);

// Scalar helpers in the game's habits.
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference, degrees
bool Approximately(float a, float b);

}  // namespace velmora
