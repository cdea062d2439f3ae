// velmora-sim kick: level 1-1's default kick scores, a full curl bends it 2-4 m towards
// +x, and bad flags get one line and exit status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimCommandFixture.h"

namespace velmora {
namespace {

using nlohmann::json;
using test::SimRun;

class KickCommand : public test::SimCommandTest {
protected:
    KickCommand() : SimCommandTest("kick", "velmora-kickcmd") {}

    json Kick(const std::string& curve, const std::string& dx = "0") {
        SimRun r = Sim({"--level", "1-1", "--dx", dx, "--h", "0.24", "--c", curve});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out, nullptr, false);
    }
};

TEST_F(KickCommand, DefaultKickScoresAndFullCurlBendsTowardsPlusX) {
    json straight = Kick("0");
    ASSERT_TRUE(straight.is_object());
    EXPECT_GE(straight["launchSpeed"].get<double>(), 22.0);
    EXPECT_LE(straight["launchSpeed"].get<double>(), 30.0);
    ASSERT_TRUE(straight["crossing"].is_object()) << "never crossed the goal line";
    EXPECT_TRUE(straight["insideGoal"].get<bool>());
    // One sample at the kick and one per 0.02 s step for 4 s.
    ASSERT_EQ(straight["trajectory"].size(), 201u);
    EXPECT_EQ(straight["trajectory"][0]["t"], 0.0);
    EXPECT_NEAR(straight["trajectory"][200]["t"].get<double>(), 4.0, 1e-6);
    ASSERT_FALSE(straight["contacts"].empty());
    EXPECT_EQ(straight["contacts"][0]["tag"], "net");

    // Aimed 2 m to the other side, so the bent ball stays inside the frame.
    json aimed = Kick("0", "-0.1");
    json bent = Kick("1", "-0.1");
    ASSERT_TRUE(aimed["crossing"].is_object() && bent["crossing"].is_object());
    EXPECT_TRUE(bent["insideGoal"].get<bool>());
    double further = bent["crossing"]["x"].get<double>() - aimed["crossing"]["x"].get<double>();
    EXPECT_GE(further, 2.0);
    EXPECT_LE(further, 4.0);
}

TEST_F(KickCommand, BadFlagsGetOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--dx", "0", "--h", "0.24", "--c", "0"},                                    // no level
        {"--level", "1-1", "--h", "0.24", "--c", "0"},                               // no direction
        {"--level", "1-1", "--dx", "left", "--h", "0.24", "--c", "0"},               // not a number
        {"--level", "one", "--dx", "0", "--h", "0.24", "--c", "0"},                  // not W-L
        {"--level", "1-99", "--dx", "0", "--h", "0.24", "--c", "0"},                 // no such record
        {"--level", "1-1", "--dx", "0", "--h", "0.24", "--c", "0", "--curl", "1"},   // unknown flag
        {"--level", "1-1", "--dx", "0", "--h", "0.24", "--c", "0", "--power", "-3"}, // negative power
        {"--level", "1-1", "--dx", "0", "--h", "0.24", "--c", "0", "--multiball-tap-ms", "9000"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const std::string& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        SimRun r = Sim(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty()) << "no JSON for a bad kick";
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

}  // namespace
}  // namespace velmora
