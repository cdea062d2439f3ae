// The boost lesson on the real level scenes: after the claim the first turn stands still
// until a tap uses the new boost, the player then kicks with it (the multiball's flight
// stops once more for the split), and the match plays on to its end. Scripted players
// that kick first skip it without the level changing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PrefsStore.h"
#include "game/boosts/BoostEngine.h"
#include "game/common/LevelRequest.h"
#include "game/kick/BallController.h"
#include "game/kick/TouchController.h"
#include "game/match/BoostIntroDialog.h"
#include "game/match/BoostLesson.h"
#include "game/match/GameEngineScript.h"
#include "game/match/PlayerController.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/UIManager.h"
#include "game/pitch/HumanWallScript.h"
#include "game/pitch/TargetController.h"
#include "game/progression/GameData.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhases.h"
#include "game/wind/WindController.h"

namespace velmora::test {
namespace {

using BT = BoostType;
using State = IBoostLesson::State;

// Sets the kind and the control name; the remaining fields keep their defaults.
MatchAction Press(const char* control) {
    MatchAction a;
    a.kind = MatchAction::Kind::Press;
    a.control = control;
    return a;
}
// Without arguments this is the plain kick, for tests where it matters that a kick happens and not
// where it goes.
MatchAction Swipe(float dx = 0.0f, float h = 0.12f) {
    MatchAction a;
    a.kind = MatchAction::Kind::Swipe;
    a.dx = dx;
    a.h = h;
    return a;
}
// The point is in the coordinates of the 540 by 960 screen that Lesson sets, so 270 is the middle
// across. Change the two together.
MatchAction Tap() {
    MatchAction a;
    a.kind = MatchAction::Kind::Tap;
    a.point = Vec2(270.0f, 430.0f);  // the pitch, clear of the coach and the controls
    return a;
}

// A level scene played by script, on a fresh player kept in memory.
struct Lesson {
    // The order of these members matters. The prefs refer to the store, and the engine and match
    // run on top of both, so destruction in reverse order takes the scene down while its prefs are
    // still in place.
    PrefsStore store;
    ScopedPrefs prefs{store};
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    ScriptedMatch match{*engine};

    // `stock` is set before the level opens: -1 keeps that boost locked.
    explicit Lesson(Level level, std::vector<std::pair<BoostType, int>> stock = {}) {
        // The prefs member is already active here, so the counts go to this player's own store.
        // They are written before the load because the level looks at them when it opens.
        for (auto [type, count] : stock) GameData::SetBoost(type, count);
        engine->input().SetScreenSize(Vec2(540.0f, 960.0f));
        const LevelRequest request{level};
        EXPECT_TRUE(engine->LoadSceneNow(request.SceneName(), request));
        EXPECT_TRUE(match.Begin());
    }
    // Reports the script's error and also returns the result, so a caller can wrap it in
    // ASSERT_TRUE and stop where the later steps would make no sense.
    bool Play(std::vector<MatchAction> actions) {
        const bool ok = match.Play(MatchScript{std::move(actions)});
        EXPECT_TRUE(ok) << match.error();
        return ok;
    }
    // Claims the level's boost and presses play: the script taps next, so it takes the lesson.
    void ClaimAndPlayUntilTheTap() {
        // The script stops after play with no kick queued, which leaves the lesson waiting. A
        // failed ASSERT here leaves this helper alone; the calling test carries on.
        ASSERT_TRUE(Play({Press("claim"), Press("play")}));
        ASSERT_EQ(IBoostLesson::CurrentState(), State::WaitingForTap);
    }
    TutorialBoostPhase& phase() { return *engine->scene().FindObjectOfType<TutorialBoostPhase>(true); }
    float timeScale() { return engine->time().timeScale; }
    TargetController* target() {
        // Some levels have no target, hence the null result. targetAt() does not check for it, so
        // call that on levels with a target.
        GameObject* o = engine->scene().FindWithTag("target");
        return o ? o->GetComponent<TargetController>() : nullptr;
    }
    Vec3 targetAt() { return target()->target->transform().position(); }
    BallController* ball() { return PlayerController::instance()->GetBall(); }
};

constexpr Level STOP_WIND_LEVEL{0, 5}, POWER_SHOT_LEVEL{0, 2}, FREEZE_LEVEL{0, 9}, MULTIBALL_LEVEL{0, 12},
    GIANT_BALL_LEVEL{0, 17};
// Moving targets and a wall of three: the freeze lesson has both to stop.
constexpr Level TARGETS_AND_WALL_LEVEL{0, 23};

TEST(BoostLesson, EachBoostsLessonHoldsTheGameUntilATapSpendsOneOfTheThreeAndTheMatchPlaysOut) {
    const std::pair<BT, Level> cases[] = {{BT::KBoostStopWind, STOP_WIND_LEVEL},
                                          {BT::KBoostPowerShot, POWER_SHOT_LEVEL},
                                          {BT::KBoostFreeze, FREEZE_LEVEL},
                                          {BT::KBoostMultiball, MULTIBALL_LEVEL},
                                          {BT::KBoostGiantball, GIANT_BALL_LEVEL}};
    for (auto [type, level] : cases) {
        SCOPED_TRACE(std::string(BoostTypeName(type)));
        Lesson s(level);
        s.ClaimAndPlayUntilTheTap();
        EXPECT_EQ(s.phase().boostType, type);
        // Game time is stopped while frames go on running, which is why the waiting below is
        // counted in frames.
        EXPECT_EQ(s.timeScale(), 0.0f);
        EXPECT_FALSE(TouchController::touchEnabled) << "no kick before the boost is used";
        EXPECT_FALSE(UIManager::instance()->pauseButton->gameObject().activeSelf());
        // Nothing moves on while the coach waits, however long.
        const float timeLeft = GameEngineScript::instance()->timer().timeleft;
        // At 60 frames a second this is five seconds of waiting. The timer is then compared for
        // exact equality, so even one frame of game time getting through would fail.
        s.engine->RunFrames(300);
        EXPECT_EQ(IBoostLesson::CurrentState(), State::WaitingForTap);
        EXPECT_EQ(GameEngineScript::instance()->timer().timeleft, timeLeft);
        // Waiting costs nothing: the stock is still what the claim left. The tap below takes one,
        // giving UNLOCK_STOCK - 2.
        EXPECT_EQ(GameData::GetBoosts(type), BoostEngine::UNLOCK_STOCK - 1);

        ASSERT_TRUE(s.Play({Tap()}));
        EXPECT_EQ(GameData::GetBoosts(type), BoostEngine::UNLOCK_STOCK - 2);
        EXPECT_TRUE(BoostEngine::instance()->IsUsingBoostPlayer1(type));
        EXPECT_EQ(s.timeScale(), 1.0f);
        EXPECT_TRUE(TouchController::touchEnabled);

        // The first swipe is the kick made with the boost. For the multiball the flight then stops
        // again, so its extra tap has to come directly after this swipe and before the others.
        std::vector<MatchAction> rest{Swipe()};
        if (type == BT::KBoostMultiball) rest.push_back(Tap());  // the split
        // i % 5 - 2 runs through -2, -1, 0, 1, 2, so the kicks vary between -0.04 and 0.04 in
        // steps of 0.02 and then repeat.
        for (int i = 0; i < 12; ++i) rest.push_back(Swipe(0.02f * static_cast<float>(i % 5 - 2)));
        rest.push_back(Press("close"));  // no extra balls
        // The result is not checked here; the state of the match afterwards is what counts.
        s.match.Play(MatchScript{rest});
        EXPECT_TRUE(s.match.over());
        EXPECT_EQ(s.match.Report().ballsLeft, 0) << "every ball was played";
        EXPECT_EQ(TutorialController::Running(), nullptr);
        // A completed lesson closes its log with "end", while one cut short by a kick closes it
        // with "skipped".
        EXPECT_EQ(s.phase().log.back(), "end");
        EXPECT_TRUE(UIManager::instance()->pauseButton->gameObject().activeSelf());
    }
}

TEST(BoostLesson, FreezeSlidesTheTargetHighUntilUsedThenTargetAndWallStandFrozen) {
    // This level does not introduce the freeze, so the test gives the player the count that a
    // claim would have left.
    Lesson s(TARGETS_AND_WALL_LEVEL, {{BT::KBoostFreeze, BoostEngine::UNLOCK_STOCK - 1}});
    // Raises by hand the event that announces an introduced boost, so the lesson runs on a level
    // without the claim dialog.
    BoostIntroDialog::OnBoostIntroduced.Invoke(BT::KBoostFreeze);
    s.engine->RunFrames(2);
    ASSERT_NE(s.target(), nullptr);
    // Sideways at 0.8 a second, at 2.9, while the start dialog is up (clear of the rectangle's ends).
    const Vec3 from = s.targetAt();
    s.engine->RunFrames(15);
    const Vec3 to = s.targetAt();
    // Fifteen frames are a quarter of a second, so the target should have moved 0.8 / 4 = 0.2. The
    // absolute value is taken because it may be sliding either way.
    EXPECT_NEAR(std::abs(to.x - from.x), 0.8f * 15.0f / 60.0f, 0.01f);
    EXPECT_FLOAT_EQ(to.y, 2.9f);
    EXPECT_FLOAT_EQ(from.y, 2.9f);

    ASSERT_TRUE(s.Play({Press("play")}));
    ASSERT_EQ(IBoostLesson::CurrentState(), State::WaitingForTap);
    ASSERT_TRUE(s.Play({Tap()}));
    EXPECT_TRUE(s.target()->frozen);
    const auto walls = s.engine->scene().FindGameObjectsWithTag("wall");
    // With no walls the loop below would pass without having checked anything.
    ASSERT_FALSE(walls.empty());
    for (GameObject* w : walls) EXPECT_TRUE(w->GetComponent<HumanWallScript>()->frozen);
    const Vec3 frozenAt = s.targetAt();
    // A second at the speed measured above would carry a moving target 0.8 along, far more than
    // the exact comparison below lets through.
    s.engine->RunFrames(60);
    EXPECT_EQ(s.targetAt(), frozenAt);
}

TEST(BoostLesson, StopWindBlowsThreeAndPutsTheTargetOutLeft) {
    {
        SCOPED_TRACE("its own level");
        Lesson s(STOP_WIND_LEVEL);
        s.ClaimAndPlayUntilTheTap();
        WindController* wind = s.engine->scene().FindObjectOfType<WindController>();
        // The level itself is calm, as the skipping test further down shows with a wind of 0, so
        // this 3 is the lesson's doing.
        EXPECT_FLOAT_EQ(wind->wind.x, 3.0f);
    }
    {
        SCOPED_TRACE("a level with a target");
        // Freeze already owned: no introduction of its own here.
        Lesson s(FREEZE_LEVEL, {{BT::KBoostFreeze, 0}, {BT::KBoostStopWind, BoostEngine::UNLOCK_STOCK - 1}});
        BoostIntroDialog::OnBoostIntroduced.Invoke(BT::KBoostStopWind);
        ASSERT_TRUE(s.Play({Press("play")}));
        ASSERT_EQ(IBoostLesson::CurrentState(), State::WaitingForTap);
        const Vec3 at = s.targetAt();
        EXPECT_FLOAT_EQ(at.x, -1.4f);
        EXPECT_FLOAT_EQ(at.y, 1.7f);
    }
}

TEST(BoostLesson, TheMultiballFlightStaysPausedWithTheTapFingerUntilTheSplittingTap) {
    Lesson s(MULTIBALL_LEVEL);
    s.ClaimAndPlayUntilTheTap();
    // The tap uses the boost and the swipe kicks. The script ends there, so nothing answers the
    // second stop and the flight stays paused.
    ASSERT_TRUE(s.Play({Tap(), Swipe()}));
    ASSERT_EQ(IBoostLesson::CurrentState(), State::WaitingForSplit);
    const Vec3 ballAt = s.ball()->transform().position();
    // Long enough to show that the pause has no time limit: neither the state, the time scale nor
    // the ball may change.
    s.engine->RunFrames(300);
    EXPECT_EQ(IBoostLesson::CurrentState(), State::WaitingForSplit);
    EXPECT_EQ(s.timeScale(), 0.0f);
    EXPECT_EQ(s.ball()->transform().position(), ballAt) << "the flight stands still";
    TutorialLoadPointer* finger = s.phase().finger.Get();
    EXPECT_TRUE(finger->gameObject().activeSelf());
    EXPECT_EQ(finger->state, TutorialBoostPhase::TAP_GESTURE);

    ASSERT_TRUE(s.Play({Tap()}));
    EXPECT_EQ(s.timeScale(), 1.0f);
    EXPECT_EQ(s.phase().log.back(), "end");
    // The last entry alone would not show that the split step was played, so the whole log is
    // searched for it.
    const auto& log = s.phase().log;
    EXPECT_NE(std::find(log.begin(), log.end(), "split tap"), log.end());
}

TEST(BoostLesson, ThePauseDialogsResumeLeavesTheLessonHoldingTheGame) {
    Lesson s(POWER_SHOT_LEVEL);
    s.ClaimAndPlayUntilTheTap();
    // Press and release each get a frame of their own, so the second call arrives as a new key
    // press and not as one long hold.
    auto backKey = [&] {
        s.engine->input().FeedKey(KeyCode::Escape, true);
        s.engine->RunFrames(1);
        s.engine->input().FeedKey(KeyCode::Escape, false);
        s.engine->RunFrames(1);
    };
    backKey();
    ASSERT_TRUE(UIManager::instance()->isPaused());
    backKey();
    ASSERT_FALSE(UIManager::instance()->isPaused());
    s.engine->RunFrames(30);
    // The pause and the lesson both stop the game. Closing the dialog must not set time running
    // while the lesson still waits; the 30 frames before this would reveal a late restart too.
    EXPECT_EQ(s.timeScale(), 0.0f);
    EXPECT_EQ(IBoostLesson::CurrentState(), State::WaitingForTap);
    ASSERT_TRUE(s.Play({Tap()}));
    EXPECT_EQ(s.timeScale(), 1.0f);
}

TEST(BoostLesson, AScriptThatKicksFirstSkipsItWithTheBoostKeptAndTheLevelUnchanged) {
    struct Case {
        const char* what;
        std::vector<MatchAction> actions;
        std::vector<std::string> log;  // the lesson's own record
    };
    // Both logs are empty because a kick is already next in the script, so the lesson never
    // begins. That differs from the cases below, where it has begun and records "skipped".
    const Case cases[] = {
        {"a kick right after the claim", {Press("claim"), Press("play"), Swipe()}, {}},
        {"the first swipe claims and kicks", {Swipe()}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lesson s(STOP_WIND_LEVEL);
        ASSERT_TRUE(s.Play(c.actions));
        EXPECT_EQ(s.phase().log, c.log);
        // The claim still counts when the lesson is passed over, and none of the stock is spent.
        EXPECT_EQ(GameData::GetBoosts(BT::KBoostStopWind), BoostEngine::UNLOCK_STOCK - 1);
        EXPECT_FLOAT_EQ(s.engine->scene().FindObjectOfType<WindController>()->wind.x, 0.0f) << "the level's own calm";
        EXPECT_EQ(s.match.Report().kicks.size(), 1u);
    }
    // Here the lesson is already holding the game when the kick comes, so it has to undo what it
    // set: the stopped time, the running tutorial and, for the stop wind, the wind of 3.
    for (auto [type, level] : {std::pair{BT::KBoostPowerShot, POWER_SHOT_LEVEL}, std::pair{BT::KBoostStopWind, STOP_WIND_LEVEL}}) {
        SCOPED_TRACE(std::string("a kick while the lesson waits for its tap: ") + std::string(BoostTypeName(type)));
        Lesson s(level);
        s.ClaimAndPlayUntilTheTap();
        ASSERT_TRUE(s.Play({Swipe()}));
        EXPECT_EQ(s.phase().log.back(), "skipped");
        EXPECT_EQ(GameData::GetBoosts(type), BoostEngine::UNLOCK_STOCK - 1);
        EXPECT_EQ(s.timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(s.engine->scene().FindObjectOfType<WindController>()->wind.x, 0.0f) << "the lesson's wind is gone";
        EXPECT_EQ(s.match.Report().kicks.size(), 1u);
        EXPECT_EQ(TutorialController::Running(), nullptr);
    }
}

TEST(BoostLesson, NeitherTheIntroductionNorTheLessonComesBackOnAReplay) {
    Lesson s(FREEZE_LEVEL);
    s.ClaimAndPlayUntilTheTap();
    // The tap spends one boost, so the replay starts from UNLOCK_STOCK - 2.
    ASSERT_TRUE(s.Play({Tap(), Swipe()}));
    const LevelRequest again{FREEZE_LEVEL};
    ASSERT_TRUE(s.engine->LoadSceneNow(again.SceneName(), again));
    // The reloaded scene gets a player of its own, while the prefs stay the same. That carries the
    // claim over to the replay.
    ScriptedMatch replay(*s.engine);
    ASSERT_TRUE(replay.Begin());
    EXPECT_FALSE(UIManager::instance()->boostIntroShown);
    // Had the lesson come back, this tap would have used a boost, which the count at the end would
    // show.
    ASSERT_TRUE(replay.Play(MatchScript{{Press("play"), Tap()}})) << replay.error();
    EXPECT_EQ(IBoostLesson::CurrentState(), State::None);
    EXPECT_TRUE(s.engine->scene().FindObjectOfType<TutorialBoostPhase>(true)->log.empty());
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostFreeze), BoostEngine::UNLOCK_STOCK - 2) << "the replay spent nothing";
}

}  // namespace
}  // namespace velmora::test
