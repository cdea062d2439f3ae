// velmora-sim play to the match's real end, as a tester runs it against a player's store:
// a perfect 1-1 is saved and paid, a two-star match is offered extra balls, the third
// finished match offers triple coins, and a press on a dialog that is not open is refused.
#include <nlohmann/json.hpp>

#include "SimCommandFixture.h"

namespace velmora {
namespace {

using nlohmann::json;

class PlayMatchEnd : public test::SimCommandTest {
protected:
    PlayMatchEnd() : SimCommandTest("play", "velmora-playend") {}
    test::SimRun Play(const json& actions) {
        std::string path = (root / "script.json").string();
        std::ofstream(path) << json{{"actions", actions}}.dump();
        return Sim({"--level", "1-1", "--input", path, "--seed", "1", "--data-dir", (root / "data").string()});
    }
    static json Kicks(int goals, int misses = 0) {
        json a = json::array();
        for (int i = 0; i < goals + misses; ++i) a.push_back({{"swipe", {{"dx", i < goals ? 0.0 : 0.9}, {"h", 0.2}, {"c", 0}}}});
        return a;
    }
    static json With(json actions, const json& more) {
        for (const json& m : more) actions.push_back(m);
        return actions;
    }
};

TEST_F(PlayMatchEnd, TenStraightKicksOnOneOneAreSavedAndPaidOnce) {
    test::SimRun r = Play(Kicks(10));
    ASSERT_EQ(r.status, 0) << r.err;
    json out = json::parse(r.out);
    EXPECT_TRUE(out["over"]);
    EXPECT_EQ(out["dialogs"], json::array({"start", "result"}));
    EXPECT_EQ(out["saved"], json({{"stars", 3}, {"highScore", 27}, {"unlockedNext", "1-2"}}));
    EXPECT_EQ(out["coins"], 90) << "27 of 30 points pay 90";
    EXPECT_EQ(out["wallet"]["coins"], 90);
    EXPECT_EQ(out["continue"], json({{"offered", false}, {"taken", nullptr}}));
    EXPECT_EQ(out["texts"].back(), "Game.Aftermatch.Stars3");

    // The same store again: the wallet holds both matches' coins, nothing twice.
    json again = json::parse(Play(Kicks(10)).out);
    EXPECT_EQ(again["wallet"]["coins"], 180);
}

TEST_F(PlayMatchEnd, ATwoStarMatchIsOfferedExtraBallsAndPlaysOnWithThem) {
    test::SimRun r = Play(With(Kicks(8, 2), {{{"continue", "gold"}}, Kicks(3)[0], Kicks(3)[1], Kicks(3)[2]}));
    ASSERT_EQ(r.status, 0) << r.err;
    json out = json::parse(r.out);
    EXPECT_EQ(out["continue"], json({{"offered", true}, {"taken", "gold"}}));
    EXPECT_EQ(out["dialogs"], json::array({"start", "continue", "result"}));
    EXPECT_EQ(out["ballsShot"], 13);
    EXPECT_EQ(out["score"], 27);
    EXPECT_EQ(out["saved"]["stars"], 3);
}

TEST_F(PlayMatchEnd, TheThirdFinishedMatchOffersTripleCoinsForAVideo) {
    ASSERT_EQ(Play(Kicks(10)).status, 0);
    ASSERT_EQ(Play(Kicks(10)).status, 0);
    test::SimRun r = Play(With(Kicks(10), {{{"press", "menu"}}, {{"double", "watch"}}}));
    ASSERT_EQ(r.status, 0) << r.err;
    json out = json::parse(r.out);
    EXPECT_EQ(out["dialogs"], json::array({"start", "result", "doubleCoins"}));
    EXPECT_EQ(out["coins"], 270) << "90, and twice that again for the video";
    EXPECT_EQ(out["wallet"]["coins"], 450);
    // Closed, the offer starts counting again: the next match goes straight to the menu.
    test::SimRun next = Play(With(Kicks(10), {{{"press", "menu"}}, {{"double", "close"}}}));
    EXPECT_EQ(next.status, 2);
    EXPECT_NE(next.err.find("action 11"), std::string::npos) << next.err;
}

TEST_F(PlayMatchEnd, ADialogPressWithItsDialogClosedIsAOneLineErrorNamingTheAction) {
    const std::pair<json, std::string> cases[] = {
        {With(Kicks(10), {{{"continue", "gold"}}}), "action 10: continue gold needs the extra-balls dialog"},
        {json::array({{{"press", "resume"}}}), "action 0: press resume needs the pause dialog"},
        {With(Kicks(2), {{{"press", "menu"}}}), "action 2: press menu needs the result screen"},
    };
    for (const auto& [script, message] : cases) {
        test::SimRun r = Play(script);
        EXPECT_EQ(r.status, 2) << script.dump();
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
}  // namespace velmora
