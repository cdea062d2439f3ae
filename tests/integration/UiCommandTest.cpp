// velmora-sim ui: a script of presses walks a new player from start-up to a level, the
// printed state is what the player sees, a kept data dir remembers the run, and a press
// on something not shown is one line naming the action, with exit status 2.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimCommandFixture.h"
#include "engine/PrefsStore.h"

namespace velmora {
namespace {

using nlohmann::json;
using test::SimRun;

class UiCommand : public test::SimCommandTest {
protected:
    UiCommand() : SimCommandTest("ui", "velmora-uicmd") {}

    std::string Script(const std::string& actions) {
        std::string path = (root / "script.json").string();
        std::ofstream(path) << "{\"actions\": [" << actions << "]}";
        return path;
    }
    // A player who has had the coached first match: the start-up goes to the menu.
    std::string TrainedDataDir(const std::string& name = "trained") {
        std::filesystem::path dir = root / name;
        auto opened = PrefsStore::OpenInDataDir(dir);
        opened.store->SetInt("TUT", 1);
        opened.store->Save();
        return dir.string();
    }
    SimRun Trained(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back(TrainedDataDir());
        return Sim(args);
    }
    // Every printed state, in order.
    std::vector<json> States(const SimRun& r) {
        std::vector<json> out;
        size_t at = 0;
        while (at < r.out.size()) {
            size_t end = r.out.find('\n', at);
            out.push_back(json::parse(r.out.substr(at, end - at), nullptr, false));
            at = end == std::string::npos ? r.out.size() : end + 1;
        }
        return out;
    }
};

// A brand-new player starts in the coached first match, not the menu; the coach waits
// for a tap, four practice kicks follow, then the match's own start dialog.
TEST_F(UiCommand, ANewPlayerStartsInTheCoachedFirstMatch) {
    std::string kicks;
    for (int i = 0; i < 4; ++i) kicks += R"(, {"swipe": {"dx": 0.0, "h": 0.3, "c": 0.0}})";
    SimRun r = Sim({"--input", Script(R"({"wait": 2}, {"tap": [270, 600]})" + kicks + R"(, {"wait": 9})"), "--trace"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<json> s = States(r);
    ASSERT_EQ(s.size(), 8u) << r.out;
    EXPECT_EQ(s[0]["scene"], "LevelWorld1");
    EXPECT_EQ(s[0]["dialogs"], json::array()) << "no start dialog while the coach talks";
    EXPECT_NE(s[0]["texts"].dump().find("Welcome to Velmora!"), std::string::npos) << s[0]["texts"];
    EXPECT_NE(s[6]["texts"].dump().find("Training complete!"), std::string::npos) << s[6]["texts"];
    EXPECT_NE(s.back()["buttons"].dump().find("Play"), std::string::npos) << "then the match's own start dialog";
    EXPECT_EQ(s.back()["match"]["ballsLeft"], 10) << "the practice kicks were extra balls";
    EXPECT_TRUE(s.back().contains("match"));
}

// Completion is stored at the fourth practice kick: a run left before it starts the
// coaching again, one left after it starts in the menu from then on.
TEST_F(UiCommand, TheCoachingComesBackUntilItIsCompletedAndNeverAfter) {
    std::string data = (root / "data").string();
    const std::string kick = R"(, {"swipe": {"dx": 0.0, "h": 0.3, "c": 0.0}})";
    auto sceneAfter = [&](const std::string& actions) {
        SimRun r = Sim({"--input", Script(actions), "--data-dir", data});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out, nullptr, false)["scene"];
    };
    sceneAfter(R"({"wait": 2}, {"tap": [270, 600]})" + kick + kick);
    EXPECT_EQ(sceneAfter(R"({"wait": 0.5})"), "LevelWorld1");
    sceneAfter(R"({"wait": 2}, {"tap": [270, 600]})" + kick + kick + kick + kick + R"(, {"wait": 5})");
    EXPECT_EQ(sceneAfter(R"({"wait": 0.5})"), "MainMenu");
}

TEST_F(UiCommand, ATrainedPlayerWalksFromStartUpIntoLevelOne) {
    SimRun r = Trained({"--input",
                    Script(R"({"click": "Play"}, {"click": "Level1-1"}, {"click": "PrematchDialog/Play"}, {"wait": 1},
                              {"swipe": {"dx": 0.0, "h": 0.2, "c": 0.0}})"),
                    "--trace"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<json> s = States(r);
    ASSERT_EQ(s.size(), 6u) << r.out;  // one per action, then the end
    EXPECT_EQ(s[0]["scene"], "MainMenu");
    EXPECT_EQ(s[0]["page"], (json{{"menu", "LevelSelectMenu"}, {"world", 0}}));
    EXPECT_EQ(s[1]["dialogs"], (json{"MainMenu", "PrematchDialog"}));
    EXPECT_NE(std::find(s[1]["texts"].begin(), s[1]["texts"].end(), "Level 1-1"), s[1]["texts"].end());
    EXPECT_EQ(s[1]["buttons"], (json{"Play", "Close"})) << "the pop-up is all a press can reach";
    EXPECT_EQ(s[2]["energy"]["energy"], 79.0);
    EXPECT_EQ(s[2]["energy"]["available"], 3);
    EXPECT_EQ(s[3]["scene"], "LevelWorld1");
    EXPECT_EQ(s[5]["wallet"]["coins"], 100);
    EXPECT_TRUE(s[5].contains("match"));
}

TEST_F(UiCommand, AfterPlayingLevelOneTheMenuShowsTheUnlockAndCountsTheCoinsUp) {
    std::string kicks;
    for (int i = 0; i < 10; ++i) kicks += R"({"swipe": {"dx": 0.0, "h": 0.2, "c": 0.0}}, )";
    SimRun r = Trained({"--input",
                    Script(R"({"click": "Play"}, {"click": "Level1-1"}, {"click": "PrematchDialog/Play"}, {"wait": 1}, )" +
                           kicks + R"({"press": "menu"}, {"wait": 0.3}, {"wait": 3})"),
                    "--trace"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<json> s = States(r);
    ASSERT_GE(s.size(), 3u);
    const json& back = s[s.size() - 3];  // just after the menu came back
    EXPECT_EQ(back["page"], (json{{"menu", "LevelSelectMenu"}, {"world", 0}}));
    EXPECT_EQ(back["unlocking"], json{"1-2"});
    int coins = s.back()["wallet"]["coins"];
    EXPECT_GT(coins, 100) << "the match paid coins";
    auto shows = [](const json& state, const std::string& text) {
        return std::find(state["texts"].begin(), state["texts"].end(), text) != state["texts"].end();
    };
    EXPECT_TRUE(shows(back, "100")) << "the header starts from the coins before the match";
    EXPECT_TRUE(shows(s.back(), std::to_string(coins))) << "and counts up to the wallet";
    EXPECT_TRUE(shows(s.back(), "3/72"));
    EXPECT_EQ(s.back()["unlocking"], json::array());
}

// A captain banner bought in the wardrobe doubles the coins of the next match (same seed,
// same kicks), and is shown with its time running.
TEST_F(UiCommand, TheCaptainBannerDoublesTheNextMatchsCoins) {
    std::string kicks;
    for (int i = 0; i < 10; ++i) kicks += R"(, {"swipe": {"dx": 0.0, "h": 0.2, "c": 0.0}})";
    const std::string match = R"({"click": "Play"}, {"click": "Level1-1"}, {"click": "PrematchDialog/Play"}, {"wait": 1})" +
                              kicks + R"(, {"press": "menu"}, {"wait": 3})";
    auto coinsAfter = [&](const std::string& name, const std::string& before) {
        std::string data = TrainedDataDir(name);
        auto opened = PrefsStore::OpenInDataDir(data);
        opened.store->SetInt("coins", 600);
        opened.store->SetInt("INIT", 1);  // past the first run: no starting grant mixes in
        opened.store->Save();
        opened.store.reset();
        SimRun r = Sim({"--input", Script(before + match), "--data-dir", data});
        EXPECT_EQ(r.status, 0) << r.err;
        json s = json::parse(r.out, nullptr, false);
        return std::make_pair(s["wallet"]["coins"].get<int>(), s["equipped"]["secondsLeft"]["CoinCaptainBanner"].get<int>());
    };
    // The same presses but the purchase, so the match draws the same random numbers.
    auto [plain, none] = coinsAfter("plain", R"({"click": "Customize"}, {"click": "TabItemsPage"}, {"click": "Close"}, )");
    auto [banner, left] = coinsAfter(
        "banner", R"({"click": "Customize"}, {"click": "TabItemsPage"}, {"click": "CoinCaptainBanner"}, {"click": "Close"}, )");
    const int earned = plain - 600;
    ASSERT_GT(earned, 0);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(banner, 600 - 500 + 2 * earned);
    EXPECT_GT(left, 23 * 3600);
}

TEST_F(UiCommand, AFlickAcrossTheWorldPagesTurnsOneAndBackLeavesThePage) {
    SimRun r = Trained({"--input",
                    Script(R"({"click": "Play"}, {"wait": 1}, {"drag": {"from": [420, 480], "to": [220, 480], "seconds": 0.1}},
                              {"wait": 1.5}, {"back": true}, {"back": true})"),
                    "--trace"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<json> s = States(r);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[3]["page"], (json{{"menu", "LevelSelectMenu"}, {"world", 1}}));
    EXPECT_NE(std::find(s[3]["texts"].begin(), s[3]["texts"].end(), "Madrid"), s[3]["texts"].end());
    EXPECT_EQ(s[4]["page"]["menu"], "MainMenu");
    EXPECT_EQ(s[5]["dialogs"], (json{"MainMenu", "QuitDialog"}));
}

TEST_F(UiCommand, AKeptDataDirRemembersTheRun) {
    std::string data = TrainedDataDir("data");
    SimRun first = Sim({"--input", Script(R"({"click": "Play"}, {"click": "Level1-1"}, {"click": "PrematchDialog/Play"})"),
                        "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;
    SimRun second = Sim({"--input", Script(R"({"wait": 0.1})"), "--data-dir", data, "--scene", "MainMenu"});
    ASSERT_EQ(second.status, 0) << second.err;
    json s = json::parse(second.out, nullptr, false);
    EXPECT_EQ(s["energy"]["available"], 3) << "the spent energy stayed spent";
    EXPECT_EQ(s["wallet"]["coins"], 100) << "the start grant came once";
}

TEST_F(UiCommand, APressOnWhatIsNotShownIsOneLineNamingTheAction) {
    struct Case {
        std::string actions;
        std::string says;
    };
    const Case cases[] = {
        {R"({"click": "Play"}, {"click": "Level1-2"})", "action 1 (click): no shown, clickable 'Level1-2'"},
        {R"({"click": "NoSuchButton"})", "action 0 (click): no shown, clickable 'NoSuchButton'"},
        {R"({"swipe": {"dx": 0, "h": 0.2, "c": 0}})", "action 0 (swipe): no level is open"},
        {R"({"wait": 0.1}, {"jump": true})", "action 1 names an unknown action 'jump'"},
        {R"({"drag": {"from": [10, 10]}})", "action 0 'drag' needs"},
        {R"({"click": 3})", "action 0 'click' needs"},
        // Waits and drags last a day of game time at most, like play's waits.
        {R"({"wait": 86401})", "action 0 'wait' is not a number of seconds from 0 to a day"},
        {R"({"drag": {"from": [10, 10], "to": [10, 500], "seconds": 1e39}})", "action 0 'seconds' is not a number"},
        {R"({"drag": {"from": [1e39, 10], "to": [10, 500]}})", "action 0 'drag' needs"},
        {std::string(100000, '[') + std::string(100000, ']'), "not a script: it needs {\"actions\": [...]} (nested deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions.substr(0, 100));
        SimRun r = Trained({"--input", Script(c.actions)});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    SimRun lang = Sim({"--input", Script(R"({"wait": 0})"), "--lang", "german"});
    EXPECT_EQ(lang.status, 2);
}

}  // namespace
}  // namespace velmora
