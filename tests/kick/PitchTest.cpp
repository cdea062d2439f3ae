// The goal frame at real scale: a shot at the post rings it and comes back out; the
// net keeps what goes in.
#include <gtest/gtest.h>

#include "game/audio/AudioManagerLevels.h"
#include "game/pitch/GoalPostSound.h"
#include "kick/KickFixture.h"

namespace velmora {
namespace {

using PitchTest = KickFixture;

TEST_F(PitchTest, ShotAtThePostRingsItAndComesBackOut) {
    engine.scene().CreateObject("LevelSounds")->AddComponent<AudioManagerLevels>();
    Steps(1);
    const float postX = PitchSize::GOAL_WIDTH * 0.5f + PitchSize::POST_RADIUS;
    // Straight at the left post's centre, about 1.5 m up.
    Kick(postX / 20.0f, 0.2f, 0.0f);
    Steps(60);
    GoalPostSound* post = engine.scene().Find("PostLeft")->GetComponent<GoalPostSound>();
    EXPECT_EQ(post->rings, 1);
    EXPECT_EQ(engine.scene().Find("PostRight")->GetComponent<GoalPostSound>()->rings, 0);
    EXPECT_EQ(audio().Count("SndGoalPost"), 1);
    EXPECT_GT(ballPos().z, 1.0f) << "off the post and back into play";
}

TEST_F(PitchTest, NetCatchesTheBallWhereverItGoesIn) {
    struct Case {
        float dx, h;
        const char* where;
    };
    for (Case c : {Case{0.0f, 0.24f, "middle"}, Case{0.16f, 0.2f, "left corner"}, Case{-0.16f, 0.2f, "right corner"},
                   Case{0.0f, 0.05f, "along the grass"}}) {
        SCOPED_TRACE(c.where);
        ball().ResetBall();
        Steps(5);
        Kick(c.dx, c.h, 0.0f);
        Steps(200);
        EXPECT_LT(ballPos().z, 0.0f) << "bounced back out of the goal";
        EXPECT_GT(ballPos().z, -PitchSize::NET_DEPTH);
        EXPECT_LT(std::abs(ballPos().x), PitchSize::GOAL_WIDTH * 0.5f);
    }
}

}  // namespace
}  // namespace velmora
