// velmora-sim run and --version: a registered scene runs headless for the asked number of
// frames and reports one JSON object; bad flags and unknown scenes get one line and status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimCommandFixture.h"

namespace velmora {
namespace {

using nlohmann::json;
using test::SimRun;

class RunCommand : public test::SimCommandTest {
protected:
    RunCommand() : SimCommandTest("", "velmora-runcmd") {}
};

TEST_F(RunCommand, VersionPrintsOneLine) {
    SimRun r = Sim({"--version"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("velmora-sim ", 0), 0u) << r.out;
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
}

TEST_F(RunCommand, RunsTheSceneAtAFixedSixtiethAndReportsIt) {
    SimRun r = Sim({"run", "--scene", "Demo", "--frames", "600", "--seed", "7", "--data-dir", root.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    json out = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(out.is_object()) << r.out;
    EXPECT_EQ(out["scene"], "Demo");
    EXPECT_EQ(out["frames"], 600);
    EXPECT_NEAR(out["simulatedSeconds"].get<double>(), 10.0, 1e-3);
    EXPECT_GE(out["wallMilliseconds"].get<double>(), 0.0);
    // The run's log is kept in its data folder.
    EXPECT_TRUE(std::filesystem::exists(root / "velmora.log"));
}

TEST_F(RunCommand, BadInputGetsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"run", "--frames", "10"},                                    // no scene
        {"run", "--scene", "NoSuchScene", "--frames", "10"},          // not registered
        {"run", "--scene", "Demo", "--frames", "ten"},                // not a number
        {"run", "--scene", "Demo", "--frames", "-1"},                 // negative
        {"run", "--scene", "Demo", "--frames", "3000000000"},         // more than a run can count
        {"run", "--scene", "Demo", "--frames", "10", "--speed", "2"}, // unknown flag
        {"run", "--scene", "Demo", "--frames"},                       // flag without its value
        {"run", "Demo"},                                              // stray argument
        {"fly"},                                                      // unknown command
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        SimRun r = Sim(args);
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_TRUE(r.out.empty()) << shown << r.out;
        ASSERT_FALSE(r.err.empty()) << shown;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << r.err;
    }
}

}  // namespace
}  // namespace velmora
