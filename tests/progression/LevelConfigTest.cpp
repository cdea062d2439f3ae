// Level records from level files, and the registry built from them.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/progression/LevelConfig.h"
#include "game/progression/LevelManager.h"

namespace velmora {
namespace {

TEST(LevelConfigFile, AbsentFieldsTakeTheirDefaultsAndEnumsReadByName) {
    // The empty record shows the defaults on their own. The second sets fields of each kind
    // (number, enum, vector, list, nested object) and leaves others out, so defaults and read
    // values are checked side by side.
    auto read = ReadLevelConfigs(R"([
        {},
        {"level": 5, "world": 1, "gameType": "PinShooting", "goalieLevel": "Week", "windDirection": "ConstantLeft",
         "excludedBoosts": ["KBoostMultiball", "KBoostStopWind"], "shootPosition": [1.5, 0, 22],
         "speedTarget": [2, 0.5], "ballsMultiplayer": 3,
         "targets": [{"spawnArea": {"x": -3, "y": 0.5, "width": 6, "height": 1.5}, "points": 12}],
         "extraObjects": [{"templatePath": "Pins/Pin", "position": [0, 0, 1]}]}
    ])",
                                 "world2.json");
    // Fatal, because the lines below read through the optional and index into the list.
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0], LevelConfig());
    const LevelConfig& c = (*read)[1];
    // The file gives level and world as separate fields; Level takes the world first, so world 1
    // with level 5 is Level(1, 5).
    EXPECT_EQ(c.GetLevel(), Level(1, 5));
    EXPECT_EQ(c.gameType, LevelConfig::GameType::PinShooting);
    EXPECT_EQ(c.goalieLevel, LevelConfig::EGoalieLevel::Week);
    EXPECT_EQ(c.windDirection, LevelConfig::WindDirection::ConstantLeft);
    EXPECT_EQ(c.excludedBoosts, (std::vector<BoostType>{BoostType::KBoostMultiball, BoostType::KBoostStopWind}));
    EXPECT_EQ(c.shootPosition, Vec3(1.5f, 0.0f, 22.0f));
    EXPECT_EQ(c.speedTarget, Vec2(2.0f, 0.5f));
    ASSERT_EQ(c.targets.size(), 1u);
    EXPECT_EQ(c.targets[0].spawnArea, (LevelConfig::Rect{-3.0f, 0.5f, 6.0f, 1.5f}));
    EXPECT_EQ(c.targets[0].points, 12);
    // The target in the text has no scale. Defaults apply inside nested records too, here 1 for
    // the scale and, further down, no rotation for the extra object.
    EXPECT_EQ(c.targets[0].scale, 1.0f);
    ASSERT_EQ(c.extraObjects.size(), 1u);
    EXPECT_EQ(c.extraObjects[0].templatePath, "Pins/Pin");
    EXPECT_EQ(c.extraObjects[0].rotation, Vec3(0.0f));
    // Untouched fields keep their defaults.
    EXPECT_EQ(c.maxPoints, 320);
    EXPECT_TRUE(c.enableGoalie);
    EXPECT_EQ(c.info, "Add info here");
}

TEST(LevelConfigFile, WrittenRecordsReadBackTheSame) {
    // Fields are given values other than their defaults on purpose. If the writer dropped a field
    // that still held its default, the reader would fill in that same default and the comparison
    // would pass. A field added to LevelConfig should get a changed value here as well.
    LevelConfig c;
    c.level = 100;
    c.world = 1;
    c.gameType = LevelConfig::GameType::EndlessMode;
    c.constTargetPoints = {1, 2};
    c.cameraPoseRotation = Vec3(10, 200, 0);
    c.excludedBoosts = {BoostType::KBoostGiantball};
    c.targets.push_back({{1, 2, 3, 4}, 0.5f, 9});
    c.extraObjects.push_back({Vec3(1, 2, 3), "Ducks/Duck", Vec3(0, 90, 0)});
    c.stringStartGame = "StartGame.Endless";
    // The plain record goes along as the second entry, so the round trip also covers untouched
    // fields and the order of records.
    auto back = ReadLevelConfigs(WriteLevelConfigs({c, LevelConfig()}), "mem");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<LevelConfig>{c, LevelConfig()}));
}

TEST(LevelConfigFile, BadRecordsAreLeftOutWithTheFileRecordAndFieldNamed) {
    struct Case {
        // One array element, placed between two good records by the loop below.
        const char* record;
        const char* message;
    } cases[] = {
        {R"({"gameType": "Football"})", "world1.json record 1 left out: field gameType: expected one of GoalShooting"},
        {R"({"balls": "ten"})", "record 1 left out: field balls: expected a whole number"},
        {R"({"balls": 2.5})", "field balls: expected a whole number"},
        {R"({"shootPosition": [0, 20]})", "field shootPosition: expected an array of 3 numbers"},
        {R"({"excludedBoosts": ["KBoostFreeze", "Turbo"]})", "field excludedBoosts[1]: expected a boost name"},
        {R"({"targets": [{}, {"spawnArea": {"x": "left"}}]})", "field targets[1].spawnArea.x: expected a number"},
        {R"({"enableGoalie": 1})", "field enableGoalie: expected true or false"},
        {R"([1, 2])", "record 1 left out: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        LogCapture logs;
        // The bad record is the second of three, so the messages call it record 1, counting from
        // 0.
        auto read = ReadLevelConfigs(std::string("[{\"level\": 0}, ") + c.record + ", {\"level\": 2}]", "world1.json");
        ASSERT_TRUE(read);
        // Left-out records leave no gap: the record with level 2 was at index 2 in the file and is
        // at index 1 in the result. A position in the list is therefore not a position in the
        // file.
        ASSERT_EQ(read->size(), 2u);  // the good neighbours still load
        EXPECT_EQ((*read)[1].level, 2);
        EXPECT_TRUE(logs.Contains(c.message)) << (logs.lines().empty() ? "" : logs.lines()[0]);
    }
}

TEST(LevelConfigFile, BrokenFilesAndUnknownFields) {
    LogCapture logs;
    // Two ways to lose the whole file: text that doesn't parse, and text that parses but holds an
    // object where the array of records should be. Each has its own message.
    EXPECT_FALSE(ReadLevelConfigs("[{\"level\": 0", "world3.json"));
    EXPECT_TRUE(logs.Contains("world3.json is not valid JSON"));
    EXPECT_FALSE(ReadLevelConfigs("{\"level\": 0}", "world3.json"));
    EXPECT_TRUE(logs.Contains("world3.json must hold an array"));

    // Drops the lines from the refused files, so the checks below see just what the next read
    // logs.
    logs.Clear();
    // A misspelled name at the top and one inside a target. Neither costs the record, which is why
    // the size is still 1. The warning names the nested field without an index, as
    // targets[].point, while errors about values do give one, as in targets[1].spawnArea.x.
    auto read = ReadLevelConfigs(R"([{"ballls": 3, "targets": [{"point": 1}]}])", "world1.json");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 1u);
    EXPECT_TRUE(logs.Contains("world1.json record 0 has an unknown field 'ballls'"));
    EXPECT_TRUE(logs.Contains("unknown field 'targets[].point'"));
}

// Text no level file of ours holds, as a fuzzer or a damaged download makes it: the
// file is refused, or the record left out, with one short line naming file and field.
TEST(LevelConfigFile, HostileTextIsRefusedWithAShortLine) {
    const std::string huge(100000, 'x');
    struct Case {
        const char* what;
        std::string record;
        // True where the parser itself gives up, on depth or on a number no double can hold, since
        // there are then no records to save. The other faults show up once the text is parsed and
        // touch one record. 60 brackets inside an object inside the array make 62 levels, under
        // the limit of 64, so that case loses its record and not the file. Likewise 1e39 fits a
        // double but not a float.
        bool fileRefused;
        const char* message;
    } cases[] = {
        {"a field nested 100,000 deep", R"({"maxPoints": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         true, "world1.json is not valid JSON: nested deeper than 64 levels"},
        {"a number beyond double range", R"({"maxPoints": 1e400})", true, "world1.json is not valid JSON: number overflow"},
        {"a deep value of the wrong type", R"({"balls": )" + std::string(60, '[') + std::string(60, ']') + "}", false,
         "field balls: expected a whole number, got an array of 1 entry"},
        {"a long text for a number", R"({"balls": ")" + huge + R"("})", false, "field balls: expected a whole number, got the text"},
        {"2^40 balls", R"({"balls": 1099511627776})", false, "field balls: number out of range: the number 1099511627776"},
        {"2^64 - 1 as a level", R"({"level": 18446744073709551615})", false, "field level: number out of range"},
        {"a float beyond float range", R"({"windMax": 1e39})", false, "field windMax: number out of range"},
        {"a long unknown field name", R"({")" + huge + R"(": 1})", false, "has an unknown field 'xxxxxxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture logs;
        auto read = ReadLevelConfigs("[{\"level\": 0}, " + c.record + ", {\"level\": 2}]", "world1.json");
        if (c.fileRefused) {
            EXPECT_FALSE(read);
        } else {
            ASSERT_TRUE(read);
            // Looks at the last record instead of index 1, because the count differs between
            // cases: a bad value leaves two records, while an unknown field name keeps its record
            // and leaves three.
            EXPECT_EQ(read->back().level, 2) << "the good neighbours still load";
        }
        EXPECT_TRUE(logs.Contains(c.message)) << (logs.lines().empty() ? "" : logs.lines()[0].substr(0, 300));
        // The field name of 100,000 characters is in the text too, so names have to be shortened
        // in messages as well as values.
        for (const std::string& line : logs.lines()) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
    }
}

TEST(LevelConfigRecord, MultiplayerBallsAreHalfUnlessSet) {
    struct Row {
        int balls, ballsMultiplayer, expected;
    } rows[] = {{9, -1, 4}, {10, -1, 5}, {9, 7, 7}, {9, 0, 0}};
    // -1 means "not set" and gives half of balls, rounded down: 9 gives 4 and 10 gives 5. 0 is a
    // real setting and is returned as it stands, so the test for "not set" can't be "zero or
    // less".
    for (const Row& r : rows) {
        LevelConfig c;
        c.balls = r.balls;
        c.ballsMultiplayer = r.ballsMultiplayer;
        EXPECT_EQ(c._ballsMultiplayer(), r.expected) << r.balls << " " << r.ballsMultiplayer;
    }
}

LevelConfig Make(int world, int level) {
    LevelConfig c;
    c.world = world;
    c.level = level;
    // Puts the world and level into the text, so a lookup can be checked for the record it found
    // and not just for finding one.
    c.info = std::to_string(world) + "/" + std::to_string(level);
    return c;
}

TEST(LevelRegistry, SlotsSpecialsAndEmptySlots) {
    LevelManager registry;
    // A mix of every kind: ordinary levels, the specials 100 and 101, the last level 23, a repeat
    // of 0/3, a world past the last one, and level 50, which is neither an ordinary level nor a
    // special.
    registry.SetLevelConfigs({Make(0, 0), Make(0, 3), Make(1, 100), Make(1, 101), Make(2, 23), Make(0, 3),
                              Make(3, 0), Make(0, 50)});
    // Capturing starts after SetLevelConfigs, yet the checks below expect the messages about
    // repeated and misplaced records. Those have to be logged by the later calls, so this order
    // matters.
    LogCapture logs;
    // Counts the records handed in, the repeat and the two without a place included.
    EXPECT_EQ(registry.GetConfigCount(), 8);
    ASSERT_TRUE(registry.GetLevelConfig(0, 3));
    EXPECT_EQ(registry.GetLevelConfig(0, 3)->info, "0/3");
    EXPECT_EQ(registry.GetLevelConfig(Level(1, 101))->info, "1/101");
    // The endless level is stored as special level 100 of world 1, so it is found like any other
    // special.
    EXPECT_EQ(registry.GetLevelConfig(Level::Endless())->info, "1/100");
    EXPECT_EQ(registry.GetLevelConfig(0, 1), nullptr);   // an empty slot
    EXPECT_EQ(registry.GetLevelConfig(0, 24), nullptr);  // past the last level
    EXPECT_EQ(registry.GetWorld(1).specials.size(), 2u);
    EXPECT_TRUE(logs.Contains("configured twice"));
    EXPECT_TRUE(logs.Contains("level 0 of world index 3 has no place in the worlds"));
    EXPECT_TRUE(logs.Contains("level 50 of world index 0 has no place"));

    logs.Clear();
    // World 2 was given no specials. A special that isn't there returns null and is logged.
    EXPECT_EQ(registry.GetLevelConfig(Level(2, 100)), nullptr);
    EXPECT_TRUE(logs.Contains("Special level not found 100"));
}

TEST(LevelRegistry, ShippedLevelFilesLoadCleanly) {
    Engine engine(EngineOptions{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", {}});
    LogCapture logs;
    std::vector<LevelConfig> all = LevelManager::LoadLevelFiles(engine.resources());
    // Turns each logged line into a failure of its own, so even a warning about an unknown field
    // in a shipped file fails the test, and all of them are listed at once.
    for (const std::string& line : logs.lines()) ADD_FAILURE() << line;
    LevelManager registry;
    registry.SetLevelConfigs(all);
    const LevelConfig* first = registry.GetLevelConfig(0, 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->enableGoalie);
    EXPECT_EQ(first->defenderCount, 0);
    // The ranges leave room for tuning: z may lie from 17 to 23 and x from -1 to 1.
    EXPECT_NEAR(first->shootPosition.z, 20.0f, 3.0f);
    EXPECT_NEAR(first->shootPosition.x, 0.0f, 1.0f);
}

}  // namespace
}  // namespace velmora
