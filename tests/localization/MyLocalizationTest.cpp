// The strings file: its line format, a whole file, and which file gets read.
#include "LocalizationFixture.h"

#include "engine/Log.h"

namespace velmora {
namespace {

using testing::LocalizationFixture;

// Checks the strings parser at three levels: single lines through ParseLine, whole texts through
// ParseText, and the choice of file through SetLanguage. All of them work on the one shared
// MyLocalization instance, so the plain tests reset it before they start and again at the end,
// while the StringsResource tests leave that to their fixture. Two tests load the English file of
// the source tree and check its contents. LogCapture objects are created just before the call
// under test, so the messages they hold belong to that call.
struct LineCase {
    const char* name;
    std::string line;
    std::optional<std::pair<std::string, std::string>> entry;  // none: the line is skipped
    const char* logged;                                         // a message the line must log, or null
};

TEST(StringsLine, FormatCases) {
    // A line is split at the first " = " with a space on each side, which is why "a = b" survives
    // inside a text. A good line then loses its outer quotes and the closing semicolon. In the
    // carriage return case the two characters cut from the end are the semicolon and the return,
    // so Hello keeps its closing quote.
    const LineCase cases[] = {
        {"plain", "\"Title\" = \"Hello\";", {{"Title", "Hello"}}, nullptr},
        {"delimiter inside the text", "\"Eq\" = \"a = b\";", {{"Eq", "a = b"}}, nullptr},
        {"backslash-n stays two characters", "\"Two\" = \"one\\ntwo\";", {{"Two", "one\\ntwo"}}, nullptr},
        {"empty text", "\"Blank\" = \"\";", {{"Blank", ""}}, nullptr},
        {"placeholder", "\"Lvl\" = \"Level %d\";", {{"Lvl", "Level %d"}}, nullptr},
        // A carriage return shifts the cut by one: the closing quote stays in the text.
        {"carriage return", "\"Title\" = \"Hello\";\r", {{"Title", "Hello\""}}, "carriage return"},
        {"no delimiter", "\"Title\"=\"Hello\";", std::nullopt, "MyLocalication - No = delimeter found"},
        {"no spaces round =", "Title=Hello", std::nullopt, "MyLocalication - No = delimeter found"},
        {"cut short", "\"Title\" = ", std::nullopt, "line too short"},
        {"delimiter first", " = \"x\";", std::nullopt, "line too short"},
        {"empty line", "", std::nullopt, nullptr},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        MyLocalization& loc = MyLocalization::instance();
        // The table is emptied for each case, so the size checks below see the entry of this line
        // alone.
        loc.Reset();
        LogCapture logs;
        loc.ParseLine(c.line);
        if (c.entry) {
            // Stops the test here if nothing was stored, before the text pointer is used.
            ASSERT_EQ(loc.strings.size(), 1u);
            const std::string* text = loc.GetString(c.entry->first);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, c.entry->second);
        } else {
            EXPECT_TRUE(loc.strings.empty());
        }
        if (c.logged) {
            EXPECT_TRUE(logs.Contains(c.logged));
        } else {
            // The streamed part is evaluated only when the check fails, and then there is at least
            // one line, so front() is valid.
            EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
        }
    }
    MyLocalization::instance().Reset();
}

TEST(StringsFile, ReadsEveryGoodLineAndNamesTheBadOnes) {
    MyLocalization& loc = MyLocalization::instance();
    loc.Reset();
    // An entry that is in no line of the text below, to show that ParseText replaces the table and
    // does not add to it.
    loc.strings["Stale"] = "from the previous language";
    LogCapture logs;
    loc.ParseText("xx.strings",
                  "\xEF\xBB\xBF\"A\" = \"first\";\n"
                  "\n"
                  "broken line\n"
                  "\"B\" = \"second\";\n"
                  "\"A\" = \"again\";\n");
    // Three good lines give two entries, because A is there twice. A first key spoiled by the byte
    // order mark would make it three.
    EXPECT_EQ(loc.strings.size(), 2u);
    EXPECT_EQ(loc.GetString("Stale"), nullptr);
    // For a repeated key the later line wins, and the repeat is logged.
    EXPECT_EQ(*loc.GetString("A"), "again");
    EXPECT_EQ(*loc.GetString("B"), "second");
    EXPECT_TRUE(logs.Contains("xx.strings line 3: broken line"));
    EXPECT_TRUE(logs.Contains("key A appears twice"));
    loc.Reset();
}

TEST(StringsFile, ShippedEnglishFileIsClean) {
    // The engine is not called directly; it is there so that SetLanguage finds the assets of the
    // source tree.
    Engine engine(EngineOptions{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", {}});
    MyLocalization& loc = MyLocalization::instance();
    loc.Reset();
    LogCapture logs;
    loc.SetLanguage("en");
    // The message that names the language in use is expected. Any other line gets its own failure,
    // so one run lists every problem in the file.
    for (const std::string& line : logs.lines())
        if (!line.starts_with("MyLocalication - use ")) ADD_FAILURE() << "en.strings: " << line;
    // A lower bound, so that a nearly empty table can't pass just because nothing was logged.
    EXPECT_GT(loc.strings.size(), 100u);
    loc.Reset();
}

// Every key the game's code looks up, with the placeholders its screen fills.
TEST(StringsFile, ShippedEnglishFileHasEveryKeyTheGameAsksFor) {
    const char* plainKeys[] = {
        "Boost.DescFreeze", "Boost.DescGiantball", "Boost.DescMultiball", "Boost.DescPowerShot",
        "Boost.DescWind", "Boost.NameFreeze", "Boost.NameGiantball", "Boost.NameMultiball",
        "Boost.NamePowerShot", "Boost.NameWind", "Button.Invite", "Button.Play", "BuyBalls.CoachTip",
        "DoubleCoinsDialog.CoachText", "Game.Aftermatch.PreviousBest", "Game.Aftermatch.Stars0",
        "Game.Aftermatch.Stars12", "Game.Aftermatch.Stars3", "Game.MultipAftermatch.Lose",
        "Game.MultipAftermatch.Win", "Game.Multiplayer.TurnOpponent", "Game.Multiplayer.TurnYou",
        "Game.Pose.BonusBall", "Game.Pose.EndlessLevelFinish", "Game.Pose.LevelFinish",
        "Game.Pose.LevelFinishAllTargets", "Game.Pose.Miss", "Game.Pose.Success", "Game.Pose.Timeout",
        "Game.Shoot", "Game.ShotSuccess", "Game.Start.CoinFlip.Lose", "Game.Start.CoinFlip.Win",
        "Game.Start.StartTurn.Opponent", "Game.Start.StartTurn.You", "InviteDialog.ConnectFacebook",
        "Leaderboard.AnynomousSelf", "Loading.Tip1", "Loading.Tip2", "Loading.Tip4", "Loading.Tip5",
        "Loading.Tip6", "Loading.Tip9", "Loading.Tip10", "Loading.Tip11", "Loading.Tip12", "Loading.Tip13",
        "Login.Failed", "MainMenu.Button.EndlessGame", "Matchmake.Error", "Matchmake.FindFriend.ConnectFacebook",
        "Matchmake.FindFriend.NoFriends", "Matchmake.Searching", "Messages.PassedStars",
        "Messages.PassedTrophies", "Notification.EnergyFull", "Notification.WeeklyCompetitionFinished",
        "Pause.Back", "Pause.MultiplayerTitle", "Screen.Tap", "Settings.Login", "Settings.Logout",
        "ShopEnergy.Alreadyfull", "ShopEnergy.Desc", "ShopShirt.DescStandard", "ShopShirt.Equip",
        "ShopShirt.Equipped", "ShopShirt.TabBasic", "ShopShirt.TabLegends", "ShopShirt.TabNational",
        "ShopShirt.UnEquip", "Toast.MultiplayerUnlocked", "Tutorial.BoostFreezeStep1",
        "Tutorial.BoostGiantBallStep2", "Tutorial.BoostMultiballStep2", "Tutorial.BoostMultiballStep3",
        "Tutorial.BoostPowershotStep2", "Tutorial.BoostStep1", "Tutorial.BoostStepTap",
        "Tutorial.BoostWindStep2", "Tutorial.Step0", "Tutorial.Step1", "Tutorial.Step2", "Tutorial.Step3",
        "Tutorial.Step4", "Tutorial.TrainingComplete", "WeeklyCompetition.PreviousButton"};
    // Filled with one value through "%d".
    const char* oneValueKeys[] = {
        "DoubleCoinsDialog.Description", "Facebook.Connect.Item2", "Gacha.ItemUnlocked",
        "Game.Pose.EndlessRoundComplete", "InviteDialog.GetXMoreFriends", "InviteDialog.XFriendsNowplaying",
        "Lock.UnlockAtLevel", "Matchmake.AvailableIn", "Messages.BeatScore", "Notification.CaptainLeft",
        "Notification.ComboLeft", "Notification.WeeklyCompetitionHoursLeft", "Notification.WindPropellorLeft",
        "Prematch.Level", "ShopEnergy.Morein", "ShopShirt.DescExtraCoins", "ShopShirt.Number",
        "Toast.WorldUnlocked", "WorldLock.MoreStars"};
    // Filled with numbered values.
    const std::pair<const char*, int> indexedKeys[] = {{"Share.Message.Score", 4},
                                                       {"Share.Message.Score.Anonymous", 3},
                                                       {"Share.Message.Multiplayer", 3},
                                                       {"Share.Message.PlayerImage", 1}};

    Engine engine(EngineOptions{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", {}});
    MyLocalization& loc = MyLocalization::instance();
    loc.Reset();
    loc.SetLanguage("en");
    // A missing key is recorded as a failure, but the lambda returns an empty text and the loops
    // go on, so one run names all the missing keys. The null check also keeps the pointer from
    // being followed.
    auto text = [&](const char* key) -> std::string {
        const std::string* t = loc.GetString(key);
        if (!t) ADD_FAILURE() << "en.strings has no " << key;
        return t ? *t : std::string();
    };
    for (const char* key : plainKeys) {
        std::string t = text(key);
        // No value is filled in for these keys, so a placeholder would stay in the text.
        EXPECT_EQ(t.find("%d"), std::string::npos) << key;
    }
    for (const char* key : oneValueKeys) {
        std::string t = text(key);
        EXPECT_NE(t.find("%d"), std::string::npos) << key;
        // "%d0" contains "%d", so the check above would also accept a text written for numbered
        // values. This one rejects it.
        EXPECT_EQ(t.find("%d0"), std::string::npos) << key;
    }
    for (auto [key, count] : indexedKeys) {
        std::string t = text(key);
        // Numbering starts at 0. A count of 3 needs %d0, %d1 and %d2, and the check after the loop
        // makes sure there is no %d3.
        for (int i = 0; i < count; ++i) EXPECT_NE(t.find("%d" + std::to_string(i)), std::string::npos) << key << i;
        EXPECT_EQ(t.find("%d" + std::to_string(count)), std::string::npos) << key;
    }
    loc.Reset();
}

class StringsResource : public LocalizationFixture {};

TEST_F(StringsResource, ReadsTheFileOfTheLanguage) {
    // Both files use the same key with different texts, so the text found tells which file was
    // read.
    WriteStrings("en", "\"Hi\" = \"Hello\";\n");
    WriteStrings("de", "\"Hi\" = \"Hallo\";\n");
    MyLocalization& loc = MyLocalization::instance();
    loc.SetLanguage("de");
    EXPECT_EQ(loc.language(), "de");
    EXPECT_EQ(*loc.GetString("Hi"), "Hallo");
}

TEST_F(StringsResource, MissingLanguageFallsBackToEnglish) {
    WriteStrings("en", "\"Hi\" = \"Hello\";\n");
    MyLocalization& loc = MyLocalization::instance();
    // A language without a file, two codes with path parts in them, and an empty code. Only
    // en.strings was written, so each must end up with its text.
    for (const char* code : {"it", "../en", "en/../../x", ""}) {
        SCOPED_TRACE(code);
        LogCapture logs;
        loc.SetLanguage(code);
        ASSERT_NE(loc.GetString("Hi"), nullptr);
        EXPECT_EQ(*loc.GetString("Hi"), "Hello");
        // From the second code on, "Hi" is already in the table from the round before. The
        // message, captured anew each round, shows that this call fell back too.
        EXPECT_TRUE(logs.Contains("using English"));
    }
}

TEST_F(StringsResource, NoEnglishEitherLeavesAnEmptyTableAndSaysSo) {
    MyLocalization& loc = MyLocalization::instance();
    // If neither file can be read, the table must end up empty and not keep the texts of the
    // language before.
    loc.strings["Old"] = "text";
    LogCapture logs;
    loc.SetLanguage("fr");
    EXPECT_TRUE(loc.strings.empty());
    // French was asked for, but the message names the English file, the last one tried.
    EXPECT_TRUE(logs.Contains("can't read strings/en.strings"));
}

}  // namespace
}  // namespace velmora
