// velmora-sim prefs: first-run init on a fresh data dir, dump, set and delete, and bad
// input refused with one line and exit status 2, leaving the store as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimCommandFixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::ReadAll;
using test::SimRun;

// Each test drives the prefs command as a child process, so state passes between steps only
// through the store under dataDir. A test writes with init, set or delete, then reads the store
// back as JSON from dump, or checks status and standard error when input should be refused. Every
// test gets its own scratch root, so they share no keys and can run in any order.
class PrefsCommand : public test::SimCommandTest {
protected:
    // The base class is constructed first, so root already exists here. dataDir is only a path at
    // this point; no folder is made, which lets the init test start from a missing one.
    PrefsCommand() : SimCommandTest("prefs", "velmora-prefscmd"), dataDir(root / "data") {}

    // EXPECT is used because ASSERT can't return from a non-void function. With exceptions off,
    // malformed output comes back as a discarded value, and the caller's checks then fail.
    json Dump() {
        SimRun r = Sim({"dump", "--data-dir", dataDir.string()});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out, nullptr, false);
    }

    fs::path dataDir;
};

TEST_F(PrefsCommand, InitOnAFreshDataDirGrantsTheStartOnce) {
    SimRun first = Sim({"init", "--data-dir", dataDir.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    json d = json::parse(first.out, nullptr, false);
    ASSERT_TRUE(d.is_object()) << first.out;
    // Comparing the whole object pins the type as well as the value, and fails on any additional
    // field.
    EXPECT_EQ(d["coins"], (json{{"type", "int"}, {"value", 100}}));
    EXPECT_EQ(d["gballs"], (json{{"type", "int"}, {"value", 12}}));
    EXPECT_EQ(d["INIT"], (json{{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(d["SH_0"]["value"], 2) << "shirt 0 owned";
    EXPECT_EQ(d["EQSHIRT"]["value"], 0);
    EXPECT_EQ(d["world0"]["value"], 0);
    // Boosts are locked while their keys are absent (they read -1).
    for (const char* boost : {"BOOST_KBoostStopWind", "BOOST_KBoostPowerShot", "BOOST_KBoostFreeze",
                              "BOOST_KBoostMultiball", "BOOST_KBoostGiantball"})
        EXPECT_TRUE(!d.contains(boost) || d[boost]["value"] == -1) << boost;
    EXPECT_TRUE(fs::exists(dataDir / "prefs.db"));

    SimRun second = Sim({"init", "--data-dir", dataDir.string()});
    EXPECT_EQ(second.status, 0);
    // The second run opens the store the first one left, so granting again would show up here, for
    // example as 200 coins instead of 100.
    EXPECT_EQ(json::parse(second.out), d) << "a second init grants nothing more";
}

TEST_F(PrefsCommand, SetAndDeleteEachType) {
    // The leading minus must be read as a value, not as the start of a flag.
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "coins", "-40", "--type", "int"}).status, 0);
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "energy", "0.1", "--type", "float"}).status, 0);
    // Covers non-ASCII text and both kinds of quote, through the shell, the store and the JSON
    // escaping.
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "puname", "Zoë \"Z\" O'Neil", "--type", "string"}).status, 0);
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "lang", "", "--type", "string"}).status, 0);
    json d = Dump();
    EXPECT_EQ(d["coins"], (json{{"type", "int"}, {"value", -40}}));
    // 0.1 held as a float and widened to double is about 0.10000000149, which would not equal the
    // double 0.1 here.
    EXPECT_EQ(d["energy"], (json{{"type", "float"}, {"value", 0.1}})) << "printed as stored, not widened";
    EXPECT_EQ(d["puname"]["value"], "Zoë \"Z\" O'Neil");
    EXPECT_EQ(d["lang"]["value"], "");
    std::vector<std::string> keys;
    for (auto& [k, v] : d.items()) keys.push_back(k);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

    // Another type replaces the value.
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "coins", "7.5", "--type", "float"}).status, 0);
    EXPECT_EQ(Dump()["coins"]["type"], "float");
    ASSERT_EQ(Sim({"delete", "--data-dir", dataDir.string(), "coins"}).status, 0);
    // Deleting an absent key counts as success, so delete can be repeated.
    ASSERT_EQ(Sim({"delete", "--data-dir", dataDir.string(), "never-there"}).status, 0);
    EXPECT_FALSE(Dump().contains("coins"));
}

TEST_F(PrefsCommand, BadInputIsOneLineAndExitTwoWithTheStoreUnchanged) {
    ASSERT_EQ(Sim({"init", "--data-dir", dataDir.string()}).status, 0);
    // Taken after init, so the store holds real values that a wrongly accepted row would change,
    // such as coins going from 100 to 5.
    const json before = Dump();
    const std::string d = dataDir.string();
    struct Row {
        std::vector<std::string> args;
        // A fragment that must appear somewhere in the error line, not the whole message.
        const char* says;
    } rows[] = {
        {{"set", "--data-dir", d, "coins", "12x", "--type", "int"}, "'12x' is not an int"},
        {{"set", "--data-dir", d, "coins", "", "--type", "int"}, "is not an int"},
        {{"set", "--data-dir", d, "coins", "3000000000", "--type", "int"}, "out of range"},
        {{"set", "--data-dir", d, "energy", "nan", "--type", "float"}, "not a finite float"},
        {{"set", "--data-dir", d, "energy", "1e60", "--type", "float"}, "not a finite float"},
        {{"set", "--data-dir", d, "coins", "5", "--type", "bool"}, "--type must be int, float or string"},
        {{"set", "--data-dir", d, "coins", "5"}, "needs --type"},
        {{"set", "--data-dir", d, "coins"}, "takes 2 argument(s)"},
        {{"delete", "--data-dir", d}, "takes 1 argument(s)"},
        {{"dump"}, "needs --data-dir"},
        {{"dump", "--data-dir", d, "--type", "int"}, "--type goes with prefs set only"},
        {{"wipe", "--data-dir", d}, "unknown prefs subcommand 'wipe'"},
        {{"dump", "--data-dir", d, "--verbose"}, "--verbose"},
        {{}, "needs a subcommand"},
    };
    for (const Row& r : rows) {
        std::string shown;
        for (const std::string& a : r.args) shown += a + " ";
        SCOPED_TRACE(shown);
        SimRun run = Sim(r.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
        // Exactly one newline: a usage text printed after the message would fail.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    // One comparison after all rows is enough, since a change made by any of them would still
    // show.
    EXPECT_EQ(Dump(), before);
}

TEST_F(PrefsCommand, AnUnusableDataDirIsRefused) {
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // command runs. A regular file as parent makes the data folder impossible to create.
    std::ofstream(root / "a-file") << "not a folder";
    const std::string d = (root / "a-file" / "data").string();
    // The first element spells out its type because the element type of a braced list can't be
    // deduced from nested braces alone.
    for (std::vector<std::string> args : {std::vector<std::string>{"init", "--data-dir", d},
                                          {"set", "--data-dir", d, "coins", "5", "--type", "int"}}) {
        SimRun run = Sim(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("can't use the store in " + d), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST_F(PrefsCommand, ADamagedStoreIsMovedAsideAndDumpsEmpty) {
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "prefs.db") << "this was never a database";
    // Even a read-only command has to recover: it succeeds with an empty object and reports the
    // move on standard error, keeping standard output valid JSON.
    SimRun run = Sim({"dump", "--data-dir", dataDir.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(json::parse(run.out), json::object());
    EXPECT_NE(run.err.find("moved aside"), std::string::npos);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dataDir))
        if (e.path().filename().string().starts_with("prefs.db.corrupt-")) {
            ++aside;
            // The bytes must match the damaged file exactly, so its contents can still be
            // recovered by hand.
            EXPECT_EQ(ReadAll(e.path()), "this was never a database") << "nothing is lost";
        }
    EXPECT_EQ(aside, 1);
}

}  // namespace
}  // namespace velmora
