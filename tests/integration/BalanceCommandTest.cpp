// velmora-sim balance: the strong player's run is a real run of the game (its swipes,
// played back by `play`, score what it says), a seed gives one report, and --all names
// each level and the curve rule it breaks.
#include <nlohmann/json.hpp>

#include "SimCommandFixture.h"

namespace velmora::test {
namespace {

const std::filesystem::path ASSETS = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";

class BalanceCommandTest : public SimCommandTest {
protected:
    BalanceCommandTest() : SimCommandTest("balance", "velmora-balance-test") {}

    // Plays a script as a player who owns three of each of `boosts`.
    SimRun Play(const std::string& level, const nlohmann::json& script, int seed, const nlohmann::json& boosts) {
        const std::filesystem::path file = root / "script.json", data = root / "player";
        std::ofstream(file) << script.dump();
        const std::string sim = ShellQuote(std::string(VELMORA_BIN_DIR) + "/velmora-sim");
        std::string cmd;
        for (const auto& b : boosts)
            cmd += sim + " prefs set --data-dir " + ShellQuote(data.string()) + " BOOST_" + b.get<std::string>() +
                   " 3 --type int >/dev/null 2>&1; ";
        cmd += sim + " play --level " + level + " --seed " + std::to_string(seed) + " --data-dir " +
               ShellQuote(data.string()) + " --input " + ShellQuote(file.string()) + " 2>/dev/null";
        SimRun r;
        FILE* p = popen(cmd.c_str(), "r");
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        r.status = pclose(p);
        return r;
    }
};

TEST_F(BalanceCommandTest, TheStrongRunReplaysAsItsScoreAndASeedGivesOneReport) {
    const SimRun a = Sim({"--level", "1-7", "--tries", "3", "--seed", "4"});
    ASSERT_EQ(a.status, 0) << a.err;
    const nlohmann::json j = nlohmann::json::parse(a.out);
    ASSERT_EQ(j["stars"].size(), 3u);
    EXPECT_LT(j["stars"][0].get<int>(), j["stars"][1].get<int>());
    EXPECT_LT(j["stars"][1].get<int>(), j["stars"][2].get<int>());
    ASSERT_FALSE(j["strong"]["swipes"].empty());
    EXPECT_GT(j["strong"]["score"].get<int>(), j["naive"]["score"].get<int>());
    for (const char* who : {"careful", "casual"}) {
        const nlohmann::json& f = j[who];
        EXPECT_GE(f["oneStar"].get<int>(), f["twoStars"].get<int>()) << who;
        EXPECT_GE(f["twoStars"].get<int>(), f["threeStars"].get<int>()) << who;
    }

    nlohmann::json actions = nlohmann::json::array();
    int points = 0;
    for (const nlohmann::json& k : j["strong"]["swipes"]) {
        actions.push_back({{"swipe", {{"dx", k["dx"]}, {"h", k["h"]}, {"c", k["c"]}}}});
        points += k["points"].get<int>();
    }
    EXPECT_EQ(points, j["strong"]["score"].get<int>());
    // 1-7 comes after the power shot's and stop wind's levels: their players own both.
    EXPECT_EQ(j["owns"], nlohmann::json({"KBoostStopWind", "KBoostPowerShot"}));
    const SimRun played = Play("1-7", {{"actions", actions}}, 4, j["owns"]);
    ASSERT_EQ(played.status, 0);
    EXPECT_EQ(nlohmann::json::parse(played.out)["score"], j["strong"]["score"]);

    const SimRun b = Sim({"--level", "1-7", "--tries", "3", "--seed", "4"});
    EXPECT_EQ(b.out, a.out);
}

// A level set of two plain levels: the second is as easy as the first, nothing brings
// wind, the boosts' levels and the endless level are missing.
TEST_F(BalanceCommandTest, AllNamesEachLevelAndTheRuleItBreaks) {
    const std::filesystem::path assets = root / "assets";
    std::filesystem::copy(ASSETS, assets, std::filesystem::copy_options::recursive);
    const nlohmann::json plain = {{"level", 0}, {"world", 0}, {"maxPoints", 30}, {"balls", 10},
                                  {"shootPosition", {0, 0, 20}}, {"enableGoalie", false}, {"windMax", 0}};
    nlohmann::json second = plain;
    second["level"] = 4;
    second["shootPosition"] = {0, 0, 21};
    std::ofstream(assets / "levels" / "world1.json") << nlohmann::json::array({plain, second}).dump();
    std::ofstream(assets / "levels" / "world2.json") << "[]";
    std::ofstream(assets / "levels" / "world3.json") << "[]";

    const SimRun r = Sim({"--all", "--tries", "2", "--assets", assets.string()});
    EXPECT_EQ(r.status, 1);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["levels"].size(), 2u);
    EXPECT_FALSE(j["levels"][0]["strong"].contains("swipes")) << "the report keeps per-level figures only";
    for (const char* line : {"1-5 straight kicks at the middle of the goal three-star it",
                             "1-5 the careful player three-stars it in 100%, outside 30-80%",
                             "1-* no world-1 level has wind", "1-13 introduces KBoostMultiball but has no level record",
                             "C-1 the endless level has no record"})
        EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
    EXPECT_EQ(r.err.find("1-1 straight kicks"), std::string::npos) << "1-1 to 1-3 may be that easy";
}

TEST_F(BalanceCommandTest, BadUsageIsOneLineAndStatusTwo) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--all", "--level", "1-1"}, {"--level", "9-1"}, {"--level", "1-1", "--tries", "0"}}) {
        const SimRun r = Sim(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace velmora::test
