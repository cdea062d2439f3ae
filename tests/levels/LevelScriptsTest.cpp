// World 1's levels played from the scripts beside this file, on the real
// level scene, the way `velmora-sim play --level W-L --input SCRIPT --seed S` plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "game/common/BoostType.h"
#include "game/common/Level.h"
#include "game/common/LevelRequest.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ScriptedMatch.h"
#include "game/pitch/DuckController.h"
#include "game/pitch/GoalieController.h"
#include "game/pitch/GoalieScript.h"
#include "game/pitch/HumanWallScript.h"
#include "game/pitch/PinController.h"
#include "game/progression/GameData.h"
#include "sim/AimingPlayer.h"

namespace velmora {
namespace {

std::filesystem::path ScriptPath(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / name;
}

MatchScript LoadScript(const std::string& name) {
    std::ifstream file(ScriptPath(name));
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<MatchScript> script = ParseMatchScript(text.str(), error);
    EXPECT_TRUE(script) << name << ": " << error;
    return script ? *script : MatchScript{};
}

// A fresh player in memory, the level's scene, and the match begun (play pressed).
struct LevelRun {
    PrefsStore store;
    ScopedPrefs scopedPrefs{store};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ScriptedMatch> match;

    // `prepare` runs on the fresh player before the scene loads.
    explicit LevelRun(const std::string& levelText, uint64_t seed = 1, const std::function<void()>& prepare = {}) {
        if (prepare) prepare();
        const Level level = Level::Parse(levelText);
        Random::Seed(seed);
        engine = std::make_unique<Engine>();
        match = std::make_unique<ScriptedMatch>(*engine);
        const LevelRequest request{level};
        EXPECT_TRUE(engine->LoadSceneNow(request.SceneName(), request));
        EXPECT_TRUE(match->Begin());
        match->PressPlay();
    }
    ~LevelRun() {
        match.reset();
        engine.reset();
    }
    MatchReport Play(const std::string& scriptName) {
        match->Play(LoadScript(scriptName));
        return match->Report();
    }
    Scene& scene() { return engine->scene(); }
    GameEngineScript::Player& player() { return GameEngineScript::instance()->player(); }
};

std::vector<int> Points(const MatchReport& r) {
    std::vector<int> out;
    for (const KickReport& k : r.kicks) out.push_back(k.points);
    return out;
}

bool Has(const KickReport& k, const std::string& hit) {
    return std::find(k.hits.begin(), k.hits.end(), hit) != k.hits.end();
}

// The levels whose objects stand where the record puts them are three-starred by a strong
// player's script, whatever the seed.
TEST(WorldOneLevels, EachFixedLevelIsThreeStarredByItsScript) {
    const char* levels[] = {"1-1", "1-2", "1-3", "1-4", "1-5", "1-6", "1-7", "1-8", "1-9"};
    for (const char* level : levels) {
        SCOPED_TRACE(level);
        LevelRun run(level, 7);
        const MatchReport r = run.Play(std::string(level) + ".json");
        EXPECT_TRUE(r.over);
        EXPECT_EQ(r.stars, 3) << "score " << r.score;
        // ...and the third star is not given away: the best run sits just above it.
        const LevelConfig& cfg = GameEngineScript::instance()->GetLevelConfig();
        EXPECT_LE(r.score, cfg.maxPoints);
        EXPECT_GE(static_cast<float>(r.score), 0.8f * static_cast<float>(cfg.maxPoints));
    }
}

// Levels whose targets move, whose ducks fly and whose coins turn up at random are
// three-starred by a player who aims at what it sees. Its kicks, for seed 1, are the
// level's script under tests/levels/ (a replay for `velmora-sim play --seed 1`).
TEST(WorldOneLevels, EachMovingLevelIsThreeStarredByAnAimingPlayer) {
    const char* levels[] = {"1-10", "1-11", "1-12"};
    for (const char* level : levels) {
        SCOPED_TRACE(level);
        LevelRun run(level);
        AimingPlayer player(*run.engine, *run.match);
        const std::vector<MatchAction> swipes = player.PlayMatch();
        const MatchReport r = run.match->Report();
        EXPECT_TRUE(r.over);
        EXPECT_EQ(r.stars, 3) << "score " << r.score;
        if (std::getenv("VELMORA_WRITE_LEVEL_SCRIPTS")) {
            nlohmann::json actions = nlohmann::json::array();
            for (const MatchAction& a : swipes) actions.push_back({{"swipe", {{"dx", a.dx}, {"h", a.h}, {"c", a.c}}}});
            std::ofstream(ScriptPath(std::string(level) + ".json")) << nlohmann::json{{"actions", actions}}.dump(1) << "\n";
        }
    }
}

// The keeper comes in at the fourth ball: the weak central kick that scored at the first
// ball is saved, and a kick curled into the corner beats it.
TEST(WorldOneLevels, TheKeeperSavesAWeakCentralKickAndIsBeatenByCurl) {
    LevelRun run("1-5");
    auto* keeper = run.scene().FindObjectOfType<GoalieController>(true);
    ASSERT_NE(keeper, nullptr);
    const MatchReport r = run.Play("1-5-keeper.json");
    ASSERT_EQ(r.kicks.size(), 5u);
    EXPECT_EQ(Points(r), (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_TRUE(keeper->goalie->isActive());
    EXPECT_EQ(keeper->goalie->level, static_cast<int>(LevelConfig::EGoalieLevel::Week));
    EXPECT_FLOAT_EQ(keeper->goalie->distanceShootPosZ, 20.0f);
    EXPECT_TRUE(Has(r.kicks[0], "goal"));
    EXPECT_FALSE(r.kicks[3].completed);
    EXPECT_TRUE(Has(r.kicks[4], "goal"));
}

TEST(WorldOneLevels, TheWallBlocksAFlatKickAndAHigherOneClearsIt) {
    LevelRun run("1-6");
    const MatchReport r = run.Play("1-6-wall.json");
    EXPECT_EQ(run.scene().FindObjectsOfType<HumanWallScript>().size(), 4u);
    ASSERT_EQ(r.kicks.size(), 2u);
    EXPECT_FALSE(r.kicks[0].completed);
    EXPECT_EQ(r.kicks[0].points, 0);
    EXPECT_TRUE(Has(r.kicks[1], "goal"));
}

// Pins fall, each one counted by its tilt; the level ends once all ten are counted, and the
// balls not kicked pay their bonus. The red pin behind them stays up.
TEST(WorldOneLevels, PinsKnockedDownScoreAndEndTheLevelEarlyWithTheBallBonus) {
    LevelRun run("1-9");
    const MatchReport r = run.Play("1-9.json");
    EXPECT_TRUE(r.over);
    ASSERT_EQ(r.kicks.size(), 3u) << "the script has only three balls to knock ten targets";
    auto pinsIn = [](const KickReport& k) { return static_cast<int>(std::count(k.hits.begin(), k.hits.end(), "pin")); };
    EXPECT_EQ(pinsIn(r.kicks[0]), 6) << "the first kick goes through the triangle";
    int pinsCounted = 0;
    for (const KickReport& k : r.kicks) {
        pinsCounted += pinsIn(k);
        EXPECT_FALSE(Has(k, "goal")) << "only pins end this run";
    }
    int down = 0;
    for (PinController* p : run.scene().FindObjectsOfType<PinController>(true)) {
        if (p->scoreAmount < 0) {
            EXPECT_FALSE(p->pinDown) << "the red pin was left standing";
        } else {
            down += p->pinDown ? 1 : 0;
        }
    }
    EXPECT_EQ(down, 10);
    EXPECT_EQ(pinsCounted, down);
    const GameEngineScript::Player& p = run.player();
    EXPECT_EQ(GameEngineScript::instance()->GetTargetsLeft(), 0);
    EXPECT_EQ(r.ballsLeft, 3);
    EXPECT_EQ(p.scoreBonus, 3 * 8);
    EXPECT_EQ(r.score, r.kicks[0].points + r.kicks[1].points + r.kicks[2].points + p.scoreBonus);
    EXPECT_NE(std::find(r.texts.begin(), r.texts.end(), "Game.Pose.LevelFinishAllTargets"), r.texts.end());
}

// A goal counts as a hit, so 1-9 has more targets than the six balls and a continue's three:
// a player who only scores goals over the pins plays every ball, is told the level is over
// rather than that all targets are down, earns no bonus and no star.
TEST(WorldOneLevels, AContinuedRunOfGoalsDoesNotFinishThePinLevel) {
    LevelRun run("1-9");
    const MatchReport r = run.Play("1-9-goals.json");
    EXPECT_TRUE(r.over);
    EXPECT_EQ(r.continueTaken, "gold");
    ASSERT_EQ(r.kicks.size(), 9u);
    for (const KickReport& k : r.kicks) EXPECT_EQ(k.hits, std::vector<std::string>{"goal"});
    for (PinController* p : run.scene().FindObjectsOfType<PinController>(true)) EXPECT_FALSE(p->pinDown);
    EXPECT_EQ(GameEngineScript::instance()->GetTargetsLeft(), 1);
    EXPECT_EQ(r.ballsLeft, 0);
    EXPECT_EQ(run.player().scoreBonus, 0);
    EXPECT_EQ(r.stars, 0) << "score " << r.score;
    EXPECT_EQ(std::find(r.texts.begin(), r.texts.end(), "Game.Pose.LevelFinishAllTargets"), r.texts.end());
}

// A player who has a boost meets the courier duck at the second ball; the kick that hits
// it drops a mystery box, and the box's coins land in the match's coins.
TEST(WorldOneLevels, AHitCourierDuckDropsABoxWhoseCoinsReachTheMatch) {
    LevelRun run("1-10", 1, [] { GameData::SetBoost(BoostType::KBoostPowerShot, 0); });
    auto* duck = run.scene().FindObjectOfType<DuckController>(true);
    ASSERT_NE(duck, nullptr);
    EXPECT_TRUE(duck->intro);
    const MatchReport r = run.Play("1-10-duck.json");
    ASSERT_GE(r.kicks.size(), 2u);
    EXPECT_TRUE(Has(r.kicks[1], "duck"));
    EXPECT_TRUE(duck->duckHit);
    EXPECT_TRUE(GameData::GetIsDuckDropIntroduced());
    EXPECT_GE(run.player().coins, 20);
    EXPECT_LT(run.player().coins, 81);
}

}  // namespace
}  // namespace velmora
