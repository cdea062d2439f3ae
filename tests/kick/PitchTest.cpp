// The goal frame at real scale: a shot at the post rings it and comes back out; the
// net keeps what goes in.
#include <gtest/gtest.h>

#include "game/audio/AudioManagerLevels.h"
#include "game/pitch/GoalPostSound.h"
#include "game/scenes/GoalNetMesh.h"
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

// The stadium's net: registered under its name, hanging behind the goal mouth, every
// face wound and lit from inside the goal, its uv in metres.
TEST(GoalNetMesh, HangsBehindTheMouthAndIsLitFromInside) {
    const Mesh* m = Meshes::Get(GOAL_NET_MESH);
    ASSERT_NE(m, nullptr);
    const Vec3 min(-3.66f, 0.0f, -2.0f), max(3.66f, 2.44f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m->boundsMin[i], min[i], 1e-3f) << i;
        EXPECT_NEAR(m->boundsMax[i], max[i], 1e-3f) << i;
    }
    const Vec3 inside(0.0f, 1.0f, -1.0f);
    ASSERT_EQ(m->indices.size(), 4u * 6u) << "back, roof and two sides";
    for (size_t t = 0; t < m->indices.size(); t += 3) {
        uint32_t a = m->indices[t], b = m->indices[t + 1], c = m->indices[t + 2];
        Vec3 face = glm::cross(m->vertices[b] - m->vertices[a], m->vertices[c] - m->vertices[a]);
        EXPECT_GT(glm::dot(face, m->normals[a]), 0.0f) << "triangle " << t / 3 << " faces its normal";
        EXPECT_GT(glm::dot(m->normals[a], inside - m->vertices[a]), 0.0f) << "triangle " << t / 3 << " is lit inside";
    }
    float widest = 0.0f;
    for (const Vec2& uv : m->uv) widest = std::max(widest, uv.x);
    EXPECT_NEAR(widest, 7.32f, 1e-3f) << "the back's uv spans the goal's width in metres";
}

}  // namespace
}  // namespace velmora
