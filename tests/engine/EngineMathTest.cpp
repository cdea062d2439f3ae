// The axis and angle conventions the whole game relies on.
#include <gtest/gtest.h>

#include "engine/EngineMath.h"

namespace velmora {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EngineMath, PositiveYawTurnsPlusZTowardsPlusX) {
    ExpectNear(Euler(0, 90, 0) * VEC3_FORWARD, Vec3(1, 0, 0));
    ExpectNear(RotateYaw(VEC3_FORWARD, 90.0f), Vec3(1, 0, 0));
    // A kick towards -z from a spot turned by yaw 20 bends towards -x.
    Vec3 kick = RotateYaw(Vec3(0, 0, -1), 20.0f);
    EXPECT_LT(kick.x, 0.0f);
    ExpectNear(kick, Euler(0, 20, 0) * Vec3(0, 0, -1));
}

// Shooting spots of the endless round: x from the grid, yaw x / 5 * 15 degrees.
TEST(EngineMath, EulerRoundTripsOnShootingSpotTable) {
    struct Row {
        float x, expectedYaw;
    } rows[] = {{-3.0f, -9.0f}, {-3.5f, -10.5f}, {8.0f, 24.0f}, {0.0f, 0.0f}, {3.0f, 9.0f}};
    for (const Row& r : rows) {
        float yaw = r.x / 5.0f * 15.0f;
        EXPECT_FLOAT_EQ(yaw, r.expectedYaw);
        Quat q = Euler(0, yaw, 0);
        float back = EulerAngles(q).y;
        EXPECT_NEAR(DeltaAngle(back, yaw), 0.0f, 1e-3f) << "x = " << r.x;
        EXPECT_GE(back, 0.0f);
        EXPECT_LT(back, 360.0f);
    }
}

TEST(EngineMath, EulerOrderIsZThenXThenY) {
    struct Row {
        Vec3 euler;
    } rows[] = {{{30, 0, 0}}, {{0, 45, 0}}, {{0, 0, 60}}, {{10, 20, 30}}, {{350, 200, 5}}, {{-20, -30, 40}}};
    for (const Row& r : rows) {
        Quat q = Euler(r.euler);
        Quat manual = AngleAxis(r.euler.y, VEC3_UP) * AngleAxis(r.euler.x, VEC3_RIGHT) * AngleAxis(r.euler.z, VEC3_FORWARD);
        EXPECT_LT(Angle(q, manual), 1e-3f);
        // Reading the angles back gives the same rotation, each angle in [0, 360).
        Vec3 e = EulerAngles(q);
        EXPECT_LT(Angle(Euler(e), q), 1e-2f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(EngineMath, LookRotationAndSlerp) {
    Quat q = LookRotation(Vec3(0, 0, -1));
    ExpectNear(q * VEC3_FORWARD, Vec3(0, 0, -1));
    ExpectNear(q * VEC3_UP, Vec3(0, 1, 0));
    EXPECT_NEAR(EulerAngles(q).y, 180.0f, 1e-3f);
    Quat half = Slerp(QuatIdentity(), Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(EulerAngles(half).y, 45.0f, 1e-3f);
    EXPECT_LT(Angle(Slerp(QuatIdentity(), Euler(0, 90, 0), 2.0f), Euler(0, 90, 0)), 1e-3f) << "t is clamped";
    // Straight up: no roll drift.
    ExpectNear(LookRotation(Vec3(0, 1, 0)) * VEC3_FORWARD, Vec3(0, 1, 0));
}

TEST(EngineMath, ScalarHelpers) {
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Repeat(370.0f, 360.0f), 10.0f);
}

}  // namespace
}  // namespace velmora
