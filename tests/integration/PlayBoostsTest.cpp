// velmora-sim play with boosts, as a tester runs it: a power shot through the wall of
// 1-6, a hat trick's boost in the report, a pack bought with exactly the coins held,
// and the one-line errors for presses the match can't take.
#include <nlohmann/json.hpp>

#include "SimCommandFixture.h"

namespace velmora {
namespace {

using nlohmann::json;

// Everything a test sets up reaches the match through files: Pref writes the store under root/data
// with one child process, Play then runs the match on that same folder with another. A Pref call
// therefore has to come before the Play that should see it, and two Play calls in one test share
// whatever the first one saved.
class PlayBoosts : public test::SimCommandTest {
protected:
    PlayBoosts() : SimCommandTest("play", "velmora-playboosts") {}
    std::string dataDir() const { return (root / "data").string(); }
    // Sets a stored int of the player through velmora-sim prefs.
    void Pref(const std::string& key, int value) {
        // The line is built by hand because Sim would put "play" in front of the arguments. The
        // key goes in unquoted, so it must be a plain shell word.
        std::string cmd = test::ShellQuote(std::string(VELMORA_BIN_DIR) + "/velmora-sim") + " prefs set --data-dir " +
                          test::ShellQuote(dataDir()) + " " + key + " " + std::to_string(value) + " --type int >/dev/null";
        // A failed ASSERT leaves only this helper; the calling test runs on, already marked as
        // failed.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    test::SimRun Play(const std::string& level, const std::string& script) {
        std::string path = (root / "script.json").string();
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before the child opens it. Each call overwrites the last script.
        std::ofstream(path) << script;
        return Sim({"--level", level, "--input", path, "--seed", "1", "--data-dir", dataDir()});
    }
    static json Kick(float h) { return {{"swipe", {{"dx", 0}, {"h", h}, {"c", 0}}}}; }
    static std::string Script(const json& actions) { return json{{"actions", actions}}.dump(); }
};

TEST_F(PlayBoosts, APowerShotTakesTheKickTheWallStoppedIntoTheGoal) {
    Pref("BOOST_KBoostPowerShot", 1);
    // The two swipes are identical, so the boost pressed between them is the only scripted
    // difference.
    test::SimRun r = Play("1-6", Script({Kick(0.15f), {{"boost", "KBoostPowerShot"}}, Kick(0.15f)}));
    ASSERT_EQ(r.status, 0) << r.err;
    json out = json::parse(r.out);
    ASSERT_EQ(out["kicks"].size(), 2u);
    EXPECT_FALSE(out["kicks"][0]["completed"]) << "the wall stops the flat kick";
    EXPECT_TRUE(out["kicks"][1]["completed"]);
    EXPECT_EQ(out["kicks"][1]["hits"], json::array({"goal"}));
    EXPECT_EQ(out["kicks"][1]["boosts"], json({{"KBoostPowerShot", 2}}));
    // One in stock, one pressed, none left.
    EXPECT_EQ(out["boosts"]["KBoostPowerShot"], 0);
    EXPECT_EQ(out["boosts"]["KBoostStopWind"], 3) << "1-6 introduces stop wind";
}

TEST_F(PlayBoosts, AHatTrickGrantsAnUnlockedBoostForTheNextKicks) {
    // A stored 0 means unlocked with none in stock, while an absent key reads as locked. This is
    // the only boost the test unlocks.
    Pref("BOOST_KBoostGiantball", 0);
    test::SimRun r = Play("1-7", Script({Kick(0.225f), Kick(0.225f), Kick(0.225f), Kick(0.225f)}));
    ASSERT_EQ(r.status, 0) << r.err;
    json out = json::parse(r.out);
    ASSERT_EQ(out["kicks"].size(), 4u);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(out["kicks"][i]["completed"]) << "kick " << i;
    EXPECT_EQ(out["kicks"][2]["gained"], json::array({"KBoostGiantball"}));
    EXPECT_EQ(out["kicks"][3]["boosts"], json({{"KBoostGiantball", 2}}));
    EXPECT_EQ(out["boosts"]["KBoostGiantball"], 0) << "a hat trick's boost costs no stock";
}

TEST_F(PlayBoosts, APackBoughtWithExactlyTheCoinsHeldLeavesNoneAndIsKept) {
    Pref("BOOST_KBoostFreeze", 0);
    Pref("coins", 540);
    // With no Freeze in stock the press opens the shop, which the buy needs; the 540 coins are the
    // price of pack 3.
    test::SimRun r = Play("1-7", Script({{{"boost", "KBoostFreeze"}},
                                         {{"buy", {{"boost", "KBoostFreeze"}, {"pack", 3}}}},
                                         {{"press", "close"}}}));
    ASSERT_EQ(r.status, 0) << r.err;
    json out = json::parse(r.out);
    EXPECT_EQ(out["wallet"]["coins"], 0);
    EXPECT_EQ(out["boosts"]["KBoostFreeze"], 3);
    // The next run finds the purchase in the store.
    test::SimRun again = Play("1-7", Script(json::array()));
    // This run has no actions, so the 3 can only come from the store.
    EXPECT_EQ(json::parse(again.out)["boosts"]["KBoostFreeze"], 3);
}

TEST_F(PlayBoosts, PressesTheMatchCantTakeAreOneLineErrorsNamingTheAction) {
    Pref("BOOST_KBoostFreeze", 0);
    const std::pair<json, std::string> cases[] = {
        {json::array({{{"buy", {{"boost", "KBoostFreeze"}, {"pack", 1}}}}}), "action 0: buy with no boost shop open"},
        {json::array({{{"boost", "KBoostFreeze"}}, {{"buy", {{"boost", "KBoostPowerShot"}, {"pack", 1}}}}}),
         "action 1: the boost shop sells KBoostFreeze"},
        {json::array({{{"boost", "KBoostFreeze"}}, Kick(0.2f)}), "action 1: the boost shop is open"},
        {json::array({Kick(0.2f), {{"press", "close"}}}), "action 1: nothing to close"},
        {json::array({{{"boost", "KBoostPowerup"}}}), "action 0 names an unknown boost"},
    };
    for (const auto& [actions, message] : cases) {
        // Actions count from 0, so "action 1" is the second one. The Freeze stock stays 0
        // throughout, which lets the boost press open the shop in the cases that need it.
        test::SimRun r = Play("1-7", Script(actions));
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
}  // namespace velmora
