// The crosswind on a level scene: one value per match from the level record's side
// and strength, brought back at every turn start, grown in endless rounds, halved by
// the propellor, silenced by the stop-wind boost, and taken from the opponent.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "game/boosts/BoostEngine.h"
#include "game/kick/BallController.h"
#include "game/match/GameEngineScript.h"
#include "game/match/PlayerController.h"
#include "game/match/ShootPositionController.h"
#include "game/match/ShootoutController.h"
#include "game/multiplayer/MatchRecorder.h"
#include "game/scenes/MatchObjects.h"
#include "game/scenes/Pitch.h"
#include "game/wind/WindController.h"
#include "game/uikit/UiPictures.h"
#include "game/wind/WindMeter.h"

namespace velmora {
namespace {

using Side = LevelConfig::WindDirection;

// With the default windMax of 6, the tests below expect a wind of 3 in size, half the record's
// maximum. Its sign comes from the side: positive for the right-hand sides, negative for the
// left-hand ones.
LevelConfig Level(Side side, float windMax = 6.0f) {
    LevelConfig c;
    c.shootPosition = Vec3(0.0f, 0.0f, 20.0f);
    c.enableGoalie = false;
    c.windMax = windMax;
    c.windDirection = side;
    return c;
}

// The raw pointers are null until Build runs and belong to the engine it made. A test may call
// Build several times, and each call replaces the engine, so anything fetched from the earlier
// scene (a ball, a spot controller, a boost engine) must be fetched again.
class WindTest : public ::testing::Test {
protected:
    static constexpr float DT = Time::FIXED_DELTA_TIME;

    std::optional<Engine> engine;
    GameEngineScript* rules = nullptr;
    ShootoutController* shot = nullptr;
    WindController* wind = nullptr;
    WindMeter* meter = nullptr;
    MatchRecorder* recorder = nullptr;

    // An empty opponentWind means that no recording is supplied, which differs from a recorded
    // wind of 0. The fixed default seed keeps a random side choice the same from run to run.
    struct Setup {
        bool multiplayer;
        std::optional<float> opponentWind;
        bool changeWindAfterShot;
        uint64_t seed;
    };
    static Setup Default() { return Setup{false, std::nullopt, true, 1}; }
    static Setup Seeded(uint64_t seed) { return Setup{false, std::nullopt, true, seed}; }
    static Setup Fixed() { return Setup{false, std::nullopt, false, 1}; }
    static Setup Opponent(bool multiplayer, float wind) { return Setup{multiplayer, wind, true, 1}; }

    // Order matters here. The seed is set before anything that could draw a random side, and the
    // players and the opponent's recorded wind are in place before the wind is built. The one
    // frame at the end lets the new objects start up before a test reads them.
    void Build(const LevelConfig& cfg, Setup s = Default()) {
        engine.reset();
        engine.emplace();
        Random::Seed(s.seed);
        Scene& scene = engine->scene();
        {
            Scene::BuildScope scope(scene);
            BuildPitch(scene);
            recorder = scene.CreateObject("Recorder")->AddComponent<MatchRecorder>();
        }
        MatchObjectsDef def;
        def.record = cfg;
        GameObject* central = BuildMatchObjects(scene, def);
        rules = central->GetComponent<GameEngineScript>();
        shot = central->GetComponent<ShootoutController>();
        if (s.multiplayer) rules->SetupPlayers(true);
        recorder->readingWind = s.opponentWind;
        wind = BuildWind(scene);
        // Set before the first frame and before any turn start, so the first TurnStart of a test
        // already obeys it.
        wind->changeWindAfterShot = s.changeWindAfterShot;
        meter = wind->windMeter.Get();
        engine->RunFrames(1);
    }

    void TurnStart() { ShootoutController::OnStartTurn.Invoke(); }
    // Positive x is the screen's left, so this is expected to be true for a wind of 3 and false
    // for -3.
    bool windLeft() const { return meter->arrowAnimator.Get()->GetBool("windLeft"); }
    // Needs both parts active; a false result says only that at least one of them is off.
    bool meterShown() const { return meter->arrow.Get()->activeSelf() && meter->propellor.Get()->activeSelf(); }
    bool burstShown() const { return meter->particles.Get()->activeSelf(); }

    // Sideways speed the ball picks up in 0.2 s of free flight with the shot under way.
    float Push() {
        BallController* ball = PlayerController::instance()->GetBall();
        // Position and velocity are reset on each call, so several pushes in one test don't add
        // up.
        ball->transform().SetPosition(Vec3(0.0f, 5.0f, 20.0f));
        ball->body()->SetVelocity(Vec3(0.0f));
        // The wind acts only while this flag is up. It is lowered again after the measurement so
        // that later frames of the same test run without a push.
        shot->isShooting = true;
        engine->RunFrames(10, DT);
        shot->isShooting = false;
        return ball->body()->velocity().x;
    }
    // The speed a constant force gives over the ten steps that Push runs: force / mass * time,
    // with time = 10 * DT = 0.2 s. The 10 here and the frame count in Push must change together.
    static float Accel(float force) { return force / BallTuning::MASS * 10 * DT; }
};

// Equal minWind and maxWind are what make it one wind per match: a range of 3 to 3 leaves a turn
// start nothing else to choose.
TEST_F(WindTest, EachSideOfTheLevelRecordGivesOneWindForTheMatch) {
    struct Case {
        Side side;
        float expected;
    };
    for (Case c : {Case{Side::OnlyFromLeft, -3.0f}, Case{Side::OnlyFromRight, 3.0f}, Case{Side::ConstantLeft, -3.0f},
                   Case{Side::ConstantRight, 3.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        Build(Level(c.side));
        EXPECT_EQ(wind->minWind, c.expected);
        EXPECT_EQ(wind->maxWind, c.expected);
        // The checks come before TurnStart, so the first pass sees the wind as built and the next
        // three see it after one, two and three turn starts.
        for (int turn = 0; turn < 4; ++turn) {
            EXPECT_EQ(wind->wind, Vec3(c.expected, 0.0f, 0.0f));
            EXPECT_EQ(meter->shownWind(), 3.0f);
            EXPECT_EQ(windLeft(), c.expected > 0.0f) << "positive wind blows towards the screen's left";
            TurnStart();
        }
    }
}

// The seeds 1 to 12 are fixed, so the run is repeatable; between them they must produce both 3 and
// -3, which is why the set has to end with two entries.
TEST_F(WindTest, UnrestrictedPicksASidePerMatchAndKeepsIt) {
    std::set<float> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Build(Level(Side::Unrestricted), Seeded(seed));
        float first = wind->wind.x;
        ASSERT_TRUE(first == 3.0f || first == -3.0f) << first;
        seen.insert(first);
        for (int turn = 0; turn < 3; ++turn) {
            TurnStart();
            EXPECT_EQ(wind->wind.x, first);
        }
    }
    EXPECT_EQ(seen.size(), 2u) << "twelve matches and always the same side";
}

// With windMax 0 the side makes no difference, so the speeds are compared exactly, without a
// tolerance.
TEST_F(WindTest, LevelWithoutWindIsCalm) {
    Build(Level(Side::Unrestricted, 0.0f));
    EXPECT_EQ(wind->wind, Vec3(0.0f));
    EXPECT_EQ(meter->propellorAnimator.Get()->speed, 0.0f);
    EXPECT_EQ(Push(), 0.0f);
}

// What the player reads on the HUD: the arrow turned the way the ball will drift, and no meter at
// all on a calm level or once the stop-wind boost has blown the wind away.
TEST_F(WindTest, TheMeterOnScreenPointsTheWayTheBallDriftsAndHidesWhenThereIsNoWind) {
    struct Case {
        Side side;
        float windMax;
        bool shown;
        const char* arrow;
    };
    // A wind from the right is +3 and drifts the ball to the screen's left, hence the left arrow.
    // The calm case has an empty arrow name because the picture is compared only when the panel is
    // shown.
    for (Case c : {Case{Side::ConstantRight, 6.0f, true, UiPictures::ICON_ARROW_LEFT},
                   Case{Side::ConstantLeft, 6.0f, true, UiPictures::ICON_ARROW}, Case{Side::Unrestricted, 0.0f, false, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        Build(Level(c.side, c.windMax));
        engine->RunFrames(3, DT);
        ASSERT_NE(meter->panel.Get(), nullptr);
        EXPECT_EQ(meter->panel.Get()->activeInHierarchy(), c.shown);
        if (c.shown) {
            EXPECT_EQ(meter->arrow.Get()->GetComponent<Image>()->sprite, UiPictures::Picture(c.arrow));
        }
        wind->StopWind(true);
        EXPECT_FALSE(meter->panel.Get()->activeInHierarchy());
    }
}

// The match range is 3 to 3, so -8 is clamped up to 3, changing sign as well as size. The meter
// shows the size alone, hence 8 for -8.
TEST_F(WindTest, TurnStartClampsAnyWindBackToTheMatchValue) {
    Build(Level(Side::OnlyFromRight));
    wind->SetWind(-8.0f);  // a tutorial's value
    EXPECT_EQ(meter->shownWind(), 8.0f);
    TurnStart();
    EXPECT_EQ(wind->wind.x, 3.0f);

    Build(Level(Side::OnlyFromRight), Fixed());
    wind->SetWind(-8.0f);
    TurnStart();
    EXPECT_EQ(wind->wind.x, -8.0f) << "without the per-turn change nothing brings it back";
}

TEST_F(WindTest, EndlessRoundsGrowTheWindByHalf) {
    struct Case {
        Side side;
        bool changeWindAfterShot;
        std::vector<float> afterEachRound;
    };
    // Each finished round multiplies by 1.5: 3, 4.5, 6.75, and then 10.125, which is held at 9.5.
    // The negative list runs past that figure, to -10.125 and -15.1875. With the per-turn change
    // on, the wind stays at the match value of 3.
    for (const Case& c : {Case{Side::OnlyFromRight, false, {4.5f, 6.75f, 9.5f, 9.5f}},
                          Case{Side::OnlyFromLeft, false, {-4.5f, -6.75f, -10.125f, -15.1875f}},
                          Case{Side::OnlyFromRight, true, {3.0f, 3.0f}}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        LevelConfig cfg = Level(c.side);
        cfg.gameType = LevelConfig::GameType::EndlessMode;
        Build(cfg, c.changeWindAfterShot ? Default() : Fixed());
        ShootPositionController* spot = shot->shootposController.Get();
        ASSERT_NE(spot, nullptr);
        spot->gridPos = 1;  // mid-round: no growth
        TurnStart();
        EXPECT_EQ(std::abs(wind->wind.x), 3.0f);
        for (float expected : c.afterEachRound) {
            spot->gridPos = -1;  // the spot has just finished a round
            TurnStart();
            EXPECT_FLOAT_EQ(wind->wind.x, expected);
        }
    }
}

TEST_F(WindTest, PropellorHalvesBothThePushAndTheMeter) {
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        Build(Level(Side::ConstantRight));
        rules->player().hasWindPropellor = owned;
        // The flag is changed after the meter was first drawn, so the meter has to be refreshed by
        // hand. Push needs no such call.
        wind->UpdateWindMeter();
        float expected = owned ? 1.5f : 3.0f;
        EXPECT_EQ(meter->shownWind(), expected);
        EXPECT_NEAR(Push(), Accel(expected), 0.02f);
        EXPECT_EQ(wind->wind.x, 3.0f) << "the wind itself is the match's";
    }
}

// The first run doesn't use Push, because Push raises isShooting and this part needs the ball in
// the air without a shot under way.
TEST_F(WindTest, OnlyTheBallInFlightIsPushed) {
    Build(Level(Side::ConstantLeft));
    BallController* ball = PlayerController::instance()->GetBall();
    ball->transform().SetPosition(Vec3(0.0f, 5.0f, 20.0f));
    engine->RunFrames(10, DT);
    EXPECT_EQ(ball->body()->velocity().x, 0.0f) << "no wind before the kick";
    EXPECT_NEAR(Push(), Accel(-3.0f), 0.02f);
    wind->disableWind = true;
    EXPECT_EQ(Push(), 0.0f);
}

TEST_F(WindTest, StopWindSilencesItAndRestartShowsTheOldValue) {
    Build(Level(Side::OnlyFromLeft));
    BoostEngine* boosts = rules->boostEngine();
    boosts->StartBoost(BoostType::KBoostStopWind, 3);
    wind->StopWind(true);
    EXPECT_EQ(meter->shownWind(), 0.0f);
    EXPECT_TRUE(burstShown());
    EXPECT_FALSE(meterShown());
    EXPECT_EQ(Push(), 0.0f);
    // A turn end while the boost still runs: no second burst.
    meter->particles.Get()->SetActive(false);
    // The particles were switched off by hand just above, so a second burst would show up as
    // active again.
    wind->StopWind(false);
    EXPECT_FALSE(burstShown());
    EXPECT_FALSE(meterShown());
    // -5 lies outside the match range of -3 to -3, so a turn start that still clamped would be
    // caught by turning it into -3.
    wind->wind.x = -5.0f;
    TurnStart();
    EXPECT_EQ(wind->wind.x, -5.0f) << "no turn-start change while the wind is stopped";

    boosts->StartBoost(BoostType::KBoostStopWind, 0);
    // The -5 written above is still in place, so the match value is put back by hand before the
    // restart shows it.
    wind->wind.x = -3.0f;
    wind->RestartWind();
    EXPECT_TRUE(meterShown());
    EXPECT_FALSE(burstShown());
    EXPECT_EQ(meter->shownWind(), 3.0f);
    EXPECT_FALSE(windLeft());
    EXPECT_NEAR(Push(), Accel(-3.0f), 0.02f);

    // disableWind outlasts a stop and restart: RestartWind must not bring the meter back while it
    // is set.
    wind->disableWind = true;
    wind->StopWind(false);
    wind->RestartWind();
    EXPECT_FALSE(meterShown()) << "a match without wind stays without";
}

// The opponent's 5 lies outside this match's range of 3 to 3, so the first turn start pulls it
// back to 3.
TEST_F(WindTest, MultiplayerStartsInTheOpponentsWind) {
    Build(Level(Side::OnlyFromRight), Opponent(true, 5.0f));
    EXPECT_EQ(wind->wind.x, 5.0f);
    EXPECT_EQ(recorder->recordedWind, 5.0f) << "the player's own recording keeps the match's wind";
    TurnStart();
    EXPECT_EQ(wind->wind.x, 3.0f) << "from the second turn on the match's own value";

    // The capture has to exist before Build, since the message is logged while the match is being
    // set up. A recorded 0 is still used as the wind; it does not fall back to 3.
    LogCapture log;
    Build(Level(Side::OnlyFromRight), Opponent(true, 0.0f));
    EXPECT_EQ(wind->wind.x, 0.0f);
    EXPECT_TRUE(log.Contains("Multiplayer wind is 0"));

    Build(Level(Side::OnlyFromRight), Opponent(false, 5.0f));
    EXPECT_EQ(wind->wind.x, 3.0f) << "a single-player match ignores any recording";
}

}  // namespace
}  // namespace velmora
