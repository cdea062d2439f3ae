// The ball's tuning against real free kicks: the default kick from 20 m out leaves the
// foot at 22-30 m/s, flies into the goal under the bar, a full curl bends it 2-4 m, and a
// high swipe's topspin brings it down late.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/scenes/KickSimulation.h"
#include "game/scenes/Pitch.h"

namespace velmora {
namespace {

KickResult Shot(float curve, float wind = 0.0f, bool propellor = false, float directionX = 0.0f) {
    KickRequest q;
    q.spot = Vec3(0.0f, 0.0f, 20.0f);
    q.directionX = directionX;
    q.height = 0.24f;
    q.curve = curve;
    q.wind = wind;
    q.propellor = propellor;
    return SimulateKick(q);
}

TEST(KickTuning, DefaultKickScoresAndFullCurlBendsTwoToFourMetres) {
    KickResult straight = Shot(0.0f);
    EXPECT_GE(straight.launchSpeed, 22.0f);
    EXPECT_LE(straight.launchSpeed, 30.0f);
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

    // Each curl is measured on a kick aimed 2 m to the other side, so the bent ball stays
    // inside the frame.
    for (float curve : {1.0f, -1.0f}) {
        SCOPED_TRACE(curve);
        KickResult aimed = Shot(0.0f, 0.0f, false, -0.1f * curve);
        KickResult bent = Shot(curve, 0.0f, false, -0.1f * curve);
        ASSERT_TRUE(aimed.crossing && bent.crossing);
        EXPECT_TRUE(InsideGoal(bent.crossing->p, bent.ballRadius));
        float bend = (bent.crossing->p.x - aimed.crossing->p.x) * curve;
        EXPECT_GE(bend, 2.0f);
        EXPECT_LE(bend, 4.0f);
        EXPECT_NEAR(bent.launchSpeed, straight.launchSpeed, 1e-3f) << "the spin does not change the speed";
    }
}

// Where a straight kick of swipe height h is when it reaches depth z (short of the frame).
std::optional<Vec3> HeightAt(float h, float z) {
    KickRequest q;
    q.spot = Vec3(0.0f, 0.0f, 20.0f);
    q.height = 1.2f * h;
    q.seconds = 1.5f;
    KickResult r = SimulateKick(q);
    for (size_t i = 1; i < r.trajectory.size(); ++i)
        if (r.trajectory[i].p.z <= z) return r.trajectory[i].p;
    return std::nullopt;
}

// The free kick over the wall: from 20 m a lofted kick clears a 2.2 m wall 11 m out and
// still comes down under the bar, for a band of swipe heights a careful player can learn;
// the higher the swipe, the higher the ball everywhere, and the highest fly over the bar.
TEST(KickTuning, TopspinBringsAKickOverTheWallDownUnderTheBar) {
    int over = 0;
    float lastAtLine = -1.0f;
    for (int i = 0; i <= 30; ++i) {
        const float h = 0.20f + 0.005f * static_cast<float>(i);
        std::optional<Vec3> atWall = HeightAt(h, 9.0f);
        std::optional<Vec3> atLine = HeightAt(h, 0.5f);
        ASSERT_TRUE(atWall && atLine) << h;
        // Near the bar the topspin holds the ball at one height for a few millimetres of
        // swipe (that is the dip); it never drops visibly as the swipe rises.
        EXPECT_GT(atLine->y, lastAtLine - 0.01f) << "swipe height " << h;
        lastAtLine = atLine->y;
        if (atWall->y > 2.2f + PitchSize::BALL_RADIUS && atLine->y < PitchSize::GOAL_HEIGHT - PitchSize::BALL_RADIUS)
            ++over;
    }
    EXPECT_GE(over, 6) << "fewer than 0.03 of swipe height clear the wall and dip under the bar";
    EXPECT_GT(HeightAt(0.45f, 0.5f)->y, PitchSize::GOAL_HEIGHT + 0.3f) << "a wild swipe still flies over";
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
