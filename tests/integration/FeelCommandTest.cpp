// velmora-sim feel: prints the level's feel tables, and bad flags get one line and exit
// status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SimCommandFixture.h"

namespace velmora {
namespace {

using test::SimRun;

class FeelCommand : public test::SimCommandTest {
protected:
    FeelCommand() : SimCommandTest("feel", "velmora-feelcmd") {}
};

TEST_F(FeelCommand, PrintsTheBallTableAndALevelWithoutAWallSaysSo) {
    SimRun r = Sim({"--level", "1-1", "--only", "ball"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("| straight | 25.0 m/s |"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("## Keeper"), std::string::npos);
    SimRun wall = Sim({"--level", "1-1", "--only", "wall", "--seeds", "1"});
    ASSERT_EQ(wall.status, 0) << wall.err;
    EXPECT_NE(wall.out.find("Level 1-1 has no wall."), std::string::npos) << wall.out;
}

TEST_F(FeelCommand, BadFlagsGetOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},                                                   // no level
        {"--level", "9-1"},                                   // no such world
        {"--level", "1-99"},                                  // no such record
        {"--level", "1-1", "--seeds", "0"},                   // no runs
        {"--level", "1-1", "--only", "everything"},           // unknown section
        {"--level", "1-6", "--wall-distance", "0.5"},         // a wall on the spot
        {"--level", "1-1", "--player", "pro", "--input", "x.json"},
        {"--level", "1-1", "--player", "careful"},            // no script
        {"--level", "1-1", "--player", "careful", "--input", "/nonexistent.json"},
        {"--level", "1-1", "--same-game"},                    // only with a player
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const std::string& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        SimRun r = Sim(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace velmora
