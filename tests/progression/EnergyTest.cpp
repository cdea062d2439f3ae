// The energy pool: refill with wall-clock time (also while closed), level-start costs,
// videos and boxes on a full pool, the energy hat, and damaged stored stamps.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "ProgressionFixture.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/common/TolvanePrefs.h"
#include "game/match/MatchPlayerData.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataCustomize.h"
#include "game/progression/PlayerPrefUtils.h"

namespace velmora {
namespace {

using std::chrono::seconds;

class EnergyTest : public test::ProgressionTest {
protected:
    EnergyTest() { sub = EnergyManager::OnEnergyChanged.Subscribe([this](float c) { changes.push_back(c); }); }

    // Stores a pool as a previous run left it, `ago` seconds before now.
    void StoreSaved(float value, seconds ago) {
        GameData::SetEnergy(value);
        GameData::SetEnergyTs(DateTime::FromSystemTime(clock.LocalNow() - ago, DateTimeKind::Local));
        TolvanePrefs::Save();
    }
    // Starts the pool as the menu does: created, then its first frame.
    EnergyManager& StartPool() {
        EnergyManager* pool = engine.scene().CreateObject("energy")->AddComponent<EnergyManager>();
        engine.RunFrames(1);
        return *pool;
    }

    Engine engine;
    std::vector<float> changes;
    Subscription sub;
};

TEST_F(EnergyTest, StartCreditsTheTimeSinceTheLastSave) {
    struct Row {
        float stored;
        int secondsAgo;
        bool energyHat;
        float expected;
        int attempts;
    } rows[] = {
        {0, 500, false, 50, 2},    // closed for 500 s at the default rate
        {90, 500, false, 100, 4},  // capped at the maximum
        {0, 500, true, 75, 3},     // the energy hat refills half as fast again
        {50, -300, false, 50, 2},  // a clock set back gives nothing, takes nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.stored << " energy, " << r.secondsAgo << " s ago, hat " << r.energyHat);
        GameDataCustomize::SetEquippedHat(r.energyHat ? HatId::EnergyHat : HatId::NoHat);
        StoreSaved(r.stored, seconds(r.secondsAgo));
        EnergyManager& pool = StartPool();
        EXPECT_FLOAT_EQ(pool.energy(), r.expected);
        EXPECT_EQ(pool.GetAttemptsAvailable(), r.attempts);
        EXPECT_EQ(pool.GetMaxAttempts(), 4);
        // The credited pool is stored at once, stamped now.
        EXPECT_FLOAT_EQ(GameData::GetEnergy(), r.expected);
        EXPECT_EQ(GameData::GetEnergyTs(), DateTime::Now());
        EXPECT_EQ(store.pendingChanges(), 0u);
        engine.scene().Destroy(&pool.gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(EnergyTest, AFreshInstallStartsFull) {
    EnergyManager& pool = StartPool();
    EXPECT_TRUE(pool.IsFull());
    EXPECT_EQ(pool.GetSecondsUntilFull(), 0);
    EXPECT_EQ(pool.GetSecondsToNextLife(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(EnergyTest, OneShortOfALevelStartWaitsForTheNextLife) {
    StoreSaved(20, seconds(0));
    EnergyManager& pool = StartPool();
    EXPECT_FALSE(pool.IsEnoughEnergyForGame());
    EXPECT_EQ(pool.GetAttemptsAvailable(), 0);
    EXPECT_EQ(pool.GetSecondsToNextLife(), 10);
    EXPECT_EQ(pool.GetSecondsUntilFull(), 800);
    clock.Advance(seconds(10));
    EXPECT_TRUE(pool.IsEnoughEnergyForGame());
    EXPECT_EQ(pool.GetSecondsToNextLife(), 210) << "the next start after this one is at 42";
}

TEST_F(EnergyTest, ALevelStartCostsItsEnergyAndSurvivesARestart) {
    EnergyManager& pool = StartPool();
    pool.ConsumeEnergyGame();
    EXPECT_EQ(changes, std::vector<float>{-21.0f});
    EXPECT_FLOAT_EQ(pool.energy(), 79);
    EXPECT_FLOAT_EQ(GameData::GetEnergy(), 79);
    EXPECT_EQ(store.pendingChanges(), 0u);
    EXPECT_LT(std::stoll(TolvanePrefs::GetString("energy_ts")), 0) << "stored in the local form";

    clock.Advance(seconds(100));
    EXPECT_FLOAT_EQ(pool.energy(), 89);
    pool.ConsumeEnergyGame();  // spends from the refilled value
    EXPECT_FLOAT_EQ(pool.energy(), 68);

    // Next run, a minute later.
    engine.scene().Destroy(&pool.gameObject());
    engine.RunFrames(1);
    clock.Advance(seconds(60));
    EXPECT_FLOAT_EQ(StartPool().energy(), 74);
}

TEST_F(EnergyTest, AVideoOnAFullPoolIsCappedButStillReportedAfterItsDelay) {
    EnergyManager& pool = StartPool();
    pool.AddEnergy(30, 0.7f);
    EXPECT_FLOAT_EQ(pool.energy(), 100);
    EXPECT_TRUE(changes.empty()) << "the event waits for the video's delay";
    engine.RunFrames(40);
    EXPECT_TRUE(changes.empty());
    engine.RunFrames(4);
    EXPECT_EQ(changes, std::vector<float>{30.0f});
    engine.RunFrames(60);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(EnergyTest, AMysteryBoxAddsOnTopOfTheRefillAtOnce) {
    StoreSaved(63, seconds(0));
    EnergyManager& pool = StartPool();
    clock.Advance(seconds(30));
    pool.AddEnergy(5, 0);
    EXPECT_EQ(changes, std::vector<float>{5.0f});
    EXPECT_FLOAT_EQ(pool.energy(), 71);
    EXPECT_FLOAT_EQ(GameData::GetEnergy(), 71);
}

// A box collected in a level scene that has no pool yet, or whose pool has not had its
// first frame, adds to what was stored; it never writes a full pool over it.
TEST_F(EnergyTest, ABoxBeforeThePoolsFirstFrameAddsToTheStoredPool) {
    StoreSaved(40, seconds(0));
    MatchPlayerData::AddEnergy(5);
    EnergyManager* pool = EnergyManager::instance();
    ASSERT_NE(pool, nullptr) << "the box brings up the run's pool";
    EXPECT_FLOAT_EQ(GameData::GetEnergy(), 45);
    EXPECT_EQ(changes, std::vector<float>{5.0f});

    pool->AddEnergy(5, 0);  // still before its first frame
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(pool->energy(), 50);
    EXPECT_FLOAT_EQ(GameData::GetEnergy(), 50);
    MatchPlayerData::AddEnergy(3);
    EXPECT_EQ(EnergyManager::instance(), pool) << "one pool for the run";
    EXPECT_FLOAT_EQ(pool->energy(), 53);
}

TEST_F(EnergyTest, FillingReportsWhatWasMissing) {
    StoreSaved(40, seconds(0));
    EnergyManager& pool = StartPool();
    pool.FillEnergy();
    EXPECT_EQ(changes, std::vector<float>{60.0f});
    EXPECT_TRUE(pool.IsFull());
    EXPECT_FLOAT_EQ(GameData::GetEnergy(), 100);
}

TEST_F(EnergyTest, TheEnergyHatChangesTheRateFromTheLastUpdateOn) {
    StoreSaved(50, seconds(0));
    EnergyManager& pool = StartPool();
    EXPECT_FLOAT_EQ(pool.GetEnergyInSecond(), 0.1f);
    clock.Advance(seconds(100));
    GameDataCustomize::SetEquippedHat(HatId::EnergyHat);
    EXPECT_EQ(changes, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(pool.GetEnergyInSecond(), 0.15f);
    EXPECT_FLOAT_EQ(pool.energy(), 65);
    GameDataCustomize::SetEquippedHat(HatId::VikingHat);
    EXPECT_FLOAT_EQ(pool.GetEnergyInSecond(), 0.1f);
    engine.scene().Destroy(&pool.gameObject());
    engine.RunFrames(1);
    GameDataCustomize::SetEquippedHat(HatId::EnergyHat);
    EXPECT_EQ(changes.size(), 2u) << "a destroyed pool no longer listens";
}

TEST_F(EnergyTest, ADamagedStampCreditsNoRefill) {
    GameData::SetEnergy(30);
    TolvanePrefs::SetString("energy_ts", "yesterday");
    LogCapture logs;
    EnergyManager& pool = StartPool();
    EXPECT_TRUE(logs.Contains("ERROR PARSING SAVED ENERGY TIMESTAMP FORMAT"));
    EXPECT_FLOAT_EQ(pool.energy(), 30);
    EXPECT_EQ(GameData::GetEnergyTs(), DateTime::Now()) << "a sound stamp replaces it";
}

TEST_F(EnergyTest, AChangeOfZoneNeitherGivesNorTakesEnergy) {
    clock.SetOffset(std::chrono::hours(1));
    StoreSaved(30, seconds(0));
    EnergyManager& pool = StartPool();
    clock.SetOffset(std::chrono::hours(2));  // summer time starts, or the player travels east
    EXPECT_FLOAT_EQ(pool.energy(), 30);
    clock.Advance(seconds(100));
    EXPECT_FLOAT_EQ(pool.energy(), 40);
    engine.scene().Destroy(&pool.gameObject());
    engine.RunFrames(1);
    clock.SetOffset(std::chrono::hours(-6));  // a long flight west
    EXPECT_FLOAT_EQ(StartPool().energy(), 40) << "the stored stamp keeps its instant";
}

TEST_F(EnergyTest, RegainingFocusReloadsWithoutCountingTimeTwice) {
    StoreSaved(0, seconds(0));
    EnergyManager& pool = StartPool();
    engine.SetApplicationFocus(false);
    clock.Advance(seconds(200));
    engine.SetApplicationFocus(true);
    EXPECT_FLOAT_EQ(pool.energy(), 20);
    EXPECT_FLOAT_EQ(GameData::GetEnergy(), 20);
    clock.Advance(seconds(50));
    EXPECT_FLOAT_EQ(pool.energy(), 25);
}

}  // namespace
}  // namespace velmora
