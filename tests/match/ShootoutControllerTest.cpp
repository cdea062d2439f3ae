// The turn cycle in time: match start, run-up, flight waits, poses, taps, endless spots,
// and the kick handed to the ball.
#include <gtest/gtest.h>

#include "MatchFixtures.h"
#include "MatchSceneFixture.h"
#include "engine/PrefsStore.h"
#include "game/kick/MultiBallController.h"
#include "game/kick/TouchController.h"
#include "game/match/CameraFollowBall.h"
#include "game/match/CameraManager.h"
#include "game/match/InputModeController.h"
#include "game/match/PlayerScript.h"
#include "game/match/ShootPositionController.h"
#include "game/tutorial/TutorialController.h"

namespace velmora {
namespace {

using test::Counter;
using test::MatchScene;

// Plays whole matches on a headless engine, with simulated swipes and taps, and checks the turn
// states, timings, events and ball counts that result. A typical case builds a MatchScene from a
// level config, calls Start, then either plays a full turn with KickAndWait or calls SwipeEnd and
// runs until IsShooting to stop in mid-flight. Counters and subscriptions hear only what is raised
// while they exist, so each is created before the step it measures. GetTouchState tells which
// input is accepted at the moment, and GetAIState whose turn it is, with -1 once the match is
// over.
constexpr float FRAME = Engine::HEADLESS_FRAME_TIME;

// Builds the base level for these tests, with no goalie to interfere with a kick. Cases that need
// a ball count, a game type or a sideways offset set it on the returned config before building the
// scene, because the scene is built from it.
LevelConfig Spot(float z, float yaw = 0.0f) {
    LevelConfig cfg;
    cfg.shootPosition = Vec3(0.0f, 0.0f, z);
    cfg.shootRotationY = yaw;
    cfg.enableGoalie = false;
    return cfg;
}

TEST(TurnCycle, FirstTurnStartsOneAndAHalfSecondsAfterPlay) {
    MatchScene m(Spot(20.0f));
    EXPECT_TRUE(m.ui->startDialogShown);
    Counter gameStart(ShootoutController::OnStartGameEvent);
    Counter turnStart(ShootoutController::OnStartTurn);
    // Read before Start, which itself runs the engine until the match takes its first kick, so the
    // difference is the whole wait after the press.
    double pressed = m.now();
    ASSERT_TRUE(m.Start());
    EXPECT_NEAR(m.now() - pressed, 1.5, 2 * FRAME);
    EXPECT_FALSE(m.ui->startDialogShown);
    EXPECT_EQ(gameStart.count, 1);
    EXPECT_EQ(turnStart.count, 0) << "the first turn start is not announced";
    // KickAndWait runs on into the following turn, so the one announcement counted next belongs to
    // turn two.
    ASSERT_TRUE(m.KickAndWait());
    EXPECT_EQ(turnStart.count, 1);
    EXPECT_EQ(gameStart.count, 1);
}

TEST(TurnCycle, FlightWaitDependsOnTheSpotAndADuckHit) {
    struct Case {
        float z;
        float extra;  // additional delay asked for during the flight
        double expected;
    };
    // The first two rows fix the limit: a spot at 25 waits 4 s and one at 24 waits 3 s. The third
    // shows that a requested delay is added on top, 3 + 1 = 4 s for a near spot.
    for (Case c : {Case{25.0f, 0.0f, 4.0}, Case{24.0f, 0.0f, 3.0}, Case{20.0f, 1.0f, 4.0}}) {
        MatchScene m(Spot(c.z));
        ASSERT_TRUE(m.Start());
        double kicked = -1, ended = -1;
        // The event is raised when the run-up begins, while the flight wait counts from 0.4 s
        // later. For the spot at 24, an event at time t should therefore give a turn end at about
        // t + 3.4.
        Subscription a = ShootoutController::OnStartKick.Subscribe([&](float, float) { kicked = m.now() + 0.4; });
        Subscription b = ShootoutController::OnEndTurn.Subscribe([&] { ended = m.now(); });
        m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, m.shot->kickPower());
        m.engine.RunUntil([&] { return m.shot->IsShooting(); }, 2.0f);
        // Asked for only once the ball is flying, so a flight wait that is already under way has
        // to take it into account.
        if (c.extra > 0) m.shot->SetAdditionalWaitEndTurnDelay(c.extra);
        m.engine.RunUntil([&] { return ended >= 0; }, 10.0f);
        EXPECT_NEAR(ended - kicked, c.expected, 3 * FRAME) << "spot z " << c.z << " extra " << c.extra;
    }
}

TEST(TurnCycle, ASecondSwipeDuringTheRunUpOrFlightIsIgnored) {
    MatchScene m(Spot(20.0f));
    ASSERT_TRUE(m.Start());
    Counter kicks(ShootoutController::OnEndTurn);
    m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, m.shot->kickPower());
    // The first swipe goes straight and the later ones sideways, so a wrongly accepted swipe would
    // show up as sideways velocity.
    m.shot->SwipeEnd(0.5f, 0.3f, 0.0f, m.shot->kickPower());  // in the run-up
    m.engine.RunUntil([&] { return m.shot->IsShooting(); }, 2.0f);
    EXPECT_NEAR(m.body()->velocity().x, 0.0f, 1e-3f) << "the run-up's second swipe did not kick";
    m.shot->SwipeEnd(-0.5f, 0.3f, 0.0f, m.shot->kickPower());  // in flight
    // 0.6 s is longer than the 0.4 s run-up, so a wrongly accepted swipe would have kicked by now,
    // yet it stays well inside the 3 s flight wait of this spot.
    m.engine.RunFrames(static_cast<int>(0.6f / FRAME));
    EXPECT_NEAR(m.body()->velocity().x, 0.0f, 1e-3f) << "nor did the one in flight";
    m.engine.RunUntil([&] { return m.shot->GetTouchState() == TouchState::DetectSwipes; }, 10.0f);
    // Counts turn ends, not swipes: three swipes may use up one ball only, which takes the default
    // ten balls down to nine.
    EXPECT_EQ(kicks.count, 1);
    EXPECT_EQ(m.rules->player().ballsLeft, 9);
}

TEST(TurnCycle, KickImpulseFollowsTheSwipeAndTheSpotsYaw) {
    MatchScene m(Spot(20.0f, 20.0f));
    ASSERT_TRUE(m.Start());
    m.shot->SwipeEnd(0.1f, 0.2f, 0.5f, m.shot->kickPower());
    m.engine.RunUntil([&] { return m.shot->IsShooting(); }, 2.0f);
    // The swipe's height is raised by 1.2, so 0.2 becomes 0.24, and forward is -z. The direction
    // is turned by the spot's yaw, then scaled to a length of 21. Turning about the vertical
    // leaves the height alone: 0.24 / 1.033 * 21 gives an upward part of about 4.88 at any yaw.
    Vec3 expected = glm::normalize(RotateYaw(Vec3(0.1f, 0.24f, -1.0f), 20.0f)) * 21.0f;
    Vec3 got = m.Momentum();
    EXPECT_NEAR(got.x, expected.x, 1e-3f);
    EXPECT_NEAR(got.y, expected.y, 1e-3f);
    EXPECT_NEAR(got.z, expected.z, 1e-3f);
    EXPECT_NEAR(glm::length(got), 21.0f, 1e-3f);
    // A visible spin about the vertical axis, and the curl switched on.
    Vec3 w = m.body()->angularVelocity();
    EXPECT_LT(w.y, 0.0f);
    EXPECT_NEAR(w.x, 0.0f, 1e-4f);
    EXPECT_NEAR(w.z, 0.0f, 1e-4f);
    // The third swipe argument is the curl. It scales the sideways spin force, and a positive curl
    // turns the ball with a negative y rate.
    EXPECT_EQ(m.curl()->spinForce, Vec3(0.5f * SpinController::SPIN_FORCE, 0.0f, 0.0f));
    EXPECT_TRUE(m.curl()->spinEnabled);
}

TEST(TurnCycle, PowerShotKicksHarderAndFlatter) {
    MatchScene m(Spot(20.0f));
    ASSERT_TRUE(m.Start());
    m.boosts()->StartBoost(BoostType::KBoostPowerShot, 2);
    float height = 0.0f;
    Subscription s = ShootoutController::OnStartKick.Subscribe([&](float, float h) { height = h; });
    m.shot->SwipeEnd(0.0f, 0.25f, 0.0f, m.shot->kickPower());
    m.engine.RunUntil([&] { return m.shot->IsShooting(); }, 2.0f);
    // The event carries the height after the boost has lowered it: 0.25 * 0.72 = 0.18. The
    // momentum of 33.6 is 1.6 times the 21 of an ordinary kick.
    EXPECT_NEAR(height, 0.25f * 0.72f, 1e-5f);
    EXPECT_NEAR(glm::length(m.Momentum()), 33.6f, 1e-3f);
}

TEST(TurnCycle, ATapDuringAPoseStartsTheNextTurnAtOnce) {
    // Declared before the scene so that the store outlives it. The match writes the tip key here,
    // and the test reads it back from the same store.
    PrefsStore store;
    ScopedPrefs prefs(store);
    MatchScene m(Spot(20.0f));
    ASSERT_TRUE(m.Start());
    Counter turnStarts(ShootoutController::OnStartTurn);
    // Asks for a pose at the next turn end only. The match clears the flag when it uses it, which
    // is checked below.
    m.ui->runPoseFaceNext = true;
    m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, m.shot->kickPower());
    ASSERT_TRUE(m.engine.RunUntil([&] { return m.shot->GetTouchState() == TouchState::DetectTouches; }, 10.0f));
    EXPECT_TRUE(m.ui->lastPosePhase);
    EXPECT_FALSE(m.ui->runPoseFaceNext);
    m.engine.RunFrames(30);
    m.shot->Touched(Vec2(500.0f, 500.0f));
    EXPECT_EQ(m.shot->GetTouchState(), TouchState::DetectSwipes);
    // The tap has started the turn itself. If the pose's own wait started it again later, this
    // count would reach 2.
    EXPECT_EQ(turnStarts.count, 1);
    EXPECT_TRUE(m.ui->skipTipDisabled);
    EXPECT_EQ(store.GetInt(UIManager::KEY_TIP_SKIP), 1) << "the tip is retired on this device";
    // The pose's own start routine stands down when its wait ends.
    m.engine.RunFrames(static_cast<int>(3.5f / FRAME));
    EXPECT_EQ(turnStarts.count, 1);
    EXPECT_EQ(m.shot->GetTouchState(), TouchState::DetectSwipes);
}

TEST(TurnCycle, WithTheMultiballATapInFlightSplitsTheBallAndDoesNotStartATurn) {
    MatchScene m(Spot(20.0f));
    ASSERT_TRUE(m.Start());
    m.boosts()->StartBoost(BoostType::KBoostMultiball, 2);
    m.ball()->EnableMultiball(true, false);
    Counter turnStarts(ShootoutController::OnStartTurn);
    m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, m.shot->kickPower());
    m.engine.RunUntil([&] { return m.shot->IsShooting(); }, 2.0f);
    EXPECT_EQ(m.shot->GetTouchState(), TouchState::DetectTouches) << "taps count during the flight";
    auto* split = m.ball()->GetComponent<MultiBallController>();
    m.shot->Touched(Vec2(540.0f, 900.0f));
    EXPECT_TRUE(split->isConsumed());
    EXPECT_TRUE(m.shot->IsShooting());
    // Counted after the first tap has split the ball, so the second tap must leave this number as
    // it is.
    size_t balls = m.engine.scene().FindGameObjectsWithTag("ball").size();
    m.shot->Touched(Vec2(540.0f, 900.0f));
    m.engine.RunFrames(2);
    EXPECT_EQ(m.engine.scene().FindGameObjectsWithTag("ball").size(), balls) << "a second tap splits nothing";
    // The same Touched call skips a pose in the test above. During a flight it goes to the ball
    // instead and must not cut the turn short.
    EXPECT_EQ(turnStarts.count, 0);
    EXPECT_TRUE(m.shot->IsShooting());
}

TEST(TurnCycle, AMissWithoutPoseMovesOnAtOnceAndTheLastBallEndsTheMatch) {
    LevelConfig cfg = Spot(20.0f);
    cfg.balls = 2;
    MatchScene m(cfg);
    ASSERT_TRUE(m.Start());
    ASSERT_TRUE(m.KickAndWait());
    EXPECT_FALSE(m.ui->lastPosePhase);
    EXPECT_EQ(m.rules->player().ballsLeft, 1);
    ASSERT_TRUE(m.KickAndWait());
    EXPECT_EQ(m.shot->GetAIState(), -1);
    EXPECT_TRUE(m.ui->lastPosePhase) << "the match ends with a pose";
    EXPECT_FALSE(m.ui->afterMatchShown);
    // The end pose comes between the last kick and the after-match screen, so the screen is still
    // hidden right after the kick and is up 3.1 s later.
    m.engine.RunFrames(static_cast<int>(3.1f / FRAME));
    EXPECT_TRUE(m.ui->afterMatchShown);
    EXPECT_EQ(m.shot->GetTouchState(), TouchState::IgnoreAllTouches);
}

// Extra balls after the match was found over: the ball pops back up and turns go on.
TEST(TurnCycle, AContinueBringsTheBallBackAndTheMatchGoesOn) {
    LevelConfig cfg = Spot(20.0f);
    cfg.balls = 1;
    MatchScene m(cfg);
    ASSERT_TRUE(m.Start());
    ASSERT_TRUE(m.KickAndWait());
    ASSERT_EQ(m.shot->GetAIState(), -1);
    m.engine.RunFrames(static_cast<int>(3.1f / FRAME));

    Counter turnStarts(ShootoutController::OnStartTurn);
    // The balls are added before the event is raised, so the match has something left to play when
    // it resumes.
    m.rules->player().ballsLeft += 2;
    GameEngineScript::OnContinueGame.Invoke();
    EXPECT_EQ(m.shot->GetAIState(), 0) << "the match is on again";
    EXPECT_EQ(m.shot->GetTouchState(), TouchState::DetectTouches) << "a tap may start the turn at once";
    // The ball is shrunk to nothing at once and grows back later. Swipes are accepted again within
    // 0.75 s, and the ball's size is checked a second after that.
    EXPECT_EQ(m.ball()->transform().localScale, Vec3(0.0f));
    m.engine.RunFrames(static_cast<int>(0.75f / FRAME));
    EXPECT_EQ(turnStarts.count, 1);
    EXPECT_EQ(m.shot->GetTouchState(), TouchState::DetectSwipes);
    m.engine.RunFrames(static_cast<int>(1.0f / FRAME));
    EXPECT_GT(m.ball()->transform().localScale.x, 0.0f) << "popped up again";

    ASSERT_TRUE(m.KickAndWait());
    EXPECT_NE(m.shot->GetAIState(), -1);
    ASSERT_TRUE(m.KickAndWait());
    EXPECT_EQ(m.shot->GetAIState(), -1) << "over again once the extra balls are used";
    // One ball from the level and two extra ones: shots from before the continue stay in the
    // count.
    EXPECT_EQ(m.rules->player().ballsShot, 3);
}

TEST(TurnCycle, ATargetOutBeforeTheKickEndsTheTurnWithAPoseAndAfterItChangesNothing) {
    MatchScene m(Spot(20.0f));
    ASSERT_TRUE(m.Start());
    Counter ends(ShootoutController::OnEndTurn);
    m.rules->SendTargetOutEvent();
    m.engine.RunFrames(2);
    EXPECT_EQ(ends.count, 1);
    // The target going out costs a ball although nothing was kicked, because the turn has ended.
    EXPECT_EQ(m.rules->player().ballsLeft, 9);
    EXPECT_TRUE(m.ui->lastPosePhase);

    ASSERT_TRUE(m.WaitForSwipes());
    m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, m.shot->kickPower());
    m.engine.RunUntil([&] { return m.shot->IsShooting(); }, 2.0f);
    m.rules->SendTargetOutEvent();
    m.engine.RunFrames(2);
    EXPECT_EQ(ends.count, 1) << "the flight decides this turn";

    // Nor during the run-up: the kick is coming, and one ball is one turn end.
    ASSERT_TRUE(m.WaitForSwipes());
    m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, m.shot->kickPower());
    m.rules->SendTargetOutEvent();
    ASSERT_TRUE(m.WaitForSwipes());
    // Longer than the 3 s flight wait, so a second, late turn end for the same ball would be
    // caught.
    m.engine.RunFrames(static_cast<int>(4.0f / FRAME));
    // One end from the target before the kick, one from the flight and one from the kick whose
    // run-up was interrupted. Three ends take ten balls down to seven.
    EXPECT_EQ(ends.count, 3);
    EXPECT_EQ(m.rules->player().ballsLeft, 7);
}

// A coach hears the turn cycle in order and can close itself at a turn start, in which
// case that turn does not start: no swipes, no turn timer.
TEST(Coaching, ACoachFollowsTheTurnsAndClosingAtATurnStartHoldsThatTurn) {
    MatchScene m(Spot(20.0f));
    std::vector<std::string> heard;
    bool closeNow = false;
    // The handler answers through its reference argument: setting it to true closes the coach and
    // holds the turn that is about to start.
    Subscription starts = ShootoutController::OnCoachStartTurn().Subscribe([&](bool& over) {
        heard.push_back("start");
        over = closeNow;
    });
    Subscription swipes = ShootoutController::OnCoachSwipe().Subscribe([&] { heard.push_back("swipe"); });
    Subscription taps = ShootoutController::OnCoachTap().Subscribe([&] { heard.push_back("tap"); });
    Subscription ends = ShootoutController::OnCoachEndTurn().Subscribe([&] { heard.push_back("end"); });

    ASSERT_TRUE(m.Start());
    ASSERT_TRUE(m.KickAndWait());
    // The coach hears the very first turn start, unlike OnStartTurn, which stays silent for it.
    // The closing "start" is the next turn, which KickAndWait has already reached.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "swipe", "end", "start"}));

    closeNow = true;
    // Without a pose the next turn would start by itself, and there would be no tap for the coach
    // to hear.
    m.ui->runPoseFaceNext = true;
    m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, m.shot->kickPower());
    ASSERT_TRUE(m.engine.RunUntil([&] { return m.shot->GetTouchState() == TouchState::DetectTouches; }, 10.0f));
    m.shot->Touched(Vec2(500.0f, 500.0f));  // skips the pose: the next turn starts at once
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "swipe", "end", "start", "swipe", "end", "tap", "start"}));
    m.engine.RunFrames(static_cast<int>(2.0f / FRAME));
    EXPECT_EQ(m.shot->GetTouchState(), TouchState::IgnoreAllTouches) << "the held turn takes no swipe";
    EXPECT_FALSE(m.rules->timer().isTimerOn);
}

// The scene's tutorial follows the turns only once it is armed, and not after it finished.
TEST(Coaching, TheTutorialCountsTurnEndsOnlyWhileItRuns) {
    MatchScene m(Spot(20.0f));
    TutorialController* tut = nullptr;
    {
        Scene::BuildScope scope(m.engine.scene());
        GameObject* host = m.engine.scene().CreateObject("Tutorial");
        host->tag = "tutorial";
        tut = host->AddComponent<TutorialController>();
        tut->SetEnabled(false);  // a level scene's tutorial waits to be run
    }
    ASSERT_TRUE(m.Start());
    ASSERT_TRUE(m.KickAndWait());
    // A turn has ended, but the component is still disabled and must not have counted it.
    EXPECT_EQ(tut->stepCounter, 0);
    EXPECT_EQ(TutorialController::Running(), nullptr);

    TutorialController::RunTutorial(TutorialController::Phase::BoostIntro, BoostType::KBoostFreeze);
    EXPECT_EQ(tut->phaseToRun, TutorialController::Phase::BoostIntro);
    EXPECT_EQ(tut->boostType, BoostType::KBoostFreeze);
    // The phase and boost are stored at once, while the tutorial is checked as running only after
    // a frame has passed.
    m.engine.RunFrames(1);
    EXPECT_EQ(TutorialController::Running(), tut);
    ASSERT_TRUE(m.KickAndWait());
    ASSERT_TRUE(m.KickAndWait());
    // Only the two turns since it was armed count. The one played before is not made up for.
    EXPECT_EQ(tut->stepCounter, 2);

    TutorialController::TutorialFinished();
    EXPECT_EQ(TutorialController::Running(), nullptr);
    EXPECT_FALSE(tut->gameObject().activeSelf());
    ASSERT_TRUE(m.KickAndWait());
    EXPECT_EQ(tut->stepCounter, 2);
}

TEST(TwoPlayerTurns, TheOpponentsTurnsBlockSwipesAndKickTheirOwnBall) {
    LevelConfig cfg = Spot(20.0f);
    cfg.balls = 4;  // two each
    MatchScene m(cfg, /*twoPlayers=*/true);
    PlayerController* pc = PlayerController::instance();
    ASSERT_TRUE(pc->ball2 && pc->playerModel2) << "the opponent gets a kicker and ball of their own";
    ASSERT_TRUE(m.Start());
    m.engine.RunFrames(2);
    auto* inputMode = m.central->GetComponent<InputModeController>();
    EXPECT_TRUE(inputMode->enabled()) << "on a second after the match start";

    // Expected state per turn. aiState is 0 for the local player and 1 for the opponent, while
    // playerId counts from 1, unlike the index GetPlayer takes below.
    struct Turn {
        int aiState;
        bool swipesAllowed;
        int playerId;
    };
    const Turn turns[] = {{0, true, 1}, {1, false, 2}, {0, true, 1}, {1, false, 2}};
    for (size_t i = 0; i < std::size(turns); ++i) {
        const Turn& t = turns[i];
        EXPECT_EQ(m.shot->GetAIState(), t.aiState) << "turn " << i;
        // The touch state is DetectSwipes on the opponent's turns too, so touchEnabled is what
        // keeps the local player's finger out.
        EXPECT_EQ(TouchController::touchEnabled, t.swipesAllowed) << "turn " << i;
        EXPECT_EQ(m.ball(), pc->GetBall(t.playerId)) << "turn " << i;
        EXPECT_TRUE(m.ball()->gameObject().activeInHierarchy());
        // 3 - id gives the other player: 1 becomes 2 and 2 becomes 1. Only the ball of the player
        // whose turn it is may be active.
        EXPECT_FALSE(pc->GetBall(3 - t.playerId)->gameObject().activeInHierarchy());
        // The replayed opponent kicks through the same entry as a swipe, and the view
        // follows the ball that was kicked.
        m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, m.shot->kickPower());
        ASSERT_TRUE(m.engine.RunUntil([&] { return m.shot->IsShooting(); }, 2.0f)) << "turn " << i;
        auto* follow = m.shot->cameraManager->followScript.Get();
        EXPECT_TRUE(follow->enabled()) << "turn " << i;
        EXPECT_EQ(follow->target.Get(), &m.ball()->gameObject()) << "turn " << i;
        // The last turn never gets back to DetectSwipes, so the end of the match has to stop this
        // wait as well.
        ASSERT_TRUE(m.engine.RunUntil(
            [&] { return m.shot->GetTouchState() == TouchState::DetectSwipes || m.shot->GetAIState() == -1; }, 20.0f))
            << "turn " << i;
    }
    EXPECT_EQ(m.shot->GetAIState(), -1) << "over after both kicked all their balls";
    EXPECT_EQ(m.rules->GetPlayer(0).ballsShot, 2);
    EXPECT_EQ(m.rules->GetPlayer(1).ballsShot, 2);
    m.engine.RunFrames(2);
    // The match ended on an opponent's turn, which had touches blocked. They must be back on
    // afterwards.
    EXPECT_TRUE(TouchController::touchEnabled);
}

TEST(Endless, SpotsWalkTheGridAndTheRoundEndsWithAPose) {
    LevelConfig cfg = Spot(20.0f);
    cfg.gameType = LevelConfig::GameType::EndlessMode;
    MatchScene m(cfg);
    ShootPositionController* grid = m.spot()->GetComponent<ShootPositionController>();
    ASSERT_TRUE(m.Start());
    // Every kick scores so the run goes on.
    Subscription s = ShootoutController::OnStartKick.Subscribe([&](float, float) { m.rules->AddGoal(1); });

    // dz is added to the configured z of 20, so kick 32 is expected at z 35. The yaw in each row
    // is three times its x, as in 8 and 24.
    struct Expect {
        int kick;  // spot of this kick (0-based)
        float x, yaw, dz;
    };
    // The first kick is from the spot as placed; kick k of the round from grid position k.
    const Expect expects[] = {{0, 0.0f, 0.0f, 0.0f}, {1, -3.0f, -9.0f, 0.0f}, {2, 3.0f, 9.0f, 0.0f},
                              {4, -3.5f, -10.5f, 1.5f}, {32, 8.0f, 24.0f, 15.0f}, {33, 0.0f, 0.0f, 0.0f}};
    size_t next = 0;
    // Every kick is played, but only the listed ones have their spot checked. The loop ends after
    // kick 33, once the last row has been used.
    for (int kick = 0; kick <= 34 && next < std::size(expects); ++kick) {
        if (kick == expects[next].kick) {
            const Expect& e = expects[next++];
            Vec3 p = m.spot()->transform().position();
            EXPECT_NEAR(p.x, e.x, 1e-4f) << "kick " << kick;
            EXPECT_NEAR(p.z, 20.0f + e.dz, 1e-4f) << "kick " << kick;
            // DeltaAngle brings the yaw into a signed range, so a turn to the left compares as -9
            // and not as 351.
            EXPECT_NEAR(DeltaAngle(0.0f, Yaw(m.spot()->transform().rotation())), e.yaw, 1e-3f) << "kick " << kick;
        }
        // Kicks count from 0, so 32 is the 33rd and last spot. Kick 33 is back at the first
        // position, in round 1.
        bool roundEnds = kick == 32;
        ASSERT_TRUE(m.KickAndWait()) << "kick " << kick;
        if (roundEnds) {
            EXPECT_TRUE(m.ui->lastPosePhase) << "the 33rd spot of a round ends with a pose";
        } else {
            EXPECT_FALSE(m.ui->lastPosePhase) << "kick " << kick;
        }
    }
    EXPECT_EQ(grid->round(), 1);
}

// The opponent kicks with copies of the kicker and the ball, which stand on the same spot
// as the local player's, whatever the spot's offset and turn.
TEST(TwoPlayers, TheOpponentsKickerAndBallStandOnTheSameSpot) {
    // An offset and a turn together, since a copy placed without its parent's transform could
    // still match on a centred, unturned spot.
    LevelConfig cfg = Spot(24.0f, 12.0f);
    cfg.shootPosition.x = 3.0f;
    MatchScene m(cfg, /*twoPlayers=*/true);
    PlayerController* players = PlayerController::instance();
    ASSERT_TRUE(players->ball2 && players->playerModel2);
    auto near = [](const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-3f; };
    EXPECT_TRUE(near(players->ball2->transform().position(), players->ball->transform().position()));
    EXPECT_TRUE(near(players->playerModel2->transform().position(), players->playerModel->transform().position()));
    // Equal positions alone would also pass if both balls stood in the same wrong place, so the
    // local ball is tied to the configured spot as well.
    EXPECT_NEAR(players->ball->transform().position().z, 24.0f, 1.0f);
}

}  // namespace
}  // namespace velmora
