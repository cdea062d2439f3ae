// Whole matches on the real level scene: the pitch, the ball's physics and level 1-1's
// record, played from scripts as velmora-sim play does.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "game/common/LevelRequest.h"
#include "game/kick/BallController.h"
#include "game/match/CameraManager.h"
#include "game/match/GameEngineScript.h"
#include "game/match/MatchAnimations.h"
#include "game/match/PlayerController.h"
#include "game/match/PlayerScript.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/Footballer.h"
#include "engine/PrefsStore.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameDataCustomize.h"
#include "game/scenes/Stadium.h"

namespace velmora {
namespace {

struct Level11 {
    Engine engine;
    ScriptedMatch match{engine};
    explicit Level11(int level = 0) {
        EXPECT_TRUE(engine.LoadSceneNow("LevelWorld1", LevelRequest{Level(0, level)}));
        EXPECT_TRUE(match.Begin());
        match.PressPlay();
    }
    Vec3 BallPosition() const { return PlayerController::instance()->GetBall()->transform().position(); }
};

MatchAction Swipe(float dx, float h) {
    MatchAction a;
    a.kind = MatchAction::Kind::Swipe;
    a.dx = dx;
    a.h = h;
    return a;
}

// The level scene builds the match its request asks for; without one it plays the
// world's first level alone.
TEST(LevelRequests, TheLevelSceneBuildsTheRequestedMatch) {
    struct Row {
        const char* what;
        std::optional<LevelRequest> request;
        Level expected;
        int players;
    } rows[] = {
        {"no request", std::nullopt, Level(0, 0), 1},
        {"a single-player level", LevelRequest{Level(0, 6)}, Level(0, 6), 1},
        {"a two-player match", LevelRequest{Level(0, 3), true}, Level(0, 3), 2},
        {"a request of another world", LevelRequest{Level(1, 2)}, Level(0, 2), 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Engine engine;
        ASSERT_TRUE(r.request ? engine.LoadSceneNow("LevelWorld1", *r.request) : engine.LoadSceneNow("LevelWorld1"));
        GameEngineScript* rules = GameEngineScript::instance();
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(rules->levelConfig.GetLevel(), r.expected);
        EXPECT_EQ(rules->playerCount(), r.players);
    }
}

// The kicker wears the shirt the player equipped; a stored shirt the catalogue does not
// know (an old or damaged save) is worn as the first shirt.
TEST(LevelRequests, TheKickerWearsTheEquippedShirt) {
    struct Row {
        int equipped;
        int worn;
    } rows[] = {{7, 7}, {0, 0}, {999, 0}, {-3, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.equipped);
        PrefsStore store;
        ScopedPrefs prefs(store);
        GameDataCustomize::SetEquippedShirt(r.equipped);
        Engine engine;
        ASSERT_TRUE(engine.LoadSceneNow("LevelWorld1", LevelRequest{Level(0, 0)}));
        BuildStadium(engine.scene(), 0);  // the window dresses the scene; headless runs don't
        const std::string expected = GConfig::Get().GetShirtTexturePath(r.worn);
        ASSERT_FALSE(expected.empty());
        GameObject* look = engine.scene().Find("PlayerLook");
        ASSERT_NE(look, nullptr);
        auto* figure = look->GetComponentInChildren<Footballer>(true);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->shirtTexture(), expected);
    }
}

TEST(PlayedMatch, TenStraightSwipesIntoAnEmptyGoalPayOneTwoThenThrees) {
    Level11 l;
    MatchScript script;
    script.actions.assign(10, Swipe(0.0f, 0.2f));
    l.match.Play(script);
    MatchReport r = l.match.Report();
    EXPECT_TRUE(r.over);
    ASSERT_EQ(r.kicks.size(), 10u);
    for (size_t i = 0; i < r.kicks.size(); ++i) {
        EXPECT_EQ(r.kicks[i].points, i == 0 ? 1 : i == 1 ? 2 : 3) << "kick " << i;
        EXPECT_TRUE(r.kicks[i].completed);
        EXPECT_EQ(r.kicks[i].hits, std::vector<std::string>{"goal"});
    }
    EXPECT_EQ(r.score, 27);
    EXPECT_EQ(r.hits, 10);
    EXPECT_EQ(r.ballsShot, 10);
    EXPECT_EQ(r.ballsLeft, 0);
    EXPECT_EQ(r.stars, 3);
    EXPECT_TRUE(r.win);
}

TEST(PlayedMatch, AScriptThatRunsOutFirstReportsTheMatchSoFar) {
    Level11 l;
    MatchScript script;
    script.actions = {Swipe(0.0f, 0.2f), Swipe(0.0f, 0.8f), Swipe(0.0f, 0.2f)};  // the second flies over
    l.match.Play(script);
    MatchReport r = l.match.Report();
    EXPECT_FALSE(r.over);
    ASSERT_EQ(r.kicks.size(), 3u);
    EXPECT_EQ(r.kicks[1].points, 0);
    EXPECT_FALSE(r.kicks[1].completed);
    EXPECT_EQ(r.kicks[2].points, 1) << "the miss put the combo back to 1";
    EXPECT_EQ(r.score, 2);
    EXPECT_EQ(r.ballsLeft, 7);
    EXPECT_EQ(r.stars, 0);
}

TEST(PlayedMatch, TheCameraFliesInBeforeTheFirstTurnAndTheKickerActsTheTurnOut) {
    Level11 l;
    auto* cams = l.engine.scene().FindObjectOfType<CameraManager>();
    ASSERT_TRUE(cams && cams->animatorMain);
    Animator* camAnim = cams->animatorMain.Get();
    Animator* kicker = PlayerController::instance()->currentPlayer()->animator.Get();
    ASSERT_TRUE(kicker);
    l.engine.RunFrames(6);
    EXPECT_EQ(camAnim->currentStateName(), "FlyIn");
    EXPECT_FALSE(cams->cameraMainInitialized);

    auto* shot = l.engine.scene().FindObjectOfType<ShootoutController>();
    ASSERT_TRUE(l.engine.RunUntil([&] { return shot->GetTouchState() == TouchState::DetectSwipes; }, 3.0f));
    EXPECT_TRUE(cams->cameraMainInitialized);
    EXPECT_FALSE(camAnim->enabled()) << "the intro's state machine is switched off when it ends";
    Transform& cam = cams->cameraMain->transform();
    EXPECT_NEAR(glm::distance(cam.localPosition, MatchAnimations::KickViewPosition()), 0.0f, 1e-4f);
    EXPECT_NEAR(Angle(cam.localRotation, Euler(MatchAnimations::KickViewAngles())), 0.0f, 0.01f);
    EXPECT_EQ(kicker->currentStateName(), "Idle");

    // The kicker runs up and its foot reaches the ball (at the spot's origin) as it is struck.
    Transform& body = kicker->transform();
    const Vec3 rest = body.localPosition;
    auto toBall = [&] { return glm::length(Vec3(body.localPosition.x, 0.0f, body.localPosition.z)); };
    const float restGap = toBall();
    ASSERT_GT(restGap, 1.0f);
    auto* ball = l.engine.scene().FindObjectOfType<BallController>();
    ASSERT_TRUE(ball);
    const Vec3 ballRest = ball->transform().position();
    shot->SwipeEnd(0.0f, 0.2f, 0.0f, shot->kickPower());
    l.engine.RunFrames(2);
    EXPECT_EQ(kicker->currentStateName(), "Shoot");
    float midGap = toBall();
    EXPECT_LT(midGap, restGap) << "moving during the run-up";
    EXPECT_GT(midGap, 0.5f) << "not at the ball before it is struck";
    ASSERT_TRUE(l.engine.RunUntil([&] { return glm::distance(ball->transform().position(), ballRest) > 0.05f; }, 1.0f));
    EXPECT_LT(toBall(), 0.55f) << "beside the ball when it leaves";
    // A goal without a pose: the ready stance, then idle again at the next turn start.
    ASSERT_TRUE(l.engine.RunUntil([&] { return shot->GetTouchState() == TouchState::DetectTouches; }, 5.0f));
    l.engine.RunFrames(1);
    EXPECT_EQ(kicker->currentStateName(), "Ready");
    ASSERT_TRUE(l.engine.RunUntil([&] { return shot->GetTouchState() == TouchState::DetectSwipes; }, 1.0f));
    l.engine.RunFrames(1);
    EXPECT_EQ(kicker->currentStateName(), "Idle");
    EXPECT_NEAR(glm::distance(body.localPosition, rest), 0.0f, 1e-5f) << "back at its place for the next kick";
}

// World 1 opens with goal shooting and nothing in the way: every level can be three-starred
// by a player who aims, and the last of them (far out, in a crosswind that carries the ball
// wide) no longer forgives a kick that is not aimed.
TEST(OpeningLevels, AnAimedRunThreeStarsEachAndOnlyTheLastNeedsTheAim) {
    struct Case {
        int level;      // 0-based in world 1
        float aimDx;    // a good player's aim from this spot
        bool straightScores;
    };
    const Case cases[] = {{0, 0.0f, true}, {1, 0.0f, true}, {2, 0.03f, true}, {3, -0.27f, false}};
    for (const Case& c : cases) {
        {
            Level11 l(c.level);
            MatchScript script;
            script.actions.assign(10, Swipe(c.aimDx, 0.2f));
            l.match.Play(script);
            MatchReport r = l.match.Report();
            EXPECT_EQ(r.score, 27) << "level 1-" << c.level + 1;
            EXPECT_EQ(r.stars, 3) << "level 1-" << c.level + 1;
        }
        Level11 l(c.level);
        MatchScript straight;
        straight.actions.assign(1, Swipe(0.0f, 0.2f));
        l.match.Play(straight);
        EXPECT_EQ(l.match.Report().hits == 1, c.straightScores) << "level 1-" << c.level + 1;
    }
}

// A finger path from the ball upwards, leaning by `lean` pixels at its end.
MatchAction FingerPath(float lean) {
    MatchAction a;
    a.kind = MatchAction::Kind::Path;
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        a.path.push_back(Vec2(540.0f + lean * t, 300.0f + 864.0f * t));
    }
    return a;
}

TEST(PlayedMatch, AFingerPathsKickGoesWhereTheFingerWent) {
    struct Case {
        float lean;  // pixels to the right at the end of the swipe
        float minX, maxX;  // where the ball crosses the goal line; world +x is the screen's left
    };
    const Case cases[] = {{0.0f, -0.3f, 0.3f}, {-90.0f, 0.8f, 3.5f}, {90.0f, -3.5f, -0.8f}};
    for (const Case& c : cases) {
        Level11 l;
        l.match.Play(FingerPath(c.lean));
        Vec3 crossing{0.0f};
        ASSERT_TRUE(l.engine.RunUntil(
            [&] {
                crossing = l.BallPosition();
                return crossing.z <= 0.0f;
            },
            5.0f))
            << "lean " << c.lean;
        EXPECT_GT(crossing.x, c.minX) << "lean " << c.lean;
        EXPECT_LT(crossing.x, c.maxX) << "lean " << c.lean;
        l.match.Play(MatchScript{});
        EXPECT_EQ(l.match.Report().hits, 1) << "lean " << c.lean << " is a goal";
    }
}

}  // namespace
}  // namespace velmora
