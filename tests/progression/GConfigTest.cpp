// The tuning file: the shipped one is complete and fair, a broken one is refused with
// the file and field named, and the lookups the shops and the boost intro rely on.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "game/progression/GConfig.h"

namespace velmora {
namespace {

using nlohmann::json;
using BT = BoostType;

// The stream buffer is copied whole, so the text arrives in one piece. If the file can't be
// opened, nothing is reported here and the result is an empty string; ReadGConfig refuses that, so
// Shipped() is where the failure shows up.
std::string ShippedText() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/assets/config/gconfig.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

GConfigData Shipped() {
    // ADD_FAILURE is used because the fatal ASSERT macros need a function that returns void, and
    // this one returns a record. After a failed read the calling test still runs on, with a
    // default GConfigData, so the first failure in the output is the one to look at.
    std::optional<GConfigData> c = ReadGConfig(ShippedText(), "gconfig.json");
    if (!c) ADD_FAILURE() << "the shipped tuning file doesn't read";
    return c.value_or(GConfigData{});
}

TEST(GConfigFile, TheShippedTuningReadsCleanly) {
    // The capture has to exist before Shipped() runs, or a warning logged while the file is read
    // would be missed.
    LogCapture logs;
    GConfigData c = Shipped();
    // The text after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
    EXPECT_EQ(c.shirts.size(), 42u);
    EXPECT_EQ(c.hatModelFiles.size(), 9u);
    EXPECT_EQ(c.pricesUnlockWorld.size(), 2u);
    EXPECT_FALSE(c.version.empty());
}

// The wardrobe sells every shirt by its picture: each has one, and no two look alike.
TEST(GConfigFile, EveryShippedShirtHasAPictureOfItsOwn) {
    GConfigData c = Shipped();
    Resources resources(std::string(VELMORA_SOURCE_DIR) + "/assets");
    // Holds the pixel bytes themselves, so two files with different names but the same picture
    // count as a repeat. The check on texture names in the economy test can't see that.
    std::set<std::vector<uint8_t>> seen;
    for (int id = 0; id < static_cast<int>(c.shirts.size()); ++id) {
        SCOPED_TRACE("shirt " + std::to_string(id) + " " + c.shirts[static_cast<size_t>(id)].texture);
        Texture* t = c.GetShirtTexture(id, resources);
        // A fatal check, because the next line reads through t. The first shirt without a picture
        // therefore ends the test, while a picture seen before lets the loop go on to the rest.
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(seen.insert(t->pixels).second) << "looks like another shirt";
    }
}

TEST(GConfigFile, TheShippedEconomyHoldsTogether) {
    GConfigData c = Shipped();
    // Boosts are introduced one by one in world 1, none at the multiplayer unlock.
    std::set<int> levels;
    for (const Level& l : c.boostUnlockLevels) {
        // Worlds and levels count from 0 in the code and from 1 in what players see: world 0 is
        // world 1, and Level(0, 3) is level 1-4.
        EXPECT_EQ(l.world, 0);
        EXPECT_NE(l, Level(0, 3)) << "1-4 belongs to multiplayer";
        levels.insert(l.level);
    }
    // A set drops repeats, so two boosts that share an unlock level would leave four entries here
    // and fail.
    EXPECT_EQ(levels.size(), 5u);
    // Bigger packs are cheaper per boost.
    for (BT t : {BT::KBoostStopWind, BT::KBoostPowerShot, BT::KBoostFreeze, BT::KBoostMultiball, BT::KBoostGiantball}) {
        // Pack indexes run from 0 to 2, and each pack is weighed against three of the pack below
        // it. If pack 0 costs 10, pack 1 has to cost less than 30; if pack 1 then costs 25, pack 2
        // has to cost less than 75.
        EXPECT_LT(c.GetBoostPrice(t, 1), 3 * c.GetBoostPrice(t, 0)) << BoostTypeName(t);
        EXPECT_LT(c.GetBoostPrice(t, 2), 3 * c.GetBoostPrice(t, 1)) << BoostTypeName(t);
    }
    EXPECT_LT(c.pricesUnlockWorld[0], c.pricesUnlockWorld[1]);
    EXPECT_LE(c.starsUnlockWorld[0], 72);
    EXPECT_LE(c.starsUnlockWorld[1], 144);
    EXPECT_LT(c.mysteryBoxCoinsRewardMin, c.mysteryBoxCoinsRewardMax);
    EXPECT_LT(c.fbGiftCoinsRewardMin, c.fbGiftCoinsRewardMax);
    // A win pays back more than the fee; a loss never pays more than the fee.
    EXPECT_GT(c.multipRewardCoinsWin, c.multipEntryFee);
    // Equality is allowed here, unlike for a win: a loss may hand back the whole fee but no more.
    EXPECT_LE(c.multipRewardCoinsLose, c.multipEntryFee);
    EXPECT_GT(c.multipRewardTrophiesWin, 0);
    // The starting shirt is free; every group is on sale; extra-coin shirts say so.
    EXPECT_EQ(c.shirts[0].price, 0);
    for (ShirtGroup g : {ShirtGroup::Basic, ShirtGroup::National, ShirtGroup::Legends})
        EXPECT_FALSE(c.GetShirtsByGroup(g).empty());
    std::set<std::string> textures;
    for (const ShirtConfig& s : c.shirts) {
        textures.insert(s.texture);
        // Compares two truth values, so it catches both mistakes: an ExtraCoins shirt that gives
        // no coins, and a shirt of another type that does give some.
        EXPECT_EQ(s.type == ShirtType::ExtraCoins, s.extraCoins > 0) << s.texture;
    }
    EXPECT_EQ(textures.size(), 42u) << "each shirt has its own texture";
}

// Each row breaks one field of the shipped file; the error names file and field.
TEST(GConfigFile, ABrokenFieldIsRefusedByName) {
    // Each edit leaves valid JSON with a single fault, so the refusal comes from the field checks
    // and not from the parser. Erasing entry 4 of boostUnlockLevels leaves four of five, and
    // "1-25" names a level one past the last. The box range row also leans on the shipped data:
    // the shipped minimum has to stay above 5, or a maximum of 5 would be a fair value.
    struct Row {
        const char* what;
        std::function<void(json&)> edit;
        // The start of the message after the file name. Several rows stop early, so the end of the
        // wording can change without touching them.
        const char* expected;
    } rows[] = {
        {"missing price", [](json& j) { j.erase("priceFillEnergy"); }, "field priceFillEnergy is missing"},
        {"text for a number", [](json& j) { j["multipEntryFee"] = "50"; }, "field multipEntryFee must be a whole number"},
        {"negative price", [](json& j) { j["priceContinue"] = -3; }, "field priceContinue is out of range"},
        {"one world price", [](json& j) { j["pricesUnlockWorld"] = {2500}; }, "field pricesUnlockWorld must have 2 entries"},
        {"four boost levels", [](json& j) { j["boostUnlockLevels"].erase(4); }, "field boostUnlockLevels must have 5"},
        {"bad level", [](json& j) { j["boostUnlockLevels"][2] = "1-25"; }, "field boostUnlockLevels[2] must be a level"},
        {"41 shirts", [](json& j) { j["shirts"].erase(41); }, "field shirts must have 42 entries"},
        {"shirt group", [](json& j) { j["shirts"][7]["group"] = "Club"; }, "field shirts[7].group must be Basic"},
        {"shirt price", [](json& j) { j["shirts"][3].erase("price"); }, "field shirts[3].price is missing"},
        {"empty hat file", [](json& j) { j["hatModelFiles"][8] = ""; }, "field hatModelFiles[8] must be a file name"},
        {"box range", [](json& j) { j["mysteryBoxCoinsRewardMax"] = 5; }, "field mysteryBoxCoinsRewardMax must not be below"},
        {"flag", [](json& j) { j["testRateUs"] = 1; }, "field testRateUs must be true or false"},
    };
    const json shipped = json::parse(ShippedText());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Every row edits its own copy. With a shared one the faults would pile up, and a later
        // row could be refused for an earlier row's field.
        json j = shipped;
        r.edit(j);
        LogCapture logs;
        // The name passed in is just a label for messages, since the text comes from memory. The
        // next check wants it back in full, directories included, in front of the field.
        EXPECT_FALSE(ReadGConfig(j.dump(), "assets/config/gconfig.json"));
        EXPECT_TRUE(logs.Contains(std::string("assets/config/gconfig.json: ") + r.expected))
            << (logs.lines().empty() ? "" : logs.lines().front());
    }
}

TEST(GConfigFile, NotJsonAtAllIsRefused) {
    // Covers text with nothing in it, an object cut off halfway, an array and control bytes. The
    // array parses without trouble, so this also shows that the top level has to be an object.
    for (const char* text : {"", "{\"version\": ", "[1, 2]", "\x01\x02"}) {
        LogCapture logs;
        EXPECT_FALSE(ReadGConfig(text, "gconfig.json")) << text;
        EXPECT_TRUE(logs.Contains("gconfig.json is not a JSON object")) << text;
    }
}

// Text a fuzzer or a damaged download makes: refused with one short line, never a crash.
TEST(GConfigFile, HostileTextIsRefusedWithAShortLine) {
    const std::string shipped = ShippedText();
    // The key is searched with its colon and one space, so this depends on how the shipped file is
    // laid out. The ASSERT below stops the test if that layout changes, before a wrong offset is
    // used to cut the text.
    const std::string field = "\"priceContinue\": ";
    const size_t at = shipped.find(field);
    ASSERT_NE(at, std::string::npos);
    const size_t valueAt = at + field.size();
    // The value ends at the next comma or closing brace, which holds as long as priceContinue is a
    // plain number. An array there would be cut at its first inner comma.
    const size_t valueEnd = shipped.find_first_of(",}", valueAt);
    // Splices raw text instead of editing a json object, because a value such as 1e400 has to
    // reach the parser as written and a double can't hold it. The comma or brace after the old
    // value is kept: "priceContinue": 7, becomes "priceContinue": 1e400, and the rest of the file
    // stays as it was.
    auto withPrice = [&](const std::string& value) {
        return shipped.substr(0, valueAt) + value + shipped.substr(valueEnd);
    };
    // The cases fall on both sides of the parser. 200,000 levels and 1e400 stop the parse, so the
    // whole text is rejected. 50 brackets inside the top object make 51 levels, under the limit of
    // 64, so that text parses and the field check refuses it by type. 2^64 - 1 fits an unsigned
    // 64-bit number, so it parses too and fails on range.
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"nested 200,000 deep", withPrice(std::string(200000, '[') + std::string(200000, ']')),
         "gconfig.json is not a JSON object (nested deeper than 64 levels"},
        {"a number beyond double range", withPrice("1e400"), "gconfig.json is not a JSON object (number overflow"},
        {"a deep value of the wrong type", withPrice(std::string(50, '[') + std::string(50, ']')),
         "field priceContinue must be a whole number, got an array of 1 entry"},
        {"a long text", withPrice("\"" + std::string(100000, '9') + "\""), "field priceContinue must be a whole number, got the text"},
        {"2^64 - 1", withPrice("18446744073709551615"), "field priceContinue is out of range"},
        {"an array, not an object", "[" + std::string(10, '[') + std::string(10, ']') + "]",
         "gconfig.json is not a JSON object (it holds an array of 1 entry)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture logs;
        EXPECT_FALSE(ReadGConfig(c.text, "gconfig.json"));
        EXPECT_TRUE(logs.Contains(c.message)) << (logs.lines().empty() ? "" : logs.lines()[0].substr(0, 300));
        // Holds for every line logged, not just the expected one. The long text case has 100,000
        // digits, so a message that quoted the value in full would break the limit. The failure
        // text is cut to 300 characters for the same reason.
        for (const std::string& line : logs.lines()) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
    }
}

TEST(GConfigFile, AnUnknownFieldIsWarnedAboutButKept) {
    json j = json::parse(ShippedText());
    // A misspelled name added beside the right one. priceFillEnergy is still there, so nothing is
    // missing and the extra name costs a warning, not the file.
    j["priceFillEnergie"] = 3;
    LogCapture logs;
    EXPECT_TRUE(ReadGConfig(j.dump(), "gconfig.json"));
    EXPECT_TRUE(logs.Contains("unknown field priceFillEnergie"));
}

TEST(GConfigLookups, BoostPricesAndUnlockLevels) {
    GConfigData c = Shipped();
    // Fifteen different prices, so a mixed-up boost or pack index can't give the right answer by
    // chance. The field names don't all follow the boost names: KBoostFreeze, pack 1, reads 8 from
    // priceBoostAfterControl.
    c.priceBoostWind = {1, 2, 3};
    c.priceBoostPower = {4, 5, 6};
    c.priceBoostAfterControl = {7, 8, 9};
    c.priceBoostMultiBall = {10, 11, 12};
    c.priceBoostGiantBall = {13, 14, 15};
    EXPECT_EQ(c.GetBoostPrice(BT::KBoostStopWind, 2), 3);
    EXPECT_EQ(c.GetBoostPrice(BT::KBoostPowerShot, 0), 4);
    EXPECT_EQ(c.GetBoostPrice(BT::KBoostFreeze, 1), 8);
    EXPECT_EQ(c.GetBoostPrice(BT::KBoostMultiball, 2), 12);
    EXPECT_EQ(c.GetBoostPrice(BT::KBoostGiantball, 0), 13);
    // 0 and 6 match none of the five boosts, and such a type costs 0. A known boost with a bad
    // pack index is treated differently, as the next block shows.
    EXPECT_EQ(c.GetBoostPrice(static_cast<BT>(0), 0), 0);
    EXPECT_EQ(c.GetBoostPrice(static_cast<BT>(6), 0), 0);
    {
        LogCapture logs;
        // Packs are 0 to 2, so 3 is out of range. The answer is the price of the last pack, 9,
        // along with a log line.
        EXPECT_EQ(c.GetBoostPrice(BT::KBoostFreeze, 3), 9) << "never sold for nothing";
        EXPECT_TRUE(logs.Contains("no price for pack 3"));
    }

    // Entries stand in boost order: stop wind, power shot, freeze, multiball, giant ball. Level(0,
    // 2) is in there twice, at index 1 and index 4, to pin down which one a lookup returns.
    c.boostUnlockLevels = {Level(0, 5), Level(0, 2), Level(0, 8), Level(0, 12), Level(0, 2)};
    // Starts as the boost of the later duplicate, so a call that left the argument alone, or
    // searched from the end, would fail the next check.
    BT type = BT::KBoostGiantball;
    EXPECT_TRUE(c.IsBoostUnlockedInLevel(Level(0, 2), type));
    EXPECT_EQ(type, BT::KBoostPowerShot) << "the first matching entry wins";
    EXPECT_TRUE(c.IsBoostUnlockedInLevel(Level(0, 12), type));
    EXPECT_EQ(type, BT::KBoostMultiball);
    // A miss also writes to type: it held KBoostMultiball before this call and holds
    // KBoostStopWind after it. That is a real boost, so callers have to test the return value
    // before they use type.
    EXPECT_FALSE(c.IsBoostUnlockedInLevel(Level(1, 2), type)) << "same number, other world";
    EXPECT_EQ(type, BT::KBoostStopWind);
    EXPECT_EQ(c.GetBoostUnlockLevel(BT::KBoostFreeze), Level(0, 8));
}

TEST(GConfigLookups, ShirtGroupsInShirtOrder) {
    GConfigData c = Shipped();
    // Puts all shirts in one group first, so the result doesn't depend on how the shipped file
    // groups them.
    for (ShirtConfig& s : c.shirts) s.group = ShirtGroup::Basic;
    for (int id : {30, 4, 17}) c.shirts[static_cast<size_t>(id)].group = ShirtGroup::Legends;
    EXPECT_EQ(c.GetShirtsByGroup(ShirtGroup::Legends), (std::vector<int>{4, 17, 30}));
    EXPECT_TRUE(c.GetShirtsByGroup(ShirtGroup::National).empty());
    EXPECT_EQ(c.GetShirtGroupOf(17), ShirtGroup::Legends);
    EXPECT_EQ(c.GetShirtTexturePath(0), "shirts/" + c.shirts[0].texture);
    // Hat ids start at 1 while the file list starts at 0, so hat 1 is entry 0 and nine files give
    // ids 1 to 9. Id 0 has an empty path, and 10 is the first id past the end.
    EXPECT_EQ(c.GetHatModelPath(1), "Hats/" + c.hatModelFiles[0]);
    LogCapture logs;
    EXPECT_EQ(c.GetShirtConfig(42), nullptr);
    EXPECT_TRUE(logs.Contains("no shirt 42"));
    EXPECT_EQ(c.GetHatModelPath(0), "");
    {
        // A shirt whose picture is missing is logged and the caller gets none.
        Resources resources(std::string(VELMORA_SOURCE_DIR) + "/assets");
        // A second capture inside the life of logs. The hat check after this block reads logs
        // again, so the outer capture has to go on working once this one is gone.
        LogCapture textures;
        c.shirts[3].texture = "no_such_shirt";
        EXPECT_EQ(c.GetShirtTexture(3, resources), nullptr);
        EXPECT_TRUE(textures.Contains("Error loading texture shirts/" + c.shirts[3].texture));
        // Registers a picture made in code under the path the shirt will ask for, so no file is
        // needed. The entry isn't removed here, so the name has to stay different from that of a
        // real shirt.
        TextureRegistry::Register("shirts/test_stripes", [] { return Texture(4, 4); });
        // The same shirt failed to load a moment ago under another name. That it loads now shows
        // the path is built from the current texture field and the earlier failure doesn't stick
        // to the id.
        c.shirts[3].texture = "test_stripes";
        EXPECT_NE(c.GetShirtTexture(3, resources), nullptr);
    }
    EXPECT_EQ(c.GetHatModel(10), nullptr);
    EXPECT_TRUE(logs.Contains("Error loading hat model"));
}

}  // namespace
}  // namespace velmora
