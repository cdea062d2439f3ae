// The preference store: typed values with defaults, saving only what changed, and
// surviving damaged files and unusable folders without losing or inventing data.
#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "FaultyDisk.h"
#include "prefs_test_util.h"

namespace velmora {
namespace {

using namespace velmora::test;

TEST(PrefsStore, TypedValuesDefaultsHasKeyAndDelete) {
    // A store made without a file keeps its values in memory, which is enough for every check that
    // doesn't reopen anything.
    PrefsStore s;
    EXPECT_FALSE(s.HasKey("coins"));
    EXPECT_EQ(s.GetInt("coins", 7), 7);
    EXPECT_EQ(s.GetFloat("energy", 100.0f), 100.0f);
    EXPECT_EQ(s.GetString("pname", "none"), "none");

    s.SetInt("coins", -12);
    s.SetFloat("energy", 63.25f);
    s.SetString("pname", "Ana \xC3\xB1 \"q\"");
    // An empty string is a value and not the same as an absent key: HasKey is true, and the read
    // further down gives "" instead of its default "x".
    s.SetString("empty", "");
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetInt("coins", 0), -12);
    EXPECT_EQ(s.GetFloat("energy", 0), 63.25f);
    EXPECT_EQ(s.GetString("pname", ""), "Ana \xC3\xB1 \"q\"");
    EXPECT_EQ(s.GetString("empty", "x"), "");

    s.DeleteKey("coins");
    // Deleting a key that was never set does nothing and is no error.
    s.DeleteKey("never-there");
    EXPECT_FALSE(s.HasKey("coins"));
    EXPECT_EQ(s.GetInt("coins", 5), 5);
    // Keys come back in alphabetical order, not in the order they were set.
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"empty", "energy", "pname"}));
}

TEST(PrefsStore, AnotherTypeReadsAsTheDefaultWithOneWarning) {
    PrefsStore s;
    s.SetFloat("energy", 42.0f);
    s.SetInt("coins", 3);
    LogCapture logs;
    EXPECT_EQ(s.GetInt("energy", 100), 100);
    // The repeated read returns the default again but adds no second warning, so code that polls a
    // mismatched key doesn't flood the log. The count of 1 below covers both reads.
    EXPECT_EQ(s.GetInt("energy", 100), 100);
    EXPECT_EQ(s.GetString("coins", "d"), "d");
    EXPECT_EQ(logs.Count("'energy' holds a float, not a int"), 1u);
    EXPECT_EQ(logs.Count("'coins' holds a int, not a string"), 1u);
    // The value itself is untouched: the right type still reads it.
    EXPECT_EQ(s.GetFloat("energy", 0), 42.0f);
    // Rewriting the key with the asked type ends the mismatch.
    s.SetInt("energy", 5);
    EXPECT_EQ(s.GetInt("energy", 100), 5);
}

TEST(PrefsStore, SaveWritesChangesAndDeletesAndReopensTheSame) {
    TempDir dir;
    {
        // The inner block ends this store before the file is opened again, so the second part sees
        // only what reached the disk.
        auto r = PrefsStore::OpenInDataDir(dir.path());
        ASSERT_TRUE(r.ok()) << r.error;
        PrefsStore& s = *r.store;
        EXPECT_TRUE(s.persistent());
        s.SetInt("coins", 100);
        s.SetFloat("energy", 0.1f);
        s.SetString("pname", "Player 1234");
        s.SetInt("gone", 1);
        ASSERT_TRUE(s.Save());
        EXPECT_EQ(s.pendingChanges(), 0u);
        s.DeleteKey("gone");
        s.SetInt("coins", 90);
        s.SetString("unsaved", "lost");  // never saved: a crash here loses only this
        // Pending changes are counted per key: the deleted "gone", the new value of "coins" and
        // the added "unsaved" make three.
        EXPECT_EQ(s.pendingChanges(), 3u);
        // This key is set and deleted between two saves, so it must leave no row behind; the key
        // list after reopening shows that.
        s.DeleteKey("unsaved");
        ASSERT_TRUE(s.Save());
        // Closing the store doesn't save. The reopened store reads 90, the value at the last Save,
        // and not 1.
        s.SetInt("coins", 1);  // pending at close: not written
    }
    auto r = PrefsStore::OpenInDataDir(dir.path());
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.store->Keys(), (std::vector<std::string>{"coins", "energy", "pname"}));
    EXPECT_EQ(r.store->GetInt("coins", 0), 90);
    EXPECT_EQ(r.store->GetFloat("energy", 0), 0.1f);  // a float survives the trip exactly
    EXPECT_EQ(r.store->GetString("pname", ""), "Player 1234");
    EXPECT_EQ(JournalMode(dir.path() / "prefs.db"), "wal");
}

TEST(PrefsStore, TheSavedHookRunsOnlyAfterAWriteReachedTheFile) {
    TempDir dir;
    auto r = PrefsStore::OpenInDataDir(dir.path());
    PrefsStore& s = *r.store;
    int saved = 0;
    s.SetSavedHook([&] { ++saved; });
    // Save succeeds with nothing to do, but the hook stays silent because no write took place.
    ASSERT_TRUE(s.Save());  // nothing pending
    EXPECT_EQ(saved, 0);
    s.SetInt("coins", 3);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(saved, 1);
    // A save the file refuses keeps its changes pending and is not reported.
    ExecSql(dir.path() / "prefs.db", "DROP TABLE prefs");
    // With the table dropped through another connection, the next write has nowhere to go, which
    // forces a failed Save on a store that opened normally.
    s.SetInt("coins", 4);
    {
        LogCapture logs;
        EXPECT_FALSE(s.Save());
    }
    EXPECT_EQ(saved, 1);
    // The change survives the failure and stays queued for a later Save.
    EXPECT_EQ(s.pendingChanges(), 1u);

    PrefsStore memory;
    int memorySaved = 0;
    memory.SetSavedHook([&] { ++memorySaved; });
    memory.SetInt("coins", 1);
    // A memory-only store reports success because there is nothing more it could do, yet the hook
    // isn't run: a true result from Save alone doesn't mean data is on disk.
    ASSERT_TRUE(memory.Save());
    EXPECT_EQ(memorySaved, 0);
}

TEST(PrefsStore, ANotANumberFloatIsRefusedAndSavesGoOn) {
    TempDir dir;
    auto r = PrefsStore::OpenInDataDir(dir.path());
    PrefsStore& s = *r.store;
    s.SetFloat("energy", 40.0f);
    ASSERT_TRUE(s.Save());
    LogCapture logs;
    // The refused value leaves the earlier 40 in place, and a key that didn't exist isn't created.
    // The second call tries a NaN with its sign flipped, which must be caught as well.
    s.SetFloat("energy", std::nanf(""));
    s.SetFloat("fresh", -std::nanf(""));
    EXPECT_EQ(logs.Count("not a number"), 2u);
    EXPECT_EQ(s.GetFloat("energy", 0), 40.0f);
    EXPECT_FALSE(s.HasKey("fresh"));
    s.SetFloat("speed", INFINITY);  // infinities are kept as they are
    s.SetInt("coins", 5);
    // The refused floats must not leave a pending change that would make this Save fail and hold
    // back the good values along with it.
    ASSERT_TRUE(s.Save());
    auto again = PrefsStore::OpenInDataDir(dir.path());
    EXPECT_EQ(again.store->GetInt("coins", 0), 5);
    EXPECT_EQ(again.store->GetFloat("speed", 0), INFINITY);
    EXPECT_EQ(again.store->GetFloat("energy", 0), 40.0f);
}

TEST(PrefsStore, SaveTouchesOnlyChangedKeys) {
    TempDir dir;
    auto r = PrefsStore::OpenInDataDir(dir.path());
    PrefsStore& s = *r.store;
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    ASSERT_TRUE(s.Save());
    // Someone else (the sim tool) changes "b" on disk; our save of "a" must not undo it.
    ExecSql(dir.path() / "prefs.db", "UPDATE prefs SET value = 20 WHERE key = 'b'");
    s.SetInt("a", 10);
    // Setting the value the store already holds doesn't mark the key as changed. The store still
    // believes "b" is 2, so writing it again would turn the 20 on disk back into 2.
    s.SetInt("b", 2);  // unchanged value: nothing to write
    ASSERT_TRUE(s.Save());
    // A fresh store is needed to see the disk, since `s` keeps its own copy of the values and
    // doesn't notice the outside change.
    auto again = PrefsStore::OpenInDataDir(dir.path());
    EXPECT_EQ(again.store->GetInt("a", 0), 10);
    EXPECT_EQ(again.store->GetInt("b", 0), 20);
}

TEST(PrefsStore, AFileLockedByAnotherProgramIsNotTakenForDamaged) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "prefs.db";
    {
        auto r = PrefsStore::Open(file);
        r.store->SetInt("coins", 740);
        ASSERT_TRUE(r.store->Save());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Holds the file exclusively inside an open write transaction. The UPDATE sets each value to
    // itself, and the ROLLBACK below ends the transaction, so the data stays the same.
    sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value", nullptr,
                 nullptr, nullptr);
    auto locked = PrefsStore::Open(file);
    EXPECT_FALSE(locked.ok());
    EXPECT_TRUE(locked.movedAside.empty()) << "a healthy file in use stays where it is";
    // A failed open still hands back a usable store, in memory only, so callers can go on without
    // a null check.
    EXPECT_FALSE(locked.store->persistent());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // The other connection has to be gone before the next open, or its exclusive lock would still
    // keep the store out.
    sqlite3_close(other);

    auto again = PrefsStore::Open(file);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.store->GetInt("coins", 0), 740);
}

TEST(PrefsStore, DamagedFilesAreMovedAsideAndTheGameStartsFromDefaults) {
    // The first two cases are not readable databases; the last two are valid SQLite files whose
    // table isn't ours. The header text is given a length of 16 to keep its closing zero byte,
    // which a plain C string would drop. In the last case even the sound-looking 'coins' row is
    // not carried over: the new store starts empty.
    struct Case {
        const char* name;
        std::string content;  // the file's bytes, or empty to build it with `sql`
        const char* sql = "";
    } cases[] = {
        {"garbage", std::string(5000, 'x')},
        {"truncated header", std::string("SQLite format 3\0", 16) + std::string(100, '\x01')},
        {"empty table of another shape", "", "CREATE TABLE prefs (name TEXT)"},
        {"our columns without their constraints, a row with no key", "",
         "CREATE TABLE prefs (key, type, value); INSERT INTO prefs VALUES (NULL, 'int', 1), ('coins', 'int', 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The name of the moved file contains the UTC time, so the clock is fixed to make the
        // expected name exact: second 1772366400 becomes 20260301T120000Z.
        ManualClock clock(SystemTime(std::chrono::seconds(1772366400)));  // 2026-03-01 12:00:00 UTC
        ScopedClock scoped(clock);
        std::filesystem::path file = dir.path() / "prefs.db";
        if (c.content.empty()) {
            ExecSql(file, c.sql);
        } else {
            // The temporary stream closes at the end of this statement, so the bytes are in the
            // file before the store opens it.
            std::ofstream(file, std::ios::binary) << c.content;
        }
        LogCapture logs;
        auto r = PrefsStore::OpenInDataDir(dir.path());
        // Damage doesn't count as a failed open: the old file is renamed, a new one takes its
        // place, and `movedAside` is the sign that it happened.
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.movedAside.filename(), "prefs.db.corrupt-20260301T120000Z");
        EXPECT_TRUE(std::filesystem::exists(r.movedAside));
        EXPECT_TRUE(logs.Contains("moved aside as prefs.db.corrupt-20260301T120000Z"));
        EXPECT_EQ(r.store->size(), 0u);
        // The fresh store works and keeps what it saves.
        r.store->SetInt("coins", 5);
        ASSERT_TRUE(r.store->Save());
        auto again = PrefsStore::OpenInDataDir(dir.path());
        // The replacement file must read as healthy, or every start would move the player's data
        // aside again.
        EXPECT_TRUE(again.movedAside.empty());
        EXPECT_EQ(again.store->GetInt("coins", 0), 5);
    }
}

// Reads the whole file as raw bytes, so that two states of it can be compared exactly.
std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A healthy file the disk won't let us use for now (full, no permission) is not damaged:
// it stays where it is, untouched, and this run plays in memory with one logged error.
TEST(PrefsStore, AFileThatCantBeUsedForNowIsKeptWhereItIs) {
    // `error` is the part of the open error expected for each fault.
    struct Case {
        const char* name;
        DiskFault fault;
        const char* error;
    } cases[] = {{"full disk", DiskFault::Full, "can't open"}, {"no permission", DiskFault::CantOpen, "unable to open"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::filesystem::path file = dir.path() / "prefs.db";
        {
            auto r = PrefsStore::Open(file);
            r.store->SetInt("coins", 740);
            ASSERT_TRUE(r.store->Save());
        }
        // Taken after the block above has ended and its store is gone, so closing that store can't
        // change the file between this copy and the comparison below.
        const std::string bytes = Bytes(file);
        {
            // The fault has to be set before the open it should hit. The block ends before the
            // file is read back, because the reopen below needs a working disk.
            FaultyDisk disk;
            disk.Set(c.fault);
            LogCapture logs;
            auto r = PrefsStore::Open(file);
            EXPECT_FALSE(r.ok());
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
            EXPECT_TRUE(r.movedAside.empty()) << "moved aside to " << r.movedAside;
            EXPECT_FALSE(r.store->persistent());
            EXPECT_EQ(logs.lines().size(), 1u) << ::testing::PrintToString(logs.lines());
            EXPECT_TRUE(logs.Contains("the file is kept as it is and player data is kept in memory only"));
            // This 1 goes to the memory store only. The unchanged bytes and the 740 read at the
            // end show that it never reached the file.
            r.store->SetInt("coins", 1);
            EXPECT_TRUE(r.store->Save()) << "memory only: as saved as it will be";
        }
        EXPECT_EQ(Bytes(file), bytes);
        // Looks through the whole folder, so a renamed copy is found even if `movedAside` failed
        // to mention it.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << "moved aside: " << e.path();
        auto again = PrefsStore::Open(file);
        ASSERT_TRUE(again.ok()) << again.error;
        EXPECT_EQ(again.store->GetInt("coins", 0), 740);
    }
}

TEST(PrefsStore, ASaveTheDiskRefusesStaysPendingAndSaysWhy) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "prefs.db";
    FaultyDisk disk;  // before the file is opened: its handle then goes through the faulty disk
    auto r = PrefsStore::Open(file);
    ASSERT_TRUE(r.ok()) << r.error;
    // Switched on only after the open, so that the store is backed by its file and the Save is
    // what fails.
    disk.Set(DiskFault::Full);
    r.store->SetInt("coins", 5);
    EXPECT_FALSE(r.store->Save());
    EXPECT_NE(r.store->lastError().find("full"), std::string::npos) << r.store->lastError();
    EXPECT_EQ(r.store->pendingChanges(), 1u);
    disk.Set(DiskFault::None);
    // Nothing is set again before this retry: the pending change from the refused Save is what
    // gets written, and the success clears the last error.
    EXPECT_TRUE(r.store->Save());
    EXPECT_TRUE(r.store->lastError().empty());
    EXPECT_EQ(PrefsStore::Open(file).store->GetInt("coins", 0), 5);
}

// The saves inside a group are one save, at the end of the outermost group.
TEST(PrefsStore, ASaveGroupWritesItsChangesAsOne) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "prefs.db";
    FaultyDisk disk;
    auto r = PrefsStore::Open(file);
    PrefsStore& store = *r.store;
    {
        PrefsSaveGroup outer(store);
        store.SetInt("coins", 10);
        // Inside a group Save returns true but only defers the write. The pending count and the
        // second store opened below show that nothing has reached the file yet.
        EXPECT_TRUE(store.Save());
        {
            PrefsSaveGroup inner(store);
            store.SetInt("world1", 0);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(store.pendingChanges(), 2u) << "an inner group's end saves nothing";
        EXPECT_FALSE(PrefsStore::Open(file).store->HasKey("coins"));
    }
    // The end of the outer group wrote both keys, with no explicit Commit.
    EXPECT_EQ(store.pendingChanges(), 0u);
    auto again = PrefsStore::Open(file);
    EXPECT_EQ(again.store->GetInt("coins", 0), 10);
    // The default is 1 so that a stored 0 can be told from a missing key.
    EXPECT_EQ(again.store->GetInt("world1", 1), 0);

    // A group whose save the disk refuses keeps its changes pending, all of them.
    PrefsSaveGroup group(store);
    store.SetInt("coins", 3);
    store.SetInt("gballs", 4);
    EXPECT_TRUE(store.Save());
    disk.Set(DiskFault::Full);
    // Commit reports the real outcome, unlike the Save above, which returned true because the
    // write was still to come. Use Commit where the caller must know whether the group reached the
    // disk.
    EXPECT_FALSE(group.Commit());
    EXPECT_EQ(store.pendingChanges(), 2u);
    // The disk is still full and both changes are still pending, so true here means only that the
    // group is already finished, not that its data was saved.
    EXPECT_TRUE(group.Commit()) << "a second commit is a no-op";
}

// Players start several copies at once (a double tap on the icon, the tests' tools in
// parallel): every process opening a fresh data dir at the same moment gets the store.
TEST(PrefsStore, ProcessesOpeningAFreshStoreAtOnceAllGetIt) {
    constexpr int ROUNDS = 25, PROCESSES = 4;
    int refused = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        TempDir dir;
        const std::filesystem::path file = dir.path() / "prefs.db";
        // The pipe is a starting gate. No byte is ever written to it; the children block in read
        // until every write end is closed.
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        std::vector<pid_t> children;
        for (int p = 0; p < PROCESSES; ++p) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The child inherits a copy of the write end. If it kept that open, end of file
                // would never arrive and the children would wait forever.
                close(gate[1]);
                char c;
                // Released together when the parent closes the gate.
                if (read(gate[0], &c, 1) != 0) _exit(4);
                auto r = PrefsStore::Open(file);
                // _exit stops the child here, so it doesn't go on with the parent's loop or run
                // its exit handlers. Code 0 needs a store backed by the file with nothing moved
                // aside; a process that fell back to memory counts as refused.
                _exit(r.ok() && r.store->persistent() && r.movedAside.empty() ? 0 : 3);
            }
            children.push_back(child);
        }
        close(gate[0]);
        // Closes the last write end and so lets all the waiting children go at once.
        close(gate[1]);
        for (pid_t child : children) {
            int status = 0;
            // Each child is waited for before the round ends, so the folder isn't given up while
            // one of them is still opening the file.
            waitpid(child, &status, 0);
            // Adds one for any child that was killed by a signal or left with a code other than 0.
            refused += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    EXPECT_EQ(refused, 0) << "of " << ROUNDS * PROCESSES << " processes";
}

// Bad rows are handled one by one, unlike a table of the wrong shape: the file stays in place,
// each bad key is skipped with a warning naming it, and the good 'gballs' row still loads.
TEST(PrefsStore, RowsWhoseValueDoesNotMatchTheirTypeReadAsAbsent) {
    TempDir dir;
    std::filesystem::path file = dir.path() / "prefs.db";
    {
        auto r = PrefsStore::Open(file);
        r.store->SetInt("coins", 5);
        r.store->SetInt("gballs", 9);
        ASSERT_TRUE(r.store->Save());
    }
    // An int wider than 32 bits is no int of ours either: cut down, 2^40 would read as 0.
    ExecSql(file, "UPDATE prefs SET value = 'lots' WHERE key = 'coins'; "
                  "INSERT INTO prefs VALUES ('trophies', 'int', 1099511627776)");
    LogCapture logs;
    auto r = PrefsStore::Open(file);
    EXPECT_TRUE(r.movedAside.empty());
    EXPECT_FALSE(r.store->HasKey("coins"));
    EXPECT_FALSE(r.store->HasKey("trophies"));
    EXPECT_EQ(r.store->GetInt("gballs", 0), 9);
    EXPECT_TRUE(logs.Contains("stored value of 'coins' does not match its type int"));
    EXPECT_TRUE(logs.Contains("stored value of 'trophies' does not match its type int"));
}

TEST(PrefsStore, AnUnusableFolderKeepsPlayingInMemoryAndSaysSo) {
    // A regular file where the data dir's parent should be: no user, not even root, can create it.
    TempDir dir;
    std::filesystem::path blocker = dir.path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    LogCapture logs;
    // The path leads through a regular file, so creating the folder has to fail whatever the
    // permissions are.
    auto r = PrefsStore::OpenInDataDir(blocker / "velmora");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("can't create the data dir"), std::string::npos) << r.error;
    // Stops the test here if no store came back, since the lines below use the pointer.
    ASSERT_TRUE(r.store);
    EXPECT_FALSE(r.store->persistent());
    r.store->SetInt("coins", 3);
    EXPECT_TRUE(r.store->Save());
    EXPECT_EQ(r.store->GetInt("coins", 0), 3);
    EXPECT_TRUE(logs.Contains("player data is kept in memory only"));
}

TEST(PrefsStore, ProcessStoreIsMemoryUntilOneIsInstalled) {
    PrefsStore mine;
    {
        ScopedPrefs scoped(mine);
        // While the scope lasts, the process-wide store is `mine`, so code that goes through Prefs
        // writes to it. `mine` is declared outside the block and therefore outlives its
        // installation.
        Prefs::Store().SetInt("x", 1);
    }
    EXPECT_EQ(mine.GetInt("x", 0), 1);
    // After the scope the process-wide store is a different one, in memory, and the write made to
    // `mine` hasn't leaked into it.
    EXPECT_FALSE(Prefs::Store().HasKey("x"));
    EXPECT_FALSE(Prefs::Store().persistent());
}

}  // namespace
}  // namespace velmora
