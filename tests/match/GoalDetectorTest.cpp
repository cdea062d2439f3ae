// The goal trigger: the ball through the goal mouth is one goal per turn, re-armed at
// every turn start; other objects never score.
#include <gtest/gtest.h>

#include "MatchFixtures.h"
#include "engine/BoxCollider.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "game/localization/LanguageController.h"
#include "game/match/GoalDetector.h"
#include "game/match/ShootoutController.h"

namespace velmora {
namespace {

struct GoalScene {
    Engine engine;
    GameEngineScript* rules;
    GoalDetector* goal;
    GameObject* goalText;

    GoalScene() {
        PhysicsWorld::Of(engine).SetGravity(Vec3(0.0f));
        // The pop-up's text comes from the English table.
        LanguageController::EnsurePersistent(engine.scene(), "LanguageController");
        rules = test::MakeRules(engine, LevelConfig{});
        Scene& s = engine.scene();
        GameObject* trigger = s.CreateObject("GoalTrigger");
        trigger->transform().localPosition = Vec3(0.0f, 1.22f, -0.5f);
        trigger->AddComponent<BoxCollider>(Vec3(7.32f, 2.44f, 1.0f))->SetTrigger(true);
        goalText = s.CreateObject("GoalText");
        goal = trigger->AddComponent<GoalDetector>();
        goal->goalText = goalText;
        engine.RunFrames(1);
    }
    // Something flying from the spot into the goal mouth.
    GameObject* Shoot(const char* tag, Vec3 from = {0.0f, 1.0f, 3.0f}) {
        GameObject* b = engine.scene().CreateObject(tag);
        b->tag = tag;
        b->transform().localPosition = from;
        b->AddComponent<SphereCollider>(0.11f);
        b->AddComponent<Rigidbody>()->SetVelocity(Vec3(0.0f, 0.0f, -20.0f));
        engine.RunFrames(30);
        return b;
    }
};

TEST(GoalDetectorTest, OneGoalPerTurnUntilTheNextTurnStart) {
    GoalScene g;
    EXPECT_FALSE(g.goalText->activeSelf()) << "the goal text starts hidden";
    g.rules->StartTurn();
    g.Shoot("ball");
    EXPECT_EQ(g.rules->player().score, 1);
    EXPECT_EQ(g.goal->text, "GOAL +1");
    EXPECT_TRUE(g.goalText->activeSelf());
    g.Shoot("ball", {1.0f, 1.0f, 3.0f});  // a multiball copy through the same turn
    EXPECT_EQ(g.rules->player().score, 1);
    EXPECT_EQ(g.rules->player().hits, 1);
    g.rules->EndTurn();

    g.rules->StartTurn();
    // The scene has no ShootoutController component, so the test raises the event itself; the text
    // is expected to be hidden again by it.
    ShootoutController::OnStartTurn.Invoke();
    EXPECT_FALSE(g.goalText->activeSelf());
    g.Shoot("ball");
    EXPECT_EQ(g.rules->player().score, 3) << "second goal in a row pays 2";
    EXPECT_EQ(g.goal->text, "GOAL +2");
}

TEST(GoalDetectorTest, OnlyTheBallScores) {
    GoalScene g;
    g.rules->StartTurn();
    g.Shoot("Untagged");
    g.Shoot("wall");
    EXPECT_EQ(g.rules->player().score, 0);
    // Still false after two bodies went through, so neither of them used up the turn's one goal.
    EXPECT_FALSE(g.goal->disableCollisionCheck);
    EXPECT_FALSE(g.goalText->activeSelf());
}

}  // namespace
}  // namespace velmora
