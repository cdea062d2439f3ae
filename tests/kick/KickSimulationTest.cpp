// The ball's tuning against real free kicks: the default kick from 20 m out leaves the
// foot at 25-32 m/s, flies into the goal under the bar, and a full curl bends it 2-4 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/scenes/KickSimulation.h"
#include "game/scenes/Pitch.h"

namespace velmora {
namespace {

KickResult Shot(float curve, float wind = 0.0f, bool propellor = false) {
    KickRequest q;
    q.spot = Vec3(0.0f, 0.0f, 20.0f);
    q.directionX = 0.0f;
    q.height = 0.24f;
    q.curve = curve;
    q.wind = wind;
    q.propellor = propellor;
    return SimulateKick(q);
}

TEST(KickTuning, DefaultKickScoresAndFullCurlBendsTwoToFourMetres) {
    KickResult straight = Shot(0.0f);
    EXPECT_GE(straight.launchSpeed, 25.0f);
    EXPECT_LE(straight.launchSpeed, 32.0f);
    ASSERT_TRUE(straight.crossing) << "the ball never reached the goal line";
    EXPECT_TRUE(InsideGoal(straight.crossing->p, straight.ballRadius)) << "crossed at x " << straight.crossing->p.x << " y "
                                                  << straight.crossing->p.y;
    EXPECT_NEAR(straight.crossing->p.x, 0.0f, 1e-3f);
    ASSERT_FALSE(straight.contacts.empty());
    EXPECT_EQ(straight.contacts.front().tag, "net") << "clean into the net, no post, no bounce";
    // The net holds it: four seconds on, the ball lies inside the goal.
    const Vec3 end = straight.trajectory.back().p;
    EXPECT_LT(end.z, 0.0f);
    EXPECT_GT(end.z, -PitchSize::NET_DEPTH);
    EXPECT_LT(std::abs(end.x), PitchSize::GOAL_WIDTH * 0.5f);

    for (float curve : {1.0f, -1.0f}) {
        SCOPED_TRACE(curve);
        KickResult bent = Shot(curve);
        ASSERT_TRUE(bent.crossing);
        float bend = (bent.crossing->p.x - straight.crossing->p.x) * curve;
        EXPECT_GE(bend, 2.0f);
        EXPECT_LE(bend, 4.0f);
        EXPECT_NEAR(bent.launchSpeed, straight.launchSpeed, 1e-3f) << "the spin does not change the speed";
    }
}

TEST(KickTuning, WindPushesTheFlightAndThePropellorHalvesIt) {
    float calm = Shot(0.0f).crossing->p.x;
    float windy = Shot(0.0f, 3.0f).crossing->p.x - calm;
    float halved = Shot(0.0f, 3.0f, true).crossing->p.x - calm;
    EXPECT_GT(windy, 0.3f) << "wind 3 pushes towards +x";
    EXPECT_NEAR(halved, windy * 0.5f, windy * 0.05f);
    EXPECT_LT(Shot(0.0f, -3.0f).crossing->p.x - calm, -0.3f);
}

TEST(KickTuning, MultiballSplitReportsOnlyTheKickedBall) {
    // The copies get no wind and their contacts are theirs: until its first contact the
    // kicked ball flies exactly as it would alone, and the net it meets is heard once.
    // (Later bounces may differ by a hair: Bullet solves the three balls' contacts together.)
    KickRequest q;
    q.wind = 4.0f;
    KickResult whole = SimulateKick(q);
    q.multiballTapMs = 300;
    KickResult split = SimulateKick(q);
    ASSERT_TRUE(split.split);
    ASSERT_TRUE(whole.crossing && split.crossing);
    EXPECT_EQ(split.crossing->p, whole.crossing->p);
    ASSERT_FALSE(whole.contacts.empty());
    const float first = whole.contacts.front().t;
    auto upToFirst = [first](const KickResult& r) {
        return std::count_if(r.contacts.begin(), r.contacts.end(),
                             [first](const KickResult::Contact& c) { return c.t <= first + 0.05f; });
    };
    EXPECT_EQ(upToFirst(split), upToFirst(whole));
    EXPECT_EQ(split.contacts.front().tag, whole.contacts.front().tag);
}

}  // namespace
}  // namespace velmora
