// What the level loader hands the pitch objects from the level record.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "game/pitch/GoalieController.h"
#include "game/pitch/GoalieScript.h"
#include "game/pitch/PitchLevelSetup.h"
#include "game/pitch/SegmentsManager.h"
#include "game/pitch/TargetController.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

// Gives every copied field a value the tests can recognise. The speed variation is non-zero, so
// multiplayer's zero can be told from a value merely passed through, and the two entries are
// identical, so one loop can check both targets against 12 points and x = -1.
LevelConfig Record() {
    LevelConfig c;
    c.goalieLevel = LevelConfig::EGoalieLevel::Medium;
    c.goalieAppearTurn = 4;
    c.speedTarget = Vec2(1.5f, 0.5f);
    c.speedTargetVariation = Vec2(0.2f, 0.1f);
    c.randomMovingStaticTargets = true;
    c.targetsRespawn = false;
    LevelConfig::TargetConfig t;
    t.spawnArea = {-1.0f, 0.8f, 2.0f, 1.0f};
    t.points = 12;
    c.targets = {t, t};
    return c;
}

TEST(PitchLevelSetup, TheKeeperTakesTheRecordsSkillAndTurn) {
    test::PitchScene s;
    GameObject* keeper = s.Make(PitchTemplates::GOALIE);
    PitchLevelSetup::SetUpGoalie(keeper, Record());
    auto* ctl = keeper->GetComponent<GoalieController>();
    EXPECT_EQ(ctl->appearTurn, 4);
    // The skill enum reaches the keeper's script as a number: Medium has to arrive as 1.
    EXPECT_EQ(ctl->goalie->level, 1);
    PitchLevelSetup::SetUpGoalie(nullptr, Record());  // a missing template is left alone
}

TEST(PitchLevelSetup, OneTargetPerEntryAllStaticInMultiplayer) {
    for (bool multiplayer : {false, true}) {
        SCOPED_TRACE(multiplayer);
        test::PitchScene s;
        PitchLevelSetup::CreateTargets(s.scene(), PitchTemplates::TARGET, Record(), multiplayer);
        std::vector<TargetController*> targets = s.scene().FindObjectsOfType<TargetController>();
        ASSERT_EQ(targets.size(), 2u);
        for (TargetController* t : targets) {
            EXPECT_EQ(t->scoreAmount, 12);
            EXPECT_FALSE(t->respawnable);
            // Read without running a frame after creation, so this is the rectangle's left edge as
            // placed by the setup.
            EXPECT_NEAR(t->transform().position().x, -1.0f, 1e-5f);
            // The record asks for speed, variation and random static turns. Single player keeps
            // all three, while multiplayer must drop them together.
            EXPECT_EQ(t->isMovingTarget(), !multiplayer);
            EXPECT_EQ(t->randomBetweenMovingAndStatic, !multiplayer);
            EXPECT_EQ(t->speedVariation, multiplayer ? Vec2(0.0f) : Vec2(0.2f, 0.1f));
        }
    }
}

TEST(PitchLevelSetup, DelayedSegmentsOnlyWhenTheRecordAsks) {
    for (bool delay : {false, true}) {
        test::PitchScene s;
        auto* row = s.Make(PitchTemplates::SEGMENTS)->GetComponent<SegmentsManager>();
        LevelConfig c;
        c.delaySegments = delay;
        PitchLevelSetup::SetUpSegments(s.scene(), c);
        EXPECT_EQ(row->delay, delay);
    }
    // With no segments row in the scene, the setup has nothing to write the delay to and must
    // simply return.
    test::PitchScene empty;
    LevelConfig c;
    c.delaySegments = true;
    PitchLevelSetup::SetUpSegments(empty.scene(), c);  // a level without segments
}

}  // namespace
}  // namespace velmora
