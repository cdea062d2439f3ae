// Progression through the worlds and the wallet: what a level end stores, unlocks and
// reports, multiplayer ends, world purchases, and the wallet's saved, announced changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/common/TolvanePrefs.h"
#include "game/online/IGameCenter.h"
#include "game/online/IMessageCreator.h"
#include "game/online/SyncService.h"
#include "game/progression/GameData.h"
#include "game/progression/LevelManager.h"
#include "game/progression/MessageStore.h"
#include "game/progression/ResourceManager.h"
#include "game/progression/StatsCollector.h"
#include "game/services/IAnalytics.h"

namespace velmora {
namespace {

// Writes down every report progression sends to the services not built yet.
struct Reports : IMessageCreator, IGameCenter, IAnalytics {
    // Reports in the order they arrive. Tests compare the whole list, so an extra, missing or
    // swapped report fails them.
    std::vector<std::string> calls;
    void Add(std::string s) { calls.push_back(std::move(s)); }
    static std::string L(Level l) { return l.ToString(); }

    // The new score comes before the old one here, while stars and trophies pass the old value
    // first. All three are written as old->new.
    void ProcessNewHighScore(Level l, int n, int o) override { Add("highscore " + L(l) + " " + std::to_string(o) + "->" + std::to_string(n)); }
    void ProcessNewStars(int o, int n) override { Add("stars " + std::to_string(o) + "->" + std::to_string(n)); }
    void ProcessNewTrophies(int o, int n) override { Add("trophies " + std::to_string(o) + "->" + std::to_string(n)); }
    void CheckAndReportKickAchievements(int k) override { Add("kicks " + std::to_string(k)); }
    void CheckAndReportLevelAchievements(Level l) override { Add("level achievements " + L(l)); }
    void CheckAndReportEndlessAchievements() override { Add("endless achievements"); }
    void OnSinglePlLevelEnd() override { Add("sp end"); }
    void OnMultiPlLevelEnd() override { Add("mp end"); }
    // The numbers are score, stars and the coins held. That is why a level end in these tests
    // finishes with 250, the balance set in the fixture's constructor.
    void LogLevelProgress(Level l, int s, int st, int c) override {
        Add("progress " + L(l) + " " + std::to_string(s) + " " + std::to_string(st) + " " + std::to_string(c));
    }
    void LogLevelEnd(Level l, int s, int st, int c) override {
        Add("level end " + L(l) + " " + std::to_string(s) + " " + std::to_string(st) + " " + std::to_string(c));
    }
    void LogMultiplayerLevelEnd(Level l, int s, bool w, int t, int c) override {
        Add("mp level end " + L(l) + " " + std::to_string(s) + " " + (w ? "win" : "loss") + " " + std::to_string(t) +
            " " + std::to_string(c));
    }
    // The world arrives counted from 1: buying world 1 is written as "world sink 2".
    void LogWorldUnlock(int w, int p) override { Add("world sink " + std::to_string(w) + " " + std::to_string(p)); }
};

// Puts the level manager and message store into a live scene and points the three report services
// at one recorder. The base class is built first, so the store and the singletons are already
// fresh when the coins are set. Tests then call the progression code directly and check three
// places: the stored keys, the message store and the recorded calls.
class ProgressionRules : public test::ProgressionTest {
protected:
    ProgressionRules() {
        IMessageCreator::Set(&reports);
        IGameCenter::Set(&reports);
        IAnalytics::Set(&reports);
        levels = &LevelManager::Ensure(engine.scene());
        messages = &MessageStore::Ensure(engine.scene());
        std::vector<LevelConfig> configs;
        // Three worlds of 24 levels give 72 configs, and the endless one makes 73. The sync test
        // counts its keys from that total.
        for (int w = 0; w < 3; ++w)
            for (int l = 0; l < 24; ++l) configs.push_back(Config(w, l));
        configs.push_back(Config(1, 100));  // endless
        levels->SetLevelConfigs(configs);
        // Written to the stored balance directly, past the wallet, so nothing is announced or
        // counted as uncommitted.
        GameData::SetCoins(250);
    }
    // The services are global pointers to a member of this fixture. They are cleared here because
    // the recorder is destroyed right after this body, and a later test must not report into it.
    ~ProgressionRules() override {
        IMessageCreator::Set(nullptr);
        IGameCenter::Set(nullptr);
        IAnalytics::Set(nullptr);
    }
    static LevelConfig Config(int w, int l) {
        LevelConfig c;
        c.world = w;
        c.level = l;
        return c;
    }
    // Stores a result as an earlier session left it.
    static void Played(Level l, int highScore, int stars) {
        // Goes past the level manager, so no star becomes uncommitted, nothing is unlocked and
        // nothing is reported. The save leaves no pending change behind.
        GameData::SetLevelHighScore(l.world, l.level, highScore);
        GameData::SetLevelStars(l.world, l.level, stars);
        TolvanePrefs::Save();
    }

    Engine engine;
    Reports reports;
    // The scene owns both components, so the fixture doesn't delete them. The pointers dangle once
    // a test destroys the object.
    LevelManager* levels = nullptr;
    MessageStore* messages = nullptr;
};

TEST_F(ProgressionRules, AFirstStarOnLevel13OpensLevel14AndMultiplayer) {
    // Checks the starting state, so that the open multiplayer further down must come from this
    // level end.
    ASSERT_TRUE(LevelManager::IsMultiplayerLocked());
    levels->SetLevelStarted(Level(0, 2));
    levels->SetLevelEnd(Level(0, 2), 640, 1);

    EXPECT_TRUE(LevelManager::IsLevelUnlocked(Level(0, 3)));
    EXPECT_FALSE(LevelManager::IsMultiplayerLocked());
    // Progress is the index of the next level to play: passing index 2 gives 3.
    EXPECT_EQ(LevelManager::GetProgress(0), 3);
    EXPECT_EQ(messages->justUnlockedLevel, Level(0, 3));
    EXPECT_TRUE(messages->WasMultiplayerJustUnlocked());
    EXPECT_EQ(messages->GetPreviousGameResult(), 1);
    EXPECT_EQ(ResourceManager::instance().GetStarsUncommitted(), 1);
    EXPECT_EQ(GameData::GetLevelScore(0, 2), 640);
    EXPECT_EQ(StatsCollector::instance().GetGamesPlayedSp(), 1);
    EXPECT_EQ(store.pendingChanges(), 0u) << "everything is saved";
    // The order counts too: messages for the player first, then achievements, then the progress
    // event, and the level end last. Level(0, 2) prints as 1-3 because names count from 1.
    EXPECT_EQ(reports.calls, (std::vector<std::string>{"highscore 1-3 0->640", "stars 0->1", "level achievements 1-3",
                                                       "progress 1-3 640 1 250", "sp end", "level end 1-3 640 1 250"}));
}

TEST_F(ProgressionRules, TheUnlockMarkerIsKeptEvenWithNoMessageStoreYet) {
    // The object is gone only after a frame has run, hence the RunFrames before the null check.
    engine.scene().Destroy(&messages->gameObject());
    engine.RunFrames(1);
    ASSERT_EQ(MessageStore::instance(), nullptr);
    // The level end has to create the message store itself to have somewhere to put the marker.
    levels->SetLevelEnd(Level(0, 2), 640, 1);
    ASSERT_NE(MessageStore::instance(), nullptr);
    EXPECT_TRUE(MessageStore::instance()->WasMultiplayerJustUnlocked());
    EXPECT_EQ(MessageStore::instance()->GetPreviousGameResult(), 1);
}

TEST_F(ProgressionRules, ReplaysKeepTheBestAndStoreTheLastScore) {
    // The last three numbers are the expected best score, best stars and star gain. Going from 1
    // star to 3 gains 2; going from 3 to 2 gains 0, not -1.
    struct Row {
        const char* what;
        int oldHigh, oldStars, score, stars;
        int high, storedStars, uncommitted;
        std::vector<std::string> messages;
    } rows[] = {
        {"fewer stars, better score", 500, 3, 700, 2, 700, 3, 0, {"highscore 1-6 500->700"}},
        {"more stars, worse score", 500, 1, 450, 3, 500, 3, 2, {"stars 1->3"}},
        {"nothing beaten", 500, 2, 300, 1, 500, 2, 0, {}},
        {"0 stars first time", 0, 0, 90, 0, 90, 0, 0, {"highscore 1-6 0->90"}},
    };
    const Level level(0, 5);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The rows share one store. Without these deletes, the level opened by the second row
        // would still be open in the third, which expects it locked.
        TolvanePrefs::DeleteKey(GameData::KeyUnlocked(0, 6));
        TolvanePrefs::DeleteKey(GameData::KeyProgress(0));
        Played(level, r.oldHigh, r.oldStars);
        // Uncommitted stars add up over level ends, so the second row's 2 would otherwise show in
        // the third.
        ResourceManager::instance().ResetUncommittedStars();
        messages->ResetJustUnlockedLevel();
        reports.calls.clear();

        levels->SetLevelEnd(level, r.score, r.stars);
        // The last score is stored even when it is worse: the second row keeps 450 here while the
        // high score stays at 500.
        EXPECT_EQ(GameData::GetLevelScore(0, 5), r.score);
        EXPECT_EQ(LevelManager::GetHighScore(level), r.high);
        EXPECT_EQ(LevelManager::GetLevelStars(level), r.storedStars);
        EXPECT_EQ(ResourceManager::instance().GetStarsUncommitted(), r.uncommitted);
        // Only a star gain opens the next level.
        EXPECT_EQ(LevelManager::IsLevelUnlocked(Level(0, 6)), r.uncommitted > 0);
        EXPECT_EQ(messages->justUnlockedLevel, r.uncommitted > 0 ? Level(0, 6) : Level::Null());
        std::vector<std::string> creator;
        // Every level end also sends achievement and end reports. Only the two kinds that depend
        // on beating a record are compared.
        for (const std::string& c : reports.calls)
            if (c.starts_with("highscore") || c.starts_with("stars")) creator.push_back(c);
        EXPECT_EQ(creator, r.messages);
    }
}

TEST_F(ProgressionRules, AStarGainBehindTheProgressOpensNothingNew) {
    // Level 2 alone would set the progress to 3. The stored 8 is further, and must not be pulled
    // back.
    GameData::SetWorldProgress(0, 8);
    Played(Level(0, 2), 100, 1);
    levels->SetLevelEnd(Level(0, 2), 200, 3);
    EXPECT_EQ(LevelManager::GetProgress(0), 8);
    EXPECT_TRUE(messages->justUnlockedLevel.IsNull());
    // The gain of 3 - 1 = 2 stars still counts, though no level opens.
    EXPECT_EQ(ResourceManager::instance().GetStarsUncommitted(), 2);
    for (const std::string& c : reports.calls) EXPECT_FALSE(c.starts_with("progress")) << c;
}

TEST_F(ProgressionRules, PassingTheLastLevelOpensNoWorld) {
    levels->SetLevelEnd(Level(0, 23), 900, 2);
    // Progress 24 means all 24 levels are passed. It names no real level, as the missing config
    // below confirms.
    EXPECT_EQ(LevelManager::GetProgress(0), 24);
    EXPECT_TRUE(LevelManager::IsWorldLocked(1));
    EXPECT_FALSE(LevelManager::IsLevelUnlocked(Level(1, 0)));
    EXPECT_EQ(levels->GetLevelConfig(Level(0, 24)), nullptr);
}

TEST_F(ProgressionRules, ASpecialLevelKeepsScoresButNoStarsUnlocksOrProgress) {
    // Three stars are passed in on purpose, to show that they are dropped.
    levels->SetLevelEnd(Level::Endless(), 37, 3);
    EXPECT_EQ(GameData::GetLevelScore(1, 100), 37);
    EXPECT_EQ(LevelManager::GetHighScore(Level::Endless()), 37);
    // Looking for the key is stricter than reading a 0, because a key written with the value 0
    // would fail as well.
    for (const std::string& key : {GameData::KeyStars(1, 100), GameData::KeyUnlocked(1, 101), GameData::KeyProgress(1)})
        EXPECT_FALSE(TolvanePrefs::HasKey(key)) << key;
    EXPECT_EQ(LevelManager::GetStarsTotal(), 0);
    EXPECT_EQ(ResourceManager::instance().GetStarsUncommitted(), 0);
    EXPECT_EQ(reports.calls, (std::vector<std::string>{"highscore C-1 0->37", "endless achievements", "sp end",
                                                       "level end C-1 37 3 250"}));
}

TEST_F(ProgressionRules, MaxProgressNamesTheNextLevelInTheFurthestWorld) {
    struct Row {
        int p0, p1, p2;
        // A world without progress is skipped: 24, 0, 3 gives level 3 of world 2. With no progress
        // anywhere the answer is the very first level.
        Level expected;
    } rows[] = {{0, 0, 0, Level(0, 0)}, {5, 0, 0, Level(0, 5)}, {5, 2, 0, Level(1, 2)}, {24, 0, 3, Level(2, 3)}};
    for (const Row& r : rows) {
        for (int w : {0, 1, 2}) TolvanePrefs::DeleteKey(GameData::KeyProgress(w));
        GameData::SetWorldProgress(0, r.p0);
        GameData::SetWorldProgress(1, r.p1);
        GameData::SetWorldProgress(2, r.p2);
        EXPECT_EQ(LevelManager::GetMaxProgress(), r.expected) << r.p0 << " " << r.p1 << " " << r.p2;
    }
}

TEST_F(ProgressionRules, StarsAndHighScoresCountOnlyWhatTheyShould) {
    // World 0 gets 3 + 2 = 5 stars and world 2 adds 1, which makes the total of 6.
    Played(Level(0, 0), 300, 3);
    Played(Level(0, 23), 200, 2);
    Played(Level(2, 4), 100, 1);
    Played(Level(1, 7), 0, 0);
    GameData::SetLevelHighScore(1, 100, 55);  // endless
    GameData::SetLevelHighScore(2, 30, 999);  // no such level
    EXPECT_EQ(LevelManager::GetWorldStars(0), 5);
    EXPECT_EQ(LevelManager::GetStarsTotal(), 6);
    EXPECT_EQ(ResourceManager::instance().GetStars(), 6);
    auto scores = levels->GetAllHighScores();
    // Scores 300, 200, 100 and the endless 55. The level with score 0 and the one without a config
    // are left out. The size is checked before the lookups with [], which would add a missing key.
    EXPECT_EQ(scores.size(), 4u);
    EXPECT_EQ(scores[Level(0, 0)], 300);
    EXPECT_EQ(scores[Level(1, 100)], 55);
    EXPECT_EQ(scores.count(Level(1, 7)), 0u);
    EXPECT_EQ(scores.count(Level(2, 30)), 0u);
}

TEST_F(ProgressionRules, AMultiplayerEndReportsTrophiesAndCountsOneGame) {
    GameData::SetTrophies(10);
    // Passing true marks the 3 as uncommitted. The report takes them off the total of 13 to get
    // the old value, 10.
    ResourceManager::instance().AddTrophies(3, true);
    levels->SetMultiplayerLevelEnd(Level(0, 4), 12, true, 3);
    EXPECT_EQ(reports.calls, (std::vector<std::string>{"trophies 10->13", "mp end", "mp level end 1-5 12 win 13 250"}));
    levels->SetLevelEnd(Level(0, 0), 10, 1);
    StatsCollector& stats = StatsCollector::instance();
    EXPECT_EQ(stats.GetMpWins(), 1) << "the single-player end after it adds no second win";
    EXPECT_EQ(stats.GetGamesPlayedMp(), 1);
    // One multiplayer game plus the single-player one just ended.
    EXPECT_EQ(stats.GetGamesPlayed(), 2);
    levels->SetMultiplayerLevelEnd(Level(0, 4), 2, false, 0);
    EXPECT_EQ(stats.GetMpWins(), 1);
    EXPECT_EQ(stats.GetGamesPlayedMp(), 2);
}

TEST_F(ProgressionRules, UnlockingAWorldOpensItsFirstLevelAndAnnouncesIt) {
    int announced = -1;
    bool savedFirst = false;
    Subscription sub = LevelManager::OnWorldUnlocked.Subscribe([&](int w) {
        announced = w;
        // Read inside the handler, so it tells whether the save came before the announcement. A
        // check after the call couldn't show the order.
        savedFirst = store.pendingChanges() == 0;
    });
    LevelManager::UnlockWorld(2);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(savedFirst);
    EXPECT_FALSE(LevelManager::IsWorldLocked(2));
    EXPECT_TRUE(LevelManager::IsLevelUnlocked(Level(2, 0)));
    // Worlds open one by one: opening world 2 leaves world 1 before it locked.
    EXPECT_TRUE(LevelManager::IsWorldLocked(1));
    EXPECT_EQ(MessageStore::GetWorldJustUnlockedMessage(), 2);
    MessageStore::ResetWorldJustUnlockedMessage();
    EXPECT_EQ(MessageStore::GetWorldJustUnlockedMessage(), -1);
    // The reset removes the key; the -1 is what reading gives without it.
    EXPECT_FALSE(TolvanePrefs::HasKey("MSG_WORLD"));
}

TEST_F(ProgressionRules, BuyingAWorldNeedsItsPriceInCoins) {
    const int price = LevelManager::GetWorldUnlockPrice(1);
    ASSERT_GT(price, 0);
    SyncService* sync = engine.scene().CreateObject("Sync")->AddComponent<SyncService>();
    // One coin short is refused and costs nothing; the exact price below is enough and leaves 0.
    GameData::SetCoins(price - 1);
    EXPECT_FALSE(LevelManager::BuyWorld(1));
    EXPECT_TRUE(LevelManager::IsWorldLocked(1));
    EXPECT_EQ(GameData::GetCoins(), price - 1);
    EXPECT_EQ(sync->immediateSyncRequests, 0) << "nothing bought, nothing to upload";

    GameData::SetCoins(price);
    EXPECT_TRUE(LevelManager::BuyWorld(1));
    EXPECT_FALSE(LevelManager::IsWorldLocked(1));
    EXPECT_EQ(GameData::GetCoins(), 0);
    EXPECT_EQ(sync->immediateSyncRequests, 1) << "the purchase goes to the cloud save at once";
    EXPECT_EQ(reports.calls.back(), "world sink 2 " + std::to_string(price));
    // World 5 has no levels configured here and gets the default price.
    EXPECT_EQ(LevelManager::GetWorldUnlockPrice(5), LevelManager::DEFAULT_WORLD_PRICE);
}

TEST_F(ProgressionRules, TheMenusShowStarsMissingTheGridMarkerAndTheLevelScene) {
    Played(Level(0, 0), 10, 3);
    Played(Level(0, 1), 10, 2);
    const int needed = LevelManager::GetWorldStarsToUnlockNext(0);
    EXPECT_GT(needed, 5);
    EXPECT_LE(needed, LevelManager::GetMaxStars(0));
    EXPECT_EQ(LevelManager::GetStarsMissingToUnlock(1), needed - 5);
    // Levels 2 to 23 add 22 * 3 = 66 stars to the first 5, so world 0 now holds 71.
    for (int l = 2; l < 24; ++l) Played(Level(0, l), 10, 3);
    EXPECT_EQ(LevelManager::GetStarsMissingToUnlock(1), 0) << "past the mark, still locked until paid";

    using Cell = LevelManager::GridCell;
    struct Row {
        int progress;
        Cell cell;
    } rows[] = {{0, {0, 0}}, {7, {7, 0}}, {8, {0, 1}}, {23, {7, 2}}, {24, {7, 2}}};
    for (const Row& r : rows) EXPECT_EQ(LevelManager::GetProgressCell(r.progress), r.cell) << r.progress;

    // Scene names count worlds from 1, so world 2 plays in LevelWorld3.
    EXPECT_EQ(LevelManager::GetLevelScene(Level(2, 5)), "LevelWorld3");
    EXPECT_EQ(LevelManager::GetLevelScene(Level::Endless()), "LevelWorld2");
}

TEST_F(ProgressionRules, SyncRegistersEveryConfiguredLevel) {
    levels->InitKeys();
    const auto& ints = GameDataSync::instance().ikeys;
    // Sync keys count world and level from 0, unlike the 1-3 style of the reports.
    EXPECT_NE(std::find(ints.begin(), ints.end(), "hs_2-23"), ints.end());
    EXPECT_NE(std::find(ints.begin(), ints.end(), "st_1-100"), ints.end());
    EXPECT_NE(std::find(ints.begin(), ints.end(), "world2"), ints.end());
    // 73 * 4 + 3 * 2 = 298. The endless level has a star key registered too, though its level end
    // writes none.
    EXPECT_EQ(ints.size(), 73u * 4 + 3 * 2) << "four keys per level, two per world";
}

TEST_F(ProgressionRules, StatisticsPendUntilFlushedAndReadOnlyTheStoredTotals) {
    StatsCollector& stats = StatsCollector::instance();
    TolvanePrefs::SetInt("STAT_KICK", 40);
    stats.AddKick(1);
    stats.AddKick(1);
    stats.AddScore(120);
    stats.AddHit(2);
    EXPECT_EQ(reports.calls, (std::vector<std::string>{"kicks 41", "kicks 42"})) << "stored plus pending kicks";
    EXPECT_EQ(stats.GetKicks(), 40) << "readers see the stored totals only";
    stats.AddGamePlayedSp();
    stats.AddGamePlayedSp();  // one match is one game, however often it is marked
    stats.Flush();
    // The stored 40 plus the 2 pending kicks.
    EXPECT_EQ(stats.GetKicks(), 42);
    EXPECT_EQ(stats.GetScore(), 120);
    EXPECT_EQ(stats.GetHits(), 2);
    EXPECT_EQ(stats.GetGamesPlayedSp(), 1);
    EXPECT_EQ(store.pendingChanges(), 0u);
    stats.Flush();  // nothing pending: totals stay
    EXPECT_EQ(stats.GetKicks(), 42);
    stats.AddKick(5);
    stats.AddGamePlayerMp(true);
    // Drops the 5 kicks and the win before they reach the store, so the flush after it has nothing
    // to add.
    stats.Reset();  // an abandoned match
    stats.Flush();
    EXPECT_EQ(stats.GetKicks(), 42);
    EXPECT_EQ(stats.GetGamesPlayedMp(), 0);
}

// The wallet: every change saved before it is announced, with the signed amount.
TEST_F(ProgressionRules, WalletChangesAreSavedThenAnnounced) {
    ResourceManager& wallet = ResourceManager::instance();
    std::vector<std::string> seen;
    auto watch = [&](const char* what) {
        // The label is copied because the outer lambda's parameter is gone by the time the handler
        // runs. The list and the store outlive the calls and are used by reference.
        return [&, what](int change) {
            seen.push_back(std::string(what) + " " + std::to_string(change) +
                           (store.pendingChanges() == 0 ? " saved" : " unsaved"));
        };
    };
    Subscription a = ResourceManager::OnCoinsChanged.Subscribe(watch("coins"));
    Subscription b = ResourceManager::OnGoldBallsChanged.Subscribe(watch("balls"));
    Subscription c = ResourceManager::OnTrophiesChanged.Subscribe(watch("trophies"));
    // The true marks the coins as uncommitted; the 20 added without it count in the balance only.
    wallet.AddCoins(80, true);
    wallet.AddCoins(20);
    wallet.ConsumeCoins(400);  // callers check; the wallet does not clamp
    wallet.AddGoldBalls(2);
    wallet.ConsumeGoldBalls(5);
    wallet.AddTrophies(2, true);
    wallet.AddTrophies(3, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"coins 80 saved", "coins 20 saved", "coins -400 saved", "balls 2 saved",
                                              "balls -5 saved", "trophies 2 saved", "trophies 3 saved"}));
    // 250 + 80 + 20 - 400 = -50.
    EXPECT_EQ(wallet.GetCoins(), -50);
    EXPECT_EQ(wallet.GetGoldBalls(), 3);
    EXPECT_EQ(wallet.GetTrophies(), 5);
    EXPECT_EQ(wallet.GetCoinsUncommitted(), 80);
    // The balance without the uncommitted part: -50 - 80 = -130.
    EXPECT_EQ(wallet.GetCoinsExcludeUncommited(), -130);
    EXPECT_EQ(wallet.GetTophiesUncommitted(), 3) << "the last match's trophies replace the earlier ones";
    EXPECT_EQ(wallet.GetTrophiesExcludeUncommitted(), 2);
    wallet.AddNewStars(2);
    wallet.AddNewStars(1);
    // Stars from several calls add up, 2 + 1 = 3, where trophies keep the last call only.
    EXPECT_EQ(wallet.GetStarsUncommitted(), 3);
    // New stars are only counted, not stored on a level, so the stored total is 0 and 0 - 3 = -3.
    EXPECT_EQ(wallet.GetStarsExcludeUncommitted(), -3);
    // Resetting forgets the uncommitted part but leaves the balance, so both readings agree again.
    wallet.ResetUncommittedCoins();
    wallet.ResetUncommittedTrophies();
    EXPECT_EQ(wallet.GetCoinsExcludeUncommited(), wallet.GetCoins());
    EXPECT_EQ(wallet.GetTrophiesExcludeUncommitted(), wallet.GetTrophies());
}

}  // namespace
}  // namespace velmora
