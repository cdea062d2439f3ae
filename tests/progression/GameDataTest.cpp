// The core player data: keys as the rest of the game and the cloud save know them,
// the rules callers rely on, and the registration for cloud sync.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/common/TolvanePrefs.h"
#include "game/online/GameDataSync.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataCustomize.h"
#include "game/progression/GameInitializer.h"
#include "game/progression/PlayerPrefUtils.h"

namespace velmora {
namespace {

using GameDataTest = test::ProgressionTest;
using BT = GameData::BoostType;

// The expected keys are written out in full, since saved values are found by these exact strings.
// If a key changed, a player's stored value would no longer be found and the default would be read
// instead. World and level count from 0 here, and the plain score is the one level key without a
// prefix.
TEST_F(GameDataTest, KeysAreTheStoredLiterals) {
    EXPECT_EQ(GameData::KeyScore(0, 5), "0-5");
    EXPECT_EQ(GameData::KeyHighScore(2, 23), "hs_2-23");
    EXPECT_EQ(GameData::KeyStars(1, 100), "st_1-100");
    EXPECT_EQ(GameData::KeyUnlocked(0, 10), "un_0-10");
    EXPECT_EQ(GameData::KeyWorldLock(1), "world1");
    EXPECT_EQ(GameData::KeyProgress(2), "pr_2");
    EXPECT_EQ(GameData::KeyBoost(BT::KBoostStopWind), "BOOST_KBoostStopWind");
    EXPECT_EQ(GameData::KeyBoost(BT::KBoostGiantball), "BOOST_KBoostGiantball");
}

TEST_F(GameDataTest, AnEmptyStoreReadsAsAFreshInstall) {
    EXPECT_EQ(GameData::GetCoins(), 0);
    EXPECT_EQ(GameData::GetGoldBalls(), 6);
    EXPECT_EQ(GameData::GetEnergy(), 100.0f);
    EXPECT_TRUE(GameData::GetLevelUnlocked(0, 0));
    EXPECT_FALSE(GameData::GetLevelUnlocked(0, 1));
    EXPECT_FALSE(GameData::IsWorldLocked(0));
    EXPECT_TRUE(GameData::IsWorldLocked(1));
    EXPECT_TRUE(GameData::IsAllBoostsLocked());
    EXPECT_FALSE(GameData::GetIsTutorialComplete());
    EXPECT_FALSE(GameData::HasPlayerNationality());
    EXPECT_EQ(GameData::GetMpFriendMatchId(), "");
    // Absent times default to now, on the clock of their kind.
    EXPECT_EQ(GameData::GetMpFriendMatchRequest(), DateTime::UtcNow());
    // Comparing two separate readings of the time works because the fixture's clock moves just
    // when a test advances it.
    EXPECT_EQ(GameData::GetEnergyTs(), DateTime::Now());
    EXPECT_EQ(store.size(), 0u);  // reading stores nothing
}

TEST_F(GameDataTest, FirstLevelAndFirstWorldStayOpenWhateverTheStoreSays) {
    // The two keys have opposite senses: 0 under un_ means a locked level, while 1 under world
    // means a locked world. Both lines therefore store "locked", and the getters have to overrule
    // them.
    TolvanePrefs::SetInt("un_0-0", 0);
    TolvanePrefs::SetInt("world0", 1);
    EXPECT_TRUE(GameData::GetLevelUnlocked(0, 0));
    EXPECT_FALSE(GameData::IsWorldLocked(0));
    GameData::UnlockWorld(2);
    EXPECT_FALSE(GameData::IsWorldLocked(2));
    // The default of -5 tells a stored 0 from a missing key, so this proves that UnlockWorld wrote
    // the value.
    EXPECT_EQ(TolvanePrefs::GetInt("world2", -5), 0);
}

TEST_F(GameDataTest, WorldProgressNeverGoesDown) {
    EXPECT_TRUE(GameData::SetWorldProgress(0, 3));
    // The result says whether progress went up. Setting the same value again counts as no change,
    // so it returns false just like a lower one.
    EXPECT_FALSE(GameData::SetWorldProgress(0, 3));
    EXPECT_FALSE(GameData::SetWorldProgress(0, 1));
    EXPECT_EQ(GameData::GetWorldProgress(0), 3);
    EXPECT_TRUE(GameData::SetWorldProgress(0, 4));
    EXPECT_EQ(GameData::GetWorldProgress(0), 4);
}

TEST_F(GameDataTest, AddingToALockedBoostStartsFromMinusOne) {
    struct Row {
        int start;  // -1: locked
        int add;
        int expected;
    } rows[] = {{-1, 1, 0}, {-1, 4, 3}, {0, 2, 2}, {5, -5, 0}};
    // -1 is the locked mark and also takes part in the sum: -1 + 1 gives 0, which unlocks the
    // boost but leaves none to use, and -1 + 4 gives 3. Spending down to 0 (5 - 5) doesn't lock it
    // again. SetBoost starts each row afresh, so the rows don't build on each other.
    for (const Row& r : rows) {
        GameData::SetBoost(BT::KBoostFreeze, r.start);
        GameData::AddBoost(BT::KBoostFreeze, r.add);
        EXPECT_EQ(GameData::GetBoosts(BT::KBoostFreeze), r.expected) << r.start << "+" << r.add;
        EXPECT_FALSE(GameData::IsBoostLocked(BT::KBoostFreeze));
        EXPECT_FALSE(GameData::IsAllBoostsLocked());
    }
}

TEST_F(GameDataTest, FriendMatchRequestIsStampedNowWhateverIsPassed) {
    GameData::SetMpFriendMatchRequest(DateTime(12345, DateTimeKind::Utc));
    // Moving the clock after the write tells a stored stamp from the default. A missing value
    // reads as the current time, which would now be five hours later than the expected one.
    clock.Advance(std::chrono::hours(5));
    DateTime stored = GameData::GetMpFriendMatchRequest();
    EXPECT_EQ(stored.kind, DateTimeKind::Utc);
    EXPECT_EQ(stored, DateTime::FromSystemTime(test::TestNow(), DateTimeKind::Utc));
}

TEST_F(GameDataTest, UserNameChangeIsAnnouncedAfterItIsStored) {
    std::string seen;
    // The handler reads the name back through GameData instead of being handed it, so it sees
    // "Vera" just if the store was written before the event fired.
    Subscription sub = GameData::OnUserNameChanged.Subscribe([&] { seen = GameData::GetPlayerNameUser(); });
    GameData::SetPlayerNameUser("Vera");
    EXPECT_EQ(seen, "Vera");
}

TEST_F(GameDataTest, FirstRunDefaultsApplyOnce) {
    LogCapture logs;
    EXPECT_TRUE(GameData::InitDefaults());
    EXPECT_EQ(TolvanePrefs::GetInt("INIT", 0), 1);
    // Read with a default of 1, so 0 can't come from a missing key.
    EXPECT_EQ(TolvanePrefs::GetInt("world0", 1), 0);
    EXPECT_EQ(GameDataCustomize::GetShirtState(0), ShirtStatus::Owned);
    // Shirt 0 is both owned and worn from the start, which is why the shipped tuning has to keep
    // the free shirt at index 0.
    EXPECT_EQ(GameDataCustomize::GetEquippedShirt(), 0);
    EXPECT_EQ(store.pendingChanges(), 0u);  // flushed
    EXPECT_FALSE(GameData::InitDefaults());
    // After the cloud sync wiped the registered data, they apply again.
    TolvanePrefs::DeleteKey("INIT");
    // INIT alone decides: the other defaults are still stored at this point, and deleting that one
    // key is enough to make them apply again.
    EXPECT_TRUE(GameData::InitDefaults());
}

TEST_F(GameDataTest, TheStartUpSceneGrantsTheStartingWalletOnce) {
    std::vector<int> coinChanges;
    Subscription sub = ResourceManager::OnCoinsChanged.Subscribe([&](int c) { coinChanges.push_back(c); });
    // Each pass builds a new Engine on the same store, as a restart of the game would. The wallet
    // has to read the same after both passes, so the second may grant nothing.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        Engine engine;
        // Set to another value first, so the 60 read below has to come from the initializer.
        engine.targetFrameRate = 30;
        auto* init = engine.scene().CreateObject("init")->AddComponent<GameInitializer>();
        // Adding the component doesn't run its start-up work; that happens in the frame below.
        // firstRun is therefore meaningful just after a frame has run.
        EXPECT_FALSE(init->firstRun);
        engine.RunFrames(1);
        EXPECT_EQ(engine.targetFrameRate, 60);
        EXPECT_EQ(init->firstRun, run == 0);
        EXPECT_EQ(GameData::GetCoins(), 100);
        EXPECT_EQ(GameData::GetGoldBalls(), 12) << "6 added to the 6 an empty store reads";
        EXPECT_TRUE(GameData::IsAllBoostsLocked());
        EXPECT_EQ(store.pendingChanges(), 0u);
    }
    // One event over both passes, carrying the new total.
    EXPECT_EQ(coinChanges, std::vector<int>{100});
    EXPECT_EQ(ResourceManager::instance().GetCoinsUncommitted(), 0) << "the start grant is not a match gain";

    // A new server account wipes the synced data; the next defaults grant again.
    GameData::InitKeys();
    // The wipe goes by the registered keys, so InitKeys has to come first. INIT and coins are both
    // among them, which is why the grant runs again and gives 100 rather than 200.
    GameDataSync::instance().DeletePlayerData();
    EXPECT_TRUE(GameInitializer::ApplyFirstRun());
    EXPECT_EQ(GameData::GetCoins(), 100);
    EXPECT_EQ(GameData::GetGoldBalls(), 12);
}

TEST_F(GameDataTest, SyncRegistrationOrderAndKinds) {
    GameData::InitKeys();
    GameData::InitKeys();  // twice changes nothing
    const GameDataSync& sync = GameDataSync::instance();
    // The first 13 integer keys are compared in order. The boosts stand in alphabetical order
    // here, not in the order the unlock levels use.
    std::vector<std::string> firstInts(sync.ikeys.begin(), sync.ikeys.begin() + 13);
    EXPECT_EQ(firstInts, (std::vector<std::string>{"TUT", "TUT_DU", "INIT", "coins", "gballs", "troph", "fbrew",
                                                   "fbfriendrew", "BOOST_KBoostFreeze", "BOOST_KBoostGiantball",
                                                   "BOOST_KBoostMultiball", "BOOST_KBoostPowerShot",
                                                   "BOOST_KBoostStopWind"}));
    std::vector<std::string> strings(sync.skeys.begin(), sync.skeys.begin() + 6);
    EXPECT_EQ(strings, (std::vector<std::string>{"pname", "puname", "pnat", "MDFR", "MPFR", "energy_ts"}));
    EXPECT_EQ(sync.fkeys, (std::vector<std::string>{"energy"}));
    // Then the statistics, shirts 0-41 + EQSHIRT, hats 1-9 + EQHAT; special items among strings.
    EXPECT_EQ(sync.ikeys.size(), 13u + 2u + 6u + 43u + 10u);
    // Index 15 follows from the parts of the sum above: 13 keys, then 2 more, then the statistics.
    // A key added earlier in the list moves this index and the total together.
    EXPECT_EQ(sync.ikeys[15], "STAT_KICK");
    EXPECT_EQ(sync.ikeys.back(), "EQHAT");
    EXPECT_EQ(sync.skeys.back(), "SP_3");
    // Keys that stay on the device. The float list was compared in full above, so checking the
    // other two lists is enough.
    for (const char* unsynced : {"dblc", "MSG_WORLD", "M1", "lang", "sounds"}) {
        EXPECT_EQ(std::count(sync.ikeys.begin(), sync.ikeys.end(), unsynced), 0) << unsynced;
        EXPECT_EQ(std::count(sync.skeys.begin(), sync.skeys.end(), unsynced), 0) << unsynced;
    }

    // A level's keys join the list when it is registered, and they go at the end. World-wide keys
    // come along with the level's own, so one call adds six. The reference sync sees them because
    // it refers to the shared instance.
    GameData::InitLevelKey(1, 4);
    EXPECT_EQ(std::vector<std::string>(sync.ikeys.end() - 6, sync.ikeys.end()),
              (std::vector<std::string>{"1-4", "hs_1-4", "st_1-4", "un_1-4", "world1", "pr_1"}));
}

}  // namespace
}  // namespace velmora
