// The keeper on the pitch: when it comes in, when it moves, the freeze, the reset, and
// how far the "GoalieContainer" keeper's dives really reach.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/Animator.h"
#include "engine/MeshRenderer.h"
#include "game/pitch/Footballer.h"
#include "game/pitch/GoalieController.h"
#include "game/pitch/GoalieModifier.h"
#include "game/pitch/GoalieParry.h"
#include "game/pitch/GoalieRootMotionController.h"
#include "game/pitch/GoalieScript.h"
#include "game/scenes/Pitch.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

using test::PitchScene;

struct KeeperScene : PitchScene {
    GoalieController* ctl = nullptr;
    GoalieScript* goalie = nullptr;
    explicit KeeperScene(int appearTurn, int level = 2, float shootZ = 20.0f) : PitchScene(Config(shootZ)) {
        GameObject* root = Make(PitchTemplates::GOALIE);
        ctl = root->GetComponent<GoalieController>();
        ctl->SetGoalieLevel(level);
        ctl->appearTurn = appearTurn;
        goalie = ctl->goalie.Get();
        StartTurn();
        Frame();
    }
    static LevelConfig Config(float shootZ) {
        LevelConfig c;
        c.balls = 5;
        c.shootPosition = Vec3(0.0f, 0.0f, shootZ);
        return c;
    }
    bool present() const { return goalie->gameObject().activeInHierarchy(); }
    Animator& animator() const { return *goalie->animator.Get(); }
};

TEST(GoalieAppearance, ComesInAtItsTurnAndStays) {
    struct Row {
        int appearTurn;
        int presentFromTurn;  // -1: never within the match of 5 balls
    } rows[] = {{0, 0}, {2, 2}, {4, 4}, {5, -1}, {9, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.appearTurn);
        KeeperScene k(r.appearTurn);
        for (int turn = 0; turn < 5; ++turn) {
            const bool expected = r.presentFromTurn >= 0 && turn >= r.presentFromTurn;
            EXPECT_EQ(k.present(), expected) << "turn " << turn;
            k.NextTurn();
            k.Frame();
        }
    }
}

TEST(GoalieSaveStart, TheSaveStartsAfterTheReactionDelay) {
    KeeperScene k(0);
    // A long dive from z = 20: a = 0.147, base 0.15 s, so the keeper waits 0.297 s.
    k.Kick(0.5f, 0.1f);
    k.Run(0.25f);
    EXPECT_EQ(k.animator().GetInteger("direction"), 0);
    EXPECT_TRUE(k.animator().IsInState("Idle"));
    k.Run(0.1f);
    EXPECT_EQ(k.animator().GetInteger("direction"), 1);
    EXPECT_FALSE(k.animator().GetBool("isUp"));
    k.Frame();
    EXPECT_TRUE(k.animator().IsInState("SaveLongDown"));
}

TEST(GoalieSaveStart, AFrozenKeeperDecidesButStaysPutAndIsResetAsUsual) {
    KeeperScene k(0);
    const Vec3 start = k.goalie->transform().position();
    k.UseBoost(BoostType::KBoostFreeze);
    k.NextTurn();
    ASSERT_TRUE(k.goalie->isFrozen());
    EXPECT_FALSE(k.animator().enabled());
    const Color tint = k.goalie->outlook->figure->tint();
    EXPECT_FLOAT_EQ(tint.r, 0.56f);
    EXPECT_NE(k.scene().Find(PitchTemplates::FREEZE_ELECTRIC), nullptr);

    k.Kick(-0.5f, 0.4f);
    EXPECT_EQ(k.goalie->horizMovement, GoalieScript::HorizontalMovement::Left);  // it did decide
    k.Run(2.0f);
    EXPECT_FALSE(k.goalie->isKicked);
    EXPECT_EQ(k.animator().GetInteger("direction"), 0);
    EXPECT_EQ(k.goalie->transform().position(), start);

    k.EndTurn();
    EXPECT_EQ(k.goalie->horizMovement, GoalieScript::HorizontalMovement::Middle);
    // The boost has run out by the next turn start: the keeper thaws.
    k.StopBoosts();
    k.StartTurn();
    EXPECT_FALSE(k.goalie->isFrozen());
    EXPECT_TRUE(k.animator().enabled());
    EXPECT_EQ(k.goalie->outlook->figure->tint(), Color::White());
}

TEST(GoalieSaveStart, TheEndOfTheTurnPutsTheKeeperBack) {
    KeeperScene k(0);
    const Vec3 start = k.goalie->transform().position();
    k.Kick(0.5f, 0.1f);
    k.Run(1.2f);
    EXPECT_GT(std::abs(k.goalie->transform().position().x - start.x), 1.0f);
    k.EndTurn();
    EXPECT_FALSE(k.animator().GetBool("isUp") || k.animator().GetBool("isClose") || k.animator().GetBool("isDown"));
    k.Run(0.05f);
    EXPECT_EQ(k.goalie->transform().position(), start);
}

// A low kick 3 m from the centre, from 20 m, to either side: the keeper dives towards
// it, lies on the grass (nothing rolls under him) with the hands on the ball's side, and
// how far the body travels grows with skill; even the top keeper's dive ends short of
// the post, so a kick placed there beats him.
TEST(GoalieDive, ALowDiveLiesOnTheGrassHandsFirstAndReachesWithSkill) {
    struct Row {
        int level;
        float side;  // world x sign of the kick
        float minTravel, maxTravel;
    } rows[] = {{2, -1.0f, 1.15f, 1.5f}, {2, 1.0f, 1.15f, 1.5f}, {0, -1.0f, 0.4f, 1.0f}, {0, 1.0f, 0.4f, 1.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "level " << r.level << " side " << r.side);
        KeeperScene k(0, r.level);
        const Vec3 start = k.goalie->transform().position();
        k.Kick(0.15f * r.side, 0.05f);
        k.Run(1.3f);
        const Vec3 body = k.goalie->transform().position();
        const float travel = (body.x - start.x) * r.side;
        EXPECT_GT(travel, r.minTravel);
        EXPECT_LT(travel, r.maxTravel);
        // Lying flat: turned over onto the side, the centre at the body's half thickness.
        EXPECT_LT(std::abs(k.goalie->transform().up().y), 0.1f);
        EXPECT_LE(body.y, GoalieRootMotionController::LOWEST_CENTRE + 1e-3f);
        Transform* hands = k.goalie->transform().Find("Hands");
        ASSERT_NE(hands, nullptr);
        EXPECT_GT((hands->position().x - body.x) * r.side, 1.0f) << "the hands point at the ball";
        // Fingertips: the far edge of the hands still short of the ball's edge at the post.
        EXPECT_LT(std::abs(hands->position().x) + 0.25f, PitchSize::GOAL_WIDTH * 0.5f - 0.7f);
    }
}

// A ball the keeper's body or hands meet goes back out towards the pitch, slower, instead
// of glancing on into the net; one already heading out keeps its own rebound.
TEST(GoalieParry, ABallTheKeeperReachesGoesBackOut) {
    struct Row {
        const char* name;
        Vec3 at, velocity;
    } rows[] = {{"into the chest", Vec3(0.0f, 1.0f, 4.0f), Vec3(0.0f, 0.0f, -20.0f)},
                {"into the hands", Vec3(0.2f, 2.1f, 4.0f), Vec3(0.0f, 0.0f, -20.0f)},
                {"across and down", Vec3(-0.8f, 1.4f, 4.0f), Vec3(3.0f, -1.0f, -18.0f)}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        KeeperScene k(0);
        GameObject* ball = k.Ball(r.at, r.velocity, false);
        k.Run(0.4f);
        const Vec3 v = ball->GetComponent<Rigidbody>()->velocity();
        EXPECT_GT(v.z, 0.0f) << "back out";
        EXPECT_NEAR(v.z, -r.velocity.z * GoalieParry::BACK_KEEP, 2.0f);
        EXPECT_GT(ball->transform().position().z, 0.6f) << "in front of the keeper, short of the line";
    }
}

TEST(GoalieLook, ShirtOfTheLevelOrAPlainOneWhenMissing) {
    KeeperScene k(0, 1);
    GoalieModifier* look = k.goalie->outlook.Get();
    ASSERT_NE(look, nullptr);
    look->shirtTextureFiles = {"a.png", "missing.png", "c.png"};
    look->SetLevel(1);
    EXPECT_EQ(look->figure->shirtTexture(), "");
}

}  // namespace
}  // namespace velmora
