// The end of a match as the rules engine decides it: when extra balls may be offered, what
// a match pays, that it pays once and is stored at once, and the coin multiplier's offer.
#include <gtest/gtest.h>

#include <filesystem>

#include "MatchFixtures.h"
#include "engine/PrefsStore.h"
#include "game/common/TolvanePrefs.h"
#include "game/match/GameEngineScript.h"
#include "game/match/LevelController.h"
#include "game/online/TournamentService.h"
#include "game/progression/GConfig.h"
#include "game/progression/LevelManager.h"
#include "game/progression/ResourceManager.h"
#include "game/services/ScriptedAdsService.h"
#include "game/services/VideoAds.h"

namespace velmora {
namespace {

using test::Counter;
using test::MakeRules;

// Each test writes a player's score, hits or coins straight into the rules engine instead of
// playing a match, then calls one end-of-match decision and checks the outcome. The record built
// here sets the scale: maxPoints fixes both the stars and the share of coins, and maxTargets the
// number of pins. CommitRewards joins the parts by turning the score into coins, paying the wallet
// and raising the count behind the multiplier offer, so it has to run before that offer is queried
// or given. The helper shares its name with the type velmora::Level, which is why the type is
// written out in full further down.
LevelConfig Level(LevelConfig::GameType type = LevelConfig::GameType::GoalShooting, int maxPoints = 30) {
    LevelConfig cfg;
    cfg.gameType = type;
    cfg.maxPoints = maxPoints;
    cfg.maxTargets = 6;
    cfg.balls = 10;
    return cfg;
}

// Member order matters. The store is built first, then put in place as the current preferences,
// and only then come the engine and the rules. Destruction runs in reverse, so the engine is gone
// before its preferences are.
struct Rules {
    PrefsStore store;
    ScopedPrefs prefs{store};
    Engine engine;
    GameEngineScript* g;
    explicit Rules(const LevelConfig& cfg = Level()) : g(MakeRules(engine, cfg)) { engine.RunFrames(1); }
    GameEngineScript::Player& me() { return g->player(); }
};

TEST(ContinueRule, OnlyAShortSinglePlayerMatchThatGotSomewhereIsOffered) {
    // The rows approach the limits from both sides. 14 points already earns a star but is refused,
    // while 15 is enough; 20 is offered and 27, with three stars, is not. With 6 targets, 5 hits
    // leave a pin standing and 6 leave none. The endless row has 9 hits, more than maxTargets, and
    // is still offered.
    struct Case {
        const char* what;
        LevelConfig::GameType type;
        int score;
        int hits;
        bool used;
        bool tutorial;
        bool offered;
    };
    // Level of 30 points: one star from 9, three from 24.
    const Case cases[] = {
        {"one star, 15 points", LevelConfig::GameType::GoalShooting, 15, 0, false, false, true},
        {"two stars", LevelConfig::GameType::GoalShooting, 20, 0, false, false, true},
        {"three stars", LevelConfig::GameType::GoalShooting, 27, 0, false, false, false},
        {"14 points", LevelConfig::GameType::GoalShooting, 14, 0, false, false, false},
        {"a continue already taken", LevelConfig::GameType::GoalShooting, 20, 0, true, false, false},
        {"the first-match tutorial", LevelConfig::GameType::GoalShooting, 20, 0, false, true, false},
        {"a pin standing", LevelConfig::GameType::PinShooting, 20, 5, false, false, true},
        {"every pin down", LevelConfig::GameType::PinShooting, 20, 6, false, false, false},
        {"endless, 15 points", LevelConfig::GameType::EndlessMode, 15, 9, false, false, true},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps a used continue or a tutorial flag from reaching the
        // next one.
        Rules r(Level(c.type));
        r.me().score = c.score;
        r.me().hits = c.hits;
        r.g->continueGameUsed = c.used;
        // Only the tutorial row adds a LevelController here, so the others also check that the
        // rule works without this step.
        if (c.tutorial) {
            auto* lc = r.g->gameObject().AddComponent<LevelController>();
            lc->runTutorial = true;
        }
        EXPECT_EQ(r.g->ContinueAvailable(), c.offered) << c.what;
    }
    // 20 points is offered in the single-player rows, so the two-player flag passed as the third
    // argument is what causes the refusal.
    Engine engine;
    GameEngineScript* two = MakeRules(engine, Level(), true);
    two->player().score = 20;
    EXPECT_FALSE(two->ContinueAvailable()) << "never in multiplayer";
}

TEST(ContinueRule, ContinuingAddsTheBallsOnceAndResumesPlay) {
    Rules r;
    r.me().score = 20;
    r.me().ballsLeft = 0;
    // The counters are set up before the call so that they see the events it raises.
    Counter balls(GameEngineScript::OnUpdatedBalls), resumed(GameEngineScript::OnContinueGame);
    ASSERT_TRUE(r.g->ContinueAvailable());
    r.g->ContinueGame(3);
    EXPECT_EQ(r.me().ballsLeft, 3);
    EXPECT_EQ(balls.count, 1);
    EXPECT_EQ(resumed.count, 1);
    // Score and balls are now the same as when the offer was open, so only the continue already
    // spent can close it.
    r.me().ballsLeft = 0;
    EXPECT_FALSE(r.g->ContinueAvailable()) << "one continue per match";
}

TEST(CoinsReward, LevelShareRoundsHalvesToEvenThenCoinsBonusAndBanner) {
    Engine tuning;  // the shipped tuning is read from the engine's assets
    const ShirtConfig* bonusShirt = GConfig::Get().GetShirtConfig(18);
    // A zero bonus would let the shirt rows pass without proving anything, so the test stops here
    // in that case.
    ASSERT_TRUE(bonusShirt && bonusShirt->extraCoins > 0);
    const int shirtBonus = bonusShirt->extraCoins;
    struct Case {
        const char* what;
        LevelConfig::GameType type;
        int maxPoints, score, boxCoins, floatingCoins, shirt;
        bool banner;
        int coins;
    };
    // A floating coin is worth 40 and a box coin 1. 127 / 200 x 100 = 63.5 pays 64. For the
    // negative row, -90 + 40 = -50 is raised to 0 and only then is the shirt bonus added, so the
    // player still gets the bonus in full.
    const Case cases[] = {
        // 200 / 320 x 100 = 62.5 pays 62; 62 + 2 x 40 = 142; the banner doubles it.
        {"62.5 rounds down to even", LevelConfig::GameType::GoalShooting, 320, 200, 0, 2, 0, true, 284},
        {"63.5 rounds up to even", LevelConfig::GameType::GoalShooting, 200, 127, 0, 0, 0, false, 64},
        {"box coins count before the banner", LevelConfig::GameType::GoalShooting, 100, 50, 30, 1, 0, true,
         2 * (50 + 30 + 40)},
        {"a negative total is 0 before the shirt bonus", LevelConfig::GameType::GoalShooting, 100, -90, 0, 1,
         18, false, shirtBonus},
        {"the shirt bonus is doubled too", LevelConfig::GameType::GoalShooting, 100, 100, 0, 0, 18, true,
         2 * (100 + shirtBonus)},
        {"endless pays a coin a point", LevelConfig::GameType::EndlessMode, 30, 57, 0, 0, 0, false, 57},
    };
    for (const Case& c : cases) {
        Rules r(Level(c.type, c.maxPoints));
        // The same field holds the box coins before the call and the whole pay after it.
        r.me().coins = c.boxCoins;
        r.me().collectedCoins = c.floatingCoins;
        r.me().shirt = c.shirt;
        r.me().hasCoinDoubler = c.banner;
        r.g->CalculateCoinsReward(c.score);
        EXPECT_EQ(static_cast<int>(r.me().coins), c.coins) << c.what;
    }
}

TEST(CommitRewards, PaysOnceAndStoresTheResultAtOnce) {
    // The player's store on disk, as the game keeps it.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "velmora-commit-test";
    // Clears what an interrupted earlier run may have left, since old coins or counts would upset
    // the exact values below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    PrefsStore::OpenResult opened = PrefsStore::OpenInDataDir(dir);
    ASSERT_TRUE(opened.ok()) << opened.error;
    // The Rules fixture brings its own store, so this test sets up its engine by hand on top of
    // the one on disk.
    ScopedPrefs onDisk(*opened.store);
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Level());
    engine.RunFrames(1);
    // The star, high score and unlock checks below go through LevelManager, so it is put in the
    // scene before the commit.
    LevelManager::Ensure(engine.scene());
    // Gives the hand-built engine the same r.g and r.me() form as the fixture.
    struct {
        GameEngineScript* g;
        GameEngineScript::Player& me() { return g->player(); }
    } r{g};
    r.me().score = 27;
    r.me().collectedCoins = 1;
    // Comparing with the balance before the commit keeps the test independent of the coins a new
    // player starts with.
    const int before = ResourceManager::instance().GetCoins();
    r.g->CommitRewards();
    r.g->CommitRewards();  // a restart or a menu press after the result screen
    // 27 / 30 x 100 = 90 for the score, and 40 for the one floating coin.
    const int paid = 90 + 40;
    EXPECT_EQ(ResourceManager::instance().GetCoins(), before + paid) << "the wallet gets the match once";
    EXPECT_EQ(TournamentService::GetUnreportedCoins(), paid);
    // The finished-match count also rises once, although the commit was called twice.
    EXPECT_EQ(TolvanePrefs::GetInt(GameEngineScript::KEY_DOUBLE_COINS), 1);
    ::velmora::Level played = r.g->GetLevelConfig().GetLevel();
    EXPECT_EQ(LevelManager::GetLevelStars(played), 3);
    EXPECT_EQ(LevelManager::GetHighScore(played), 27);
    EXPECT_TRUE(LevelManager::IsLevelUnlocked(::velmora::Level(played.world, played.level + 1)));
    // Already on disk: a program killed on the result screen loses none of it.
    PrefsStore::OpenResult again = PrefsStore::OpenInDataDir(dir);
    // The second store is opened while the first is still open and no save has been asked for, so
    // whatever it reads was written by the commit itself.
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.store->GetInt("coins", 0), before + paid);
    EXPECT_EQ(again.store->GetInt(GameEngineScript::KEY_DOUBLE_COINS, 0), 1);
    EXPECT_EQ(again.store->GetInt(TournamentService::KEY_COINS, 0), paid);
    again.store.reset();
    std::filesystem::remove_all(dir);
}

TEST(DoubleCoins, OfferedFromTheThirdFinishedMatchOfAGoodOneWithAVideoReady) {
    ScriptedAdsService ads;
    // The service is a local object registered by pointer, so it is unregistered at the end of the
    // test before it goes out of scope.
    VideoAds::SetAdsService(&ads);
    struct Case {
        const char* what;
        int matchesEnded;  // "dblc" before this match's commit
        int score;
        bool video;
        bool offered;
    };
    // The commit adds one to the stored count before the offer is checked: 1 becomes 2 and is
    // refused, 2 becomes 3 and is offered. The last two rows are well past the third match, so
    // only the stars or the video can refuse them. 12 of 30 points is one star.
    const Case cases[] = {
        {"first match", 0, 27, true, false},
        {"second match", 1, 27, true, false},
        {"third match", 2, 27, true, true},
        {"one star (under 2)", 5, 12, true, false},
        {"no video ready", 5, 27, false, false},
    };
    for (const Case& c : cases) {
        Rules r;
        // Each row has its own engine, so each needs its own VideoAds in the scene.
        r.engine.scene().CreateObject("Ads")->AddComponent<VideoAds>();
        ads.ready = c.video;
        TolvanePrefs::SetInt(GameEngineScript::KEY_DOUBLE_COINS, c.matchesEnded);
        r.me().score = c.score;
        r.g->CommitRewards();
        EXPECT_EQ(r.g->IsDoubleCoinsAvailable(), c.offered) << c.what;
    }
    VideoAds::SetAdsService(nullptr);
}

TEST(DoubleCoins, GivingAddsFactorLessOneTimesTheCoinsAndClosingStartsTheCountAgain) {
    Rules r;
    r.me().score = 27;
    r.g->CommitRewards();  // 90 coins
    // Read after the commit, so the difference below is the extra pay alone.
    const int before = ResourceManager::instance().GetCoins();
    // The match's 90 coins are already in the wallet, so a factor of 3 adds 90 x (3 - 1) = 180 and
    // brings the total to 270.
    EXPECT_EQ(r.g->GiveDoubleCoins(3), 180);
    EXPECT_EQ(ResourceManager::instance().GetCoins(), before + 180);
    EXPECT_EQ(static_cast<int>(r.me().coins), 90) << "the match's own coins stay as they were";
    // With the count back at 0, three more matches have to be committed before the next offer.
    r.g->ResetDoubleCoins();
    EXPECT_EQ(TolvanePrefs::GetInt(GameEngineScript::KEY_DOUBLE_COINS), 0);
}

}  // namespace
}  // namespace velmora
