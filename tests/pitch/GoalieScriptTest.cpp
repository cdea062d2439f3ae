// The keeper's save decision: which save, how far, how long it waits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/pitch/GoalieRootMotionController.h"
#include "game/pitch/GoalieScript.h"

namespace velmora {
namespace {

using HM = GoalieScript::HorizontalMovement;

// Records the bounds of every float draw and answers with the upper one.
class RecordingRandom : public IRandomSource {
public:
    // Kept in call order, so a test can check both how many draws were made and their bounds.
    std::vector<std::pair<float, float>> floatRanges;
    int Range(int lo, int) override { return lo; }
    float Range(float lo, float hi) override {
        floatRanges.push_back({lo, hi});
        return hi;
    }
};

// A keeper body with only the decision and the root motion scripts, and no frames run. StartSave
// is called directly and leaves its result in the flags of goalie and the factors of motion. Both
// pointers belong to the engine's scene, so they are valid only as long as this struct lives.
struct Keeper {
    Engine engine;
    GoalieScript* goalie;
    GoalieRootMotionController* motion;
    Keeper(float shootZ, int level) {
        GameObject* body = engine.scene().CreateObject("goalie");
        motion = body->AddComponent<GoalieRootMotionController>();
        goalie = body->AddComponent<GoalieScript>();
        goalie->distanceShootPosZ = shootZ;
        goalie->SetGoalieLevel(level);
    }
};

TEST(GoalieSave, EverySaveOfTheTable) {
    struct Row {
        const char* name;
        float dx, dy, z;
        bool up, close, down;
        HM side;
        float factorX, factorY;  // negative: not touched by this save
        bool mirrored;
        float delay;
    } rows[] = {
        // From z = 16.73 the distance term is 0, so a = -0.088 and the x scaling is 0.912.
        {"middle up", 0.0f, 0.3f, 16.73f, true, false, false, HM::Middle, -1, -1, false, 0.062f},
        {"middle down", 0.02f, 0.2f, 16.73f, false, false, true, HM::Middle, -1, -1, false, 0.112f},
        {"close side up", -0.1f, 0.3f, 16.73f, true, true, false, HM::Left, 0.252f, -1, false, 0.032f},
        {"close side down", 0.1f, 0.1f, 16.73f, false, true, false, HM::Right, 0.252f, -1, true, 0.062f},
        {"long up", -0.3f, 0.4f, 16.73f, true, false, false, HM::Left, 0.656f, 1.15f, false, 0.112f},
        {"long down, clamped", 0.9f, 0.1f, 16.73f, false, false, false, HM::Right, 1.112f, 0.7f, true, 0.062f},
        // Ten metres further back the keeper waits 0.72 s longer and dives 1.632 times as far.
        {"long down from afar", 0.3f, 0.1f, 26.73f, false, false, false, HM::Right, 1.016f, 0.7f, true, 0.782f},
        {"close becomes long from afar", 0.1f, 0.0f, 26.73f, false, false, false, HM::Right, 0.472f, 0.5f, true,
         0.782f},
    };
    // The side factor is the scaled direction plus a fixed reach. For "long up", 0.3 of a full 0.6
    // gives 0.5, times 0.912 is 0.456, plus 0.2 is 0.656. A close save adds 0.1 instead: 0.152 +
    // 0.1 = 0.252. From 26.73 the same 0.1 swipe scales to 0.272, too far for a close save, so it
    // becomes a long one with 0.472.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Keeper k(r.z, 2);
        // -1 marks a factor as untouched. It survives even a middle save, which multiplies the
        // side factor by the skill noise, because at level 2 that noise is exactly 1.
        k.motion->factorMotionX = k.motion->factorMotionY = -1.0f;
        const float delay = k.goalie->StartSave(r.dx, r.dy);
        // The wait is a plus a base for the kind of save. "Close side up" has the shortest base,
        // -0.088 + 0.12 = 0.032, while "long up" gets -0.088 + 0.2 = 0.112.
        EXPECT_NEAR(delay, r.delay, 1e-4f);
        EXPECT_EQ(k.goalie->animIsUp, r.up);
        EXPECT_EQ(k.goalie->animIsClose, r.close);
        EXPECT_EQ(k.goalie->animIsDown, r.down);
        EXPECT_EQ(k.goalie->horizMovement, r.side);
        EXPECT_NEAR(k.motion->factorMotionX, r.factorX, 1e-4f);
        EXPECT_NEAR(k.motion->factorMotionY, r.factorY, 1e-4f);
        EXPECT_EQ(k.motion->mirrored, r.mirrored);
    }
}

TEST(GoalieSave, SixtyPercentOfTheSwipeIsAlreadyAFullSideKick) {
    for (float dx : {0.6f, 0.75f, 3.0f}) {
        Keeper k(16.73f, 2);
        k.goalie->StartSave(dx, 0.0f);
        EXPECT_NEAR(k.goalie->kickDirectionX, 0.912f, 1e-4f) << dx;
        k.goalie->StartSave(-dx, 0.0f);
        EXPECT_NEAR(k.goalie->kickDirectionX, -0.912f, 1e-4f) << dx;
    }
    Keeper k(16.73f, 2);
    k.goalie->StartSave(0.3f, 0.0f);
    // Below the cap the scaling is linear: 0.3 is half of 0.6 and gives half of 0.912.
    EXPECT_NEAR(k.goalie->kickDirectionX, 0.456f, 1e-4f);
}

TEST(GoalieSave, HeightThresholdSitsAtAQuarterOfTheSwipe) {
    Keeper k(16.73f, 2);
    k.goalie->StartSave(0.0f, 0.226f);
    EXPECT_TRUE(k.goalie->animIsUp);
    // A fresh keeper, so that no flag from the high save can carry over into the low one.
    Keeper low(16.73f, 2);
    low.goalie->StartSave(0.0f, 0.224f);
    EXPECT_FALSE(low.goalie->animIsUp);
    EXPECT_TRUE(low.goalie->animIsDown);
}

TEST(GoalieSave, SkillOnlyNarrowsTheSideReach) {
    struct Row {
        int level;
        float lo, hi;
    } rows[] = {{0, 0.4f, 0.7f}, {1, 0.7f, 1.0f}, {2, 1.0f, 1.0f}};
    for (const Row& r : rows) {
        RecordingRandom rnd;
        ScopedRandom scope(rnd);
        Keeper k(16.73f, r.level);
        const float delay = k.goalie->StartSave(-0.3f, 0.4f);
        // Exactly one draw shows that nothing but the side reach is random. It also guards the
        // index access below.
        ASSERT_EQ(rnd.floatRanges.size(), 1u) << r.level;
        EXPECT_FLOAT_EQ(rnd.floatRanges[0].first, r.lo);
        EXPECT_FLOAT_EQ(rnd.floatRanges[0].second, r.hi);
        // The source answers with the upper bound, so a level 0 keeper gets 0.656 x 0.7 = 0.4592.
        EXPECT_NEAR(k.motion->factorMotionX, 0.656f * r.hi, 1e-4f);
        // The height and the wait never depend on skill.
        EXPECT_NEAR(k.motion->factorMotionY, 1.15f, 1e-4f);
        EXPECT_NEAR(delay, 0.112f, 1e-4f);
    }
}

TEST(GoalieSave, MiddleSavesKeepCompoundingTheLastSideFactor) {
    ScriptedRandom rnd;
    // Each save takes one value, and 0.5 lies inside the level 0 range of 0.4 to 0.7.
    rnd.floats = {0.5f, 0.5f, 0.5f};
    ScopedRandom scope(rnd);
    Keeper k(16.73f, 0);
    k.goalie->StartSave(-0.3f, 0.4f);  // long up: 0.656 x 0.5
    EXPECT_NEAR(k.motion->factorMotionX, 0.328f, 1e-4f);
    // The reset clears the decision but leaves the side factor at 0.328. The middle save then
    // multiplies that by 0.5, which gives 0.164.
    k.goalie->ResetGoalie();
    k.goalie->StartSave(0.0f, 0.4f);  // middle up: only the noise again
    EXPECT_NEAR(k.motion->factorMotionX, 0.164f, 1e-4f);
    EXPECT_FALSE(k.motion->mirrored);
    EXPECT_EQ(k.goalie->horizMovement, HM::Middle);
}

TEST(GoalieSave, OutOfRangeSkillFallsBackToTop) {
    Keeper k(16.73f, 7);
    EXPECT_EQ(k.goalie->level, 2);
    k.goalie->SetGoalieLevel(-1);
    EXPECT_EQ(k.goalie->level, 2);
    k.goalie->SetGoalieLevel(0);
    EXPECT_EQ(k.goalie->level, 0);
}

TEST(GoalieRootMotion, MirroredDivesGoTheOtherWay) {
    GoalieRootMotionController m;
    m.factorMotionX = 0.5f;
    m.factorMotionY = 2.0f;
    m.mirrored = false;
    Vec3 step = m.MotionStep(Vec3(0.01f, 0.0f, 0.02f), 1.0f, 0.5f, 0.02f);
    // The animation's own step is kept and the dive is added: 0.01 - 0.08 = -0.07. Height works
    // the same way without a sign change, 2 x 0.5 x 0.02 x 3 = 0.06, and z passes through as it
    // is.
    EXPECT_NEAR(step.x, 0.01f - 0.5f * 0.02f * 8.0f, 1e-6f);
    EXPECT_NEAR(step.y, 2.0f * 0.5f * 0.02f * 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(step.z, 0.02f);
    m.mirrored = true;
    EXPECT_NEAR(m.MotionStep(Vec3(0.0f), 1.0f, 0.0f, 0.02f).x, 0.08f, 1e-6f);
}

}  // namespace
}  // namespace velmora
