// Reading the play scripts: every action kind, and bad scripts refused whole with a
// message that says which action is wrong.
#include <gtest/gtest.h>

#include "game/match/ScriptedMatch.h"

namespace velmora {
namespace {

TEST(MatchScript, ReadsEveryActionKind) {
    std::string err;
    auto s = ParseMatchScript(R"({"actions": [
        {"swipe": {"dx": -0.25, "h": 0.2, "c": 0.5}},
        {"path": [[540, 300], [560, 700], [540, 1164]], "screen": [720, 1280]},
        {"path": [[1, 2], [3, 4]]},
        {"tap": [100, 200]},
        {"wait": 1.5},
        {"boost": "KBoostGiantball"},
        {"buy": {"boost": "KBoostFreeze", "pack": 9}},
        {"press": "close"},
        {"continue": "video"},
        {"double": "watch"},
        {"press": "sound"}]})",
                              err);
    ASSERT_TRUE(s) << err;
    ASSERT_EQ(s->actions.size(), 11u);
    const auto& a = s->actions;
    EXPECT_EQ(a[0].kind, MatchAction::Kind::Swipe);
    EXPECT_FLOAT_EQ(a[0].dx, -0.25f);
    EXPECT_FLOAT_EQ(a[0].h, 0.2f);
    EXPECT_FLOAT_EQ(a[0].c, 0.5f);
    EXPECT_EQ(a[1].kind, MatchAction::Kind::Path);
    EXPECT_EQ(a[1].path.size(), 3u);
    EXPECT_EQ(a[1].path[2], Vec2(540.0f, 1164.0f));
    EXPECT_EQ(a[1].screen, Vec2(720.0f, 1280.0f));
    EXPECT_EQ(a[2].screen, Vec2(1080.0f, 1920.0f)) << "a path without a screen is on a 1080 x 1920 phone";
    EXPECT_EQ(a[3].kind, MatchAction::Kind::Tap);
    EXPECT_EQ(a[3].point, Vec2(100.0f, 200.0f));
    EXPECT_EQ(a[4].kind, MatchAction::Kind::Wait);
    EXPECT_FLOAT_EQ(a[4].seconds, 1.5f);
    EXPECT_EQ(a[5].kind, MatchAction::Kind::Boost);
    EXPECT_EQ(a[5].boost, BoostType::KBoostGiantball);
    EXPECT_EQ(a[6].kind, MatchAction::Kind::Buy);
    EXPECT_EQ(a[6].boost, BoostType::KBoostFreeze);
    EXPECT_EQ(a[6].pack, 9);
    EXPECT_EQ(a[7].kind, MatchAction::Kind::Press);
    EXPECT_EQ(a[8].kind, MatchAction::Kind::Continue);
    EXPECT_EQ(a[8].control, "video");
    EXPECT_EQ(a[9].kind, MatchAction::Kind::Double);
    EXPECT_EQ(a[9].control, "watch");
    EXPECT_EQ(a[10].kind, MatchAction::Kind::Press);
    EXPECT_EQ(a[10].control, "sound");
    // The longest wait there is: a day.
    auto day = ParseMatchScript(R"({"actions": [{"wait": 86400}]})", err);
    ASSERT_TRUE(day) << err;
    EXPECT_FLOAT_EQ(day->actions[0].seconds, 86400.0f);
}

TEST(MatchScript, BadScriptsAreRefusedWithTheActionsIndex) {
    struct Case {
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {R"({"actions": [{"wait": 1}, )", "not valid JSON"},
        {R"([{"wait": 1}])", "actions"},
        {R"({"actions": [{"wait": 1}, {"jump": 2}]})", "action 1 names an unknown action 'jump'"},
        {R"({"actions": [{"swipe": {"dx": 0, "h": 0.2}}]})", "action 0 lacks 'c'"},
        {R"({"actions": [{"wait": 0}, {"wait": 0}, {"swipe": {"dx": "left", "h": 0.2, "c": 0}}]})",
         "action 2 'dx' is not a number"},
        {R"({"actions": [{"tap": [1]}]})", "action 0 'tap'"},
        {R"({"actions": [{"tap": [1, "x"]}]})", "action 0 'tap'"},
        {R"({"actions": [{"path": [[0, 0], [0, "up"]]}]})", "action 0 'path'"},
        {R"({"actions": [{"path": [[0, 0]]}]})", "action 0 'path'"},
        {R"({"actions": [{"path": [[0, 0], [0, 900]], "screen": [0, 1920]}]})", "action 0 'screen'"},
        {R"({"actions": [{"wait": "long"}]})", "action 0 'wait'"},
        {R"({"actions": [{"wait": -1}]})", "action 0 'wait'"},
        {R"({"actions": [3]})", "action 0"},
        {R"({"actions": [{"wait": 0}, {"tap": [1, 2], "wiat": 1}]})", "action 1 names an unknown action 'wiat'"},
        {R"({"actions": [{"swipe": {"dx": 0, "h": 0.2, "c": 0}, "wait": 1}]})", "action 0 names more than one"},
        {R"({"actions": [{"tap": [1, 2], "screen": [1080, 1920]}]})", "action 0 names an unknown action 'screen'"},
        // A wait is at most a day of game time: a longer one would run for minutes, and
        // one beyond int range could not be counted in frames at all.
        {R"({"actions": [{"wait": 0}, {"wait": 86401}]})", "action 1 'wait' is longer than a day of game time"},
        {R"({"actions": [{"wait": 6e11}]})", "action 0 'wait' is longer than a day"},
        {R"({"actions": [{"wait": 1e39}]})", "action 0 'wait' is not a number of seconds"},
        {R"({"actions": [{"wait": 1e400}]})", "script is not valid JSON: number overflow"},
        {R"({"actions": [{"swipe": {"dx": 1e39, "h": 0.2, "c": 0}}]})", "action 0 'dx' is out of range"},
        {R"({"actions": [{"tap": [1e39, 2]}]})", "action 0 'tap'"},
        {"{\"actions\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "script is not valid JSON: nested deeper than 64 levels"},
        {R"({"actions": [{"wait": 0}, {"boost": "KBoostTurbo"}]})", "action 1 names an unknown boost \"KBoostTurbo\""},
        {R"({"actions": [{"boost": "KBoostCount"}]})", "action 0 names an unknown boost"},
        {R"({"actions": [{"boost": 2}]})", "action 0 names an unknown boost 2"},
        {R"({"actions": [{"buy": {"boost": "KBoostFreeze", "pack": 2}}]})", "action 0 'buy' needs a 'pack' of 1, 3 or 9"},
        {R"({"actions": [{"buy": {"pack": 1}}]})", "action 0 'buy' needs"},
        {R"({"actions": [{"buy": {"boost": "Freeze", "pack": 1}}]})", "action 0 names an unknown boost"},
        {R"({"actions": [{"press": "jump"}]})", "action 0 'press' is not one of play, restart, menu"},
        {R"({"actions": [{"continue": "coins"}]})", "action 0 'continue' is not one of gold, video, close"},
        {R"({"actions": [{"wait": 0}, {"double": true}]})", "action 1 'double' is not one of watch, close"},
        {R"({"actions": [{"boost": [[[[[1]]]]]}]})", "action 0 names an unknown boost an array of 1 entry"},
        {R"({"actions": [{"buy": {"boost": "KBoostFreeze", "pack": 18446744073709551617}}]})", "'buy' needs a 'pack'"},
    };
    for (const Case& c : cases) {
        std::string err;
        SCOPED_TRACE(c.script.substr(0, 100));
        EXPECT_FALSE(ParseMatchScript(c.script, err));
        EXPECT_NE(err.find(c.message), std::string::npos) << " gave: " << err;
        EXPECT_EQ(err.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace
}  // namespace velmora
