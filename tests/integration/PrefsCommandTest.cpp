// velmora-sim prefs: first-run init on a fresh data dir, dump, set and delete, and bad
// input refused with one line and exit status 2, leaving the store as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include "SimCommandFixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::ReadAll;
using test::SimRun;

// Each command runs as its own process on dataDir, so whatever Dump returns has been through the
// disk and not through memory left over from the command before. The tests write with init, set or
// raw file and SQL access, then judge the result by exit status, the stderr text and a dump.
class PrefsCommand : public test::SimCommandTest {
protected:
    PrefsCommand() : SimCommandTest("prefs", "velmora-prefscmd"), dataDir(root / "data") {}

    // Parsing with exceptions off turns broken output into a discarded value instead of a parse
    // exception.
    json Dump() {
        SimRun r = Sim({"dump", "--data-dir", dataDir.string()});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out, nullptr, false);
    }

    // Only a path: nothing creates the folder here, so a first command meets a missing one. It
    // lies under root and goes when the fixture removes that.
    fs::path dataDir;
};

TEST_F(PrefsCommand, InitOnAFreshDataDirGrantsTheStartOnce) {
    SimRun first = Sim({"init", "--data-dir", dataDir.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    json d = json::parse(first.out, nullptr, false);
    ASSERT_TRUE(d.is_object()) << first.out;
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
    // Comparing whole dumps also catches a key that the second init adds, not just a changed
    // amount.
    EXPECT_EQ(json::parse(second.out), d) << "a second init grants nothing more";
}

TEST_F(PrefsCommand, SetAndDeleteEachType) {
    // The leading minus must be read as part of the value and not as a flag.
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "coins", "-40", "--type", "int"}).status, 0);
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "energy", "0.1", "--type", "float"}).status, 0);
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "puname", "Zoë \"Z\" O'Neil", "--type", "string"}).status, 0);
    // An empty string is a stored value, not a deletion: an absent key would read as null in the
    // check below.
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "lang", "", "--type", "string"}).status, 0);
    json d = Dump();
    EXPECT_EQ(d["coins"], (json{{"type", "int"}, {"value", -40}}));
    // 0.1 held as a float and widened to double would print as 0.10000000149011612 and differ from
    // the double 0.1 here.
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
    // Deleting a key that does not exist succeeds.
    ASSERT_EQ(Sim({"delete", "--data-dir", dataDir.string(), "never-there"}).status, 0);
    EXPECT_FALSE(Dump().contains("coins"));
}

TEST_F(PrefsCommand, BadInputIsOneLineAndExitTwoWithTheStoreUnchanged) {
    ASSERT_EQ(Sim({"init", "--data-dir", dataDir.string()}).status, 0);
    const json before = Dump();
    const std::string d = dataDir.string();
    // Each row pairs a command with a fragment its error must contain. 3000000000 is above the
    // 32-bit maximum of 2147483647; 1e60 fits a double but not a float, which ends near 3.4e38.
    // The byte FF never occurs in UTF-8, and C3 opens a two-byte character that is then cut off.
    struct Row {
        std::vector<std::string> args;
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
        // A key that is not UTF-8 could never be printed by dump.
        {{"set", "--data-dir", d, "\xff", "1", "--type", "int"}, "the key must be UTF-8 text"},
        {{"set", "--data-dir", d, "puname", "Zo\xc3", "--type", "string"}, "a string value must be UTF-8 text"},
    };
    for (const Row& r : rows) {
        std::string shown;
        for (const std::string& a : r.args) shown += a + " ";
        SCOPED_TRACE(shown);
        SimRun run = Sim(r.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    // Checked once after all rows, so a single refused command that still wrote something fails
    // here.
    EXPECT_EQ(Dump(), before);
}

TEST_F(PrefsCommand, AnUnusableDataDirIsRefused) {
    // A regular file stands where a parent folder is needed, so creating the data dir fails
    // whatever the user's permissions, root included.
    std::ofstream(root / "a-file") << "not a folder";
    const std::string d = (root / "a-file" / "data").string();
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
    SimRun run = Sim({"dump", "--data-dir", dataDir.string()});
    EXPECT_EQ(run.status, 0);
    // Dump grants nothing: the replaced store is empty, without the starting coins that init
    // gives.
    EXPECT_EQ(json::parse(run.out), json::object());
    EXPECT_NE(run.err.find("moved aside"), std::string::npos);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dataDir))
        if (e.path().filename().string().starts_with("prefs.db.corrupt-")) {
            ++aside;
            EXPECT_EQ(ReadAll(e.path()), "this was never a database") << "nothing is lost";
        }
    EXPECT_EQ(aside, 1);
}

// What a bit flip or another program can leave on disk: dump prints it all, with bad
// bytes replaced and an int too wide for 32 bits read as absent rather than cut down.
TEST_F(PrefsCommand, StrangeRowsOnDiskDumpWithoutAborting) {
    // This first set creates the table that the raw INSERT below relies on.
    ASSERT_EQ(Sim({"set", "--data-dir", dataDir.string(), "coins", "7", "--type", "int"}).status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir / "prefs.db").c_str(), &db), SQLITE_OK);
    // Plain SQL gets past the checks that set makes. The CAST keeps the bytes as they are, so the
    // key is "k" plus FF and the name is "Z", FE, "o".
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES (CAST(X'6BFF' AS TEXT), 'int', 1), ('puname', 'string', "
                           "CAST(X'5AFE6F' AS TEXT)), ('gballs', 'int', 1099511627776)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    SimRun run = Sim({"dump", "--data-dir", dataDir.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    json d = json::parse(run.out, nullptr, false);
    ASSERT_TRUE(d.is_object()) << run.out;
    // EF BF BD is U+FFFD, the replacement character, standing in for the one bad byte.
    EXPECT_EQ(d["k\xef\xbf\xbd"]["value"], 1);
    EXPECT_EQ(d["puname"]["value"], "Z\xef\xbf\xbdo");
    EXPECT_EQ(d["coins"]["value"], 7);
    // The low 32 bits of 2^40 are all zero, so cutting it down would show a believable 0.
    EXPECT_FALSE(d.contains("gballs")) << "2^40 is no int of ours";
}

// A store the player may read but not write (left by a run with sudo, say) or not read at
// all: refused in one line, and the file is never moved aside or touched.
TEST_F(PrefsCommand, AStoreThePlayerCantWriteIsKeptAndRefusedInOneLine) {
    ASSERT_EQ(Sim({"init", "--data-dir", dataDir.string()}).status, 0);
    const fs::path file = dataDir / "prefs.db";
    const std::string before = ReadAll(file);
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        // Permissions don't hold root back: run the program as nobody.
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs setpriv when run as root";
        // Sim puts this before the program only. The shell that opens the stderr file still runs
        // as root, so the error text can be captured in a folder nobody can't write to.
        runAs = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        // mkdtemp makes the folder with mode 0700, which would keep the other user from even
        // reaching the store.
        fs::permissions(root, fs::perms(0755));
        fs::permissions(dataDir, fs::perms(0755));
    } else {
        // The owner can still enter and list the folder but can't create or rename anything in it.
        fs::permissions(dataDir, fs::perms(0555));
    }
    struct Row {
        fs::perms mode;
        const char* says;
    } rows[] = {{fs::perms(0444), "it is read-only"}, {fs::perms(0), "unable to open"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.says);
        // Root owns the file, so under 0644 the other user gets read access only, the same as the
        // owner gets from 0444. Mode 0 shuts out both.
        fs::permissions(file, asRoot && r.mode == fs::perms(0444) ? fs::perms(0644) : r.mode);
        for (std::vector<std::string> args : {std::vector<std::string>{"set", "--data-dir", dataDir.string(), "coins",
                                                                       "5", "--type", "int"},
                                              {"dump", "--data-dir", dataDir.string()}}) {
            SimRun run = Sim(args);
            EXPECT_EQ(run.status, 2) << args[0];
            EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // The loop above uses EXPECT only, so no failed check skips this. Without it a non-root run
    // could neither read the file back nor clear the folder in the fixture's destructor.
    runAs.clear();
    fs::permissions(dataDir, fs::perms(0755));
    fs::permissions(file, fs::perms(0644));
    EXPECT_EQ(ReadAll(file), before) << "the file is as it was";
    int others = 0;
    // Counts every name except prefs.db, so a leftover side file fails the test as well as a moved
    // store.
    for (const auto& e : fs::directory_iterator(dataDir)) others += e.path().filename() != "prefs.db";
    EXPECT_EQ(others, 0) << "nothing moved aside";
}

}  // namespace
}  // namespace velmora
