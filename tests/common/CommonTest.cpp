// The shared helpers: level identifiers, boost kinds, single instances and the coin flips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/common/BoostType.h"
#include "game/common/Level.h"
#include "game/common/NumberText.h"
#include "game/common/MyRandom.h"
#include "game/common/MysteryBoxItem.h"
#include "game/common/Singleton.h"
#include "game/common/TolvaneLogger.h"

namespace velmora {
namespace {

TEST(LevelId, TextAndIntegerForms) {
    struct Row {
        Level level;
        const char* text;
        int asInt;
    } rows[] = {
        {Level(0, 2), "1-3", 2},
        {Level(0, 0), "1-1", 0},
        {Level(2, 23), "3-24", 71},
        {Level(1, 100), "C-1", 124},
        {Level(0, 101), "C-2", 101},
    };
    // The integer is world * 24 + level, both from zero: 3-24 is 2 * 24 + 23 = 71, and C-1 is 1 *
    // 24 + 100 = 124.
    for (const Row& r : rows) {
        EXPECT_EQ(r.level.ToString(), r.text);
        EXPECT_EQ(r.level.ToInt(), r.asInt);
        // Special levels do not convert back. Their text is not accepted by Parse, and their
        // number is ambiguous: 101 is also 4 * 24 + 5.
        if (!r.level.IsSpecial()) {
            EXPECT_EQ(Level::Parse(r.text), r.level);
            EXPECT_EQ(Level::FromInt(r.asInt), r.level);
        }
    }
    EXPECT_TRUE(Level::Null().IsNull());
    EXPECT_TRUE(Level::Endless().IsSpecial());
    EXPECT_EQ(Level::Endless(), Level(1, 100));
}

TEST(LevelId, ParseFailureWarnsAndFallsBackToTheFirstLevel) {
    for (const char* bad : {"", "3", "a-b", "1-", "-2", "C-1", "1-2-3"}) {
        // A new capture for each input, so a warning from an earlier one cannot satisfy the check.
        LogCapture logs;
        EXPECT_EQ(Level::Parse(bad), Level(0, 0)) << bad;
        EXPECT_TRUE(logs.Contains(std::string("Warning : Parsing level failed ") + bad)) << bad;
    }
}

// Input that must name a level (command lines, config files) takes only plain "W-L".
TEST(LevelId, TryParseTakesOnlyTwoNumbersFromOne) {
    struct Row {
        const char* text;
        std::optional<Level> level;
    } rows[] = {
        {"1-1", Level(0, 0)},
        {"3-24", Level(2, 23)},
        {"4-30", Level(3, 29)},  // ranges are the caller's to check
        {"", std::nullopt},
        {"1", std::nullopt},
        {"1-", std::nullopt},
        {"-1", std::nullopt},
        {"0-1", std::nullopt},
        {"1-0", std::nullopt},
        {"1--1", std::nullopt},
        {"+1-1", std::nullopt},
        {" 1-1", std::nullopt},
        {"1-1 ", std::nullopt},
        {"1-2-3", std::nullopt},
        {"C-1", std::nullopt},
        {"99999999999-1", std::nullopt},
    };
    for (const Row& r : rows) {
        LogCapture logs;
        EXPECT_EQ(Level::TryParse(r.text), r.level) << '"' << r.text << '"';
        // Unlike Parse, this form stays quiet about bad input and leaves the message to the
        // caller.
        EXPECT_FALSE(logs.Contains("Parsing level failed")) << r.text;
    }
}

// A minimal singleton that counts how often its creation hook runs, so the tests can tell an
// accepted instance from a rejected one.
class Music : public Singleton<Music> {
public:
    int created = 0;
    void OnSingletonCreate() override { ++created; }
};

// Box items and boost kinds are stored and recorded by number: the numbers must stay as
// they are and each boost item must grant the boost of its own number.
TEST(BoostKinds, StoredNumbersAndTheBoxItemsThatGrantThem) {
    struct Row {
        MysteryBoxItem item;
        int stored;
        std::optional<BoostType> boost;
        const char* name;
    } rows[] = {
        {MysteryBoxItem::Energy, 0, std::nullopt, ""},
        {MysteryBoxItem::WindBoost, 1, BoostType::KBoostStopWind, "KBoostStopWind"},
        {MysteryBoxItem::PowerBoost, 2, BoostType::KBoostPowerShot, "KBoostPowerShot"},
        {MysteryBoxItem::ControlBoost, 3, BoostType::KBoostFreeze, "KBoostFreeze"},
        {MysteryBoxItem::MultiBallBoost, 4, BoostType::KBoostMultiball, "KBoostMultiball"},
        {MysteryBoxItem::GiantBallBoost, 5, BoostType::KBoostGiantball, "KBoostGiantball"},
        {MysteryBoxItem::Coins, 6, std::nullopt, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored);
        EXPECT_EQ(static_cast<int>(r.item), r.stored);
        EXPECT_EQ(BoostOfItem(r.item), r.boost);
        // Energy and coins grant no boost, so there is nothing to convert back, and the lines
        // below read the optional's value.
        if (!r.boost) continue;
        EXPECT_EQ(static_cast<int>(*r.boost), r.stored);
        EXPECT_EQ(ItemOfBoost(*r.boost), r.item);
        EXPECT_EQ(BoostTypeName(*r.boost), r.name);
        EXPECT_EQ(BoostTypeFromName(r.name), r.boost);
    }
    // KBoostCount marks the end of the kinds and is not one itself, so it must have no name and
    // must not be found by one.
    EXPECT_EQ(BoostTypeName(BoostType::KBoostCount), "");
    EXPECT_EQ(BoostTypeFromName("KBoostCount"), std::nullopt);
}

TEST(SingletonRules, NonPersistentLatestWinsAndClearsOnDestroy) {
    Engine engine;
    auto* a = engine.scene().CreateObject("a")->AddComponent<Music>();
    EXPECT_EQ(Music::instance(), a);
    EXPECT_EQ(a->created, 1);
    auto* b = engine.scene().CreateObject("b")->AddComponent<Music>();
    EXPECT_EQ(Music::instance(), b);
    engine.scene().Destroy(&b->gameObject());
    // Destroy() is followed by a frame so that the removal is carried out before the instance is
    // looked up.
    engine.Frame(0.01f);
    // The first object still exists, but having been replaced it does not become the instance
    // again.
    EXPECT_EQ(Music::instance(), nullptr);
}

TEST(SingletonRules, PersistentFirstOneStaysAndLaterOnesDestroyThemselves) {
    // An empty scene is enough, because the load is there to clear away whatever does not persist.
    SceneRegistry::Register("SingletonTestScene", [](Scene&) {});
    Engine engine;
    Music* first;
    {
        Scene::BuildScope build(engine.scene());
        first = engine.scene().CreateObject("first")->AddComponent<Music>();
        // The flag is set while the build scope is still open. In the test above, without a scope,
        // the instance registers during AddComponent, which would be too early for this setting.
        first->isPersistant = true;
    }
    Music* second;
    {
        Scene::BuildScope build(engine.scene());
        second = engine.scene().CreateObject("second")->AddComponent<Music>();
        second->isPersistant = true;
    }
    // The raw pointer must not be used once the object is destroyed. The handle can still be
    // asked, and turns false.
    Handle<GameObject> secondObject(&second->gameObject());
    EXPECT_EQ(Music::instance(), first);
    // The rejected instance never runs its creation hook. This is read before the frame that
    // destroys it.
    EXPECT_EQ(second->created, 0);
    engine.Frame(0.01f);
    EXPECT_FALSE(secondObject);
    engine.LoadScene("SingletonTestScene");
    engine.Frame(0.01f);
    EXPECT_EQ(Music::instance(), first) << "a persistent instance survives scene loads";
}

TEST(CoinFlips, FollowTheirThresholds) {
    struct Row {
        // The two flips part at 100: RandomOneMinusOne gives 1 from 101 upwards, RandomZeroOne
        // already from 100.
        int draw;
        int oneMinusOne;
        int zeroOne;
    } rows[] = {{0, -1, 0}, {99, -1, 0}, {100, -1, 1}, {101, 1, 1}, {199, 1, 1}};
    for (const Row& r : rows) {
        ScriptedRandom s;
        // Two equal draws, one for each of the two calls below.
        s.ints = {r.draw, r.draw};
        ScopedRandom use(s);
        EXPECT_EQ(MyRandom::RandomOneMinusOne(), r.oneMinusOne) << r.draw;
        EXPECT_EQ(MyRandom::RandomZeroOne(), r.zeroOne) << r.draw;
    }
}

TEST(CoinFlips, RangeRules) {
    // A fixed seed makes the 2000 draws the same on each run.
    SeededRandom s(7);
    ScopedRandom use(s);
    EXPECT_EQ(MyRandom::Range(5, 5), 5) << "an empty integer range gives its lower bound";
    EXPECT_EQ(MyRandom::Range(5, 2), 5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = MyRandom::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the upper bound is excluded";
        float f = MyRandom::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        // For floats the upper bound itself is allowed, while the integer form above excludes it.
        ASSERT_LE(f, 1.0f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    // Without this, a generator stuck on one value would pass the range checks.
    EXPECT_TRUE(sawLow && sawHigh);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(GameLog, AnOversizedLogIsSetAsideAndANewOneStarted) {
    // The process id keeps test runs that happen at the same time out of each other's directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("velmora-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream big(dir / "velmora.log", std::ios::binary);
        // One byte over the limit, the smallest size that clearly calls for setting the log aside.
        big << std::string(TolvaneLogger::MAX_LOG_BYTES + 1, 'x');
    }
    ASSERT_TRUE(TolvaneLogger::OpenLogFile(dir));
    TolvaneLogger::Warning("after the rotation");
    Log::SetFile("");
    // The old log must be moved whole, so its size is unchanged to the byte.
    EXPECT_EQ(std::filesystem::file_size(dir / "velmora.log.1"), TolvaneLogger::MAX_LOG_BYTES + 1);
    // The new log holds little more than the warning just written. A copy of the old content would
    // push it far past this bound.
    EXPECT_LT(std::filesystem::file_size(dir / "velmora.log"), 1000u);

    // A small log is kept and appended to.
    ASSERT_TRUE(TolvaneLogger::OpenLogFile(dir));
    TolvaneLogger::Warning("second start");
    Log::SetFile("");
    std::ifstream in(dir / "velmora.log");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first message is still there after the second opening, so a log under the limit was
    // neither replaced nor emptied.
    EXPECT_NE(text.find("after the rotation"), std::string::npos);
    EXPECT_NE(text.find("second start"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The browser build writes numbers by trying digits; it must give the very texts that
// to_chars gives on the desktop, or logs and wind readings would differ between the two.
TEST(NumberText, TryingDigitsGivesTheShortestForm) {
    const float floats[] = {0.0f, -0.0f, 3.0f, -3.0f, 1.5f, 0.1f, 0.3f, 4.5f, -2.7f, 1234.5f, 0.0625f, 1.0f / 3.0f};
    for (float v : floats) {
        EXPECT_EQ(ShortestTextByDigits(v), ShortestText(v)) << v;
        // The text must read back as the very same float. Negative zero compares equal to zero, so
        // its sign is not covered by this line.
        EXPECT_EQ(std::strtof(ShortestText(v).c_str(), nullptr), v);
    }
    const double doubles[] = {0.1, 2.5, -7.0, 1.0 / 3.0, 123456.789};
    for (double v : doubles) EXPECT_EQ(ShortestTextByDigits(v), ShortestText(v)) << v;
    // The loops compare the two routines with each other; these literals pin down the actual text.
    EXPECT_EQ(ShortestText(1.5f), "1.5");
    EXPECT_EQ(ShortestText(0.1f), "0.1");  // not 0.100000001
}

}  // namespace
}  // namespace velmora
