// A save that has returned is never lost and never half-written: a child process saves
// random changes in a loop and is killed with SIGKILL at a random moment, 200 times
// over the same file (after a random number of finished saves, plus a random moment).
// After each kill the file passes SQLite's integrity check and the
// store holds exactly the state after the last acknowledged save (or the one after it,
// when the kill fell between the commit and the acknowledgement).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>

#include <gtest/gtest.h>

#include "engine/PrefsStore.h"
#include "prefs_test_util.h"

namespace velmora {
namespace {

using State = std::map<std::string, PrefValue>;

struct Change {
    std::string key;
    std::optional<PrefValue> value;  // none: delete
};

// The changes of save number `iteration` of a round: the same in the child that makes
// them and in the parent that checks them.
std::vector<Change> ChangesOf(uint64_t round, int iteration) {
    std::mt19937_64 rng(round * 1'000'003u + static_cast<uint64_t>(iteration));
    std::vector<Change> out;
    int count = std::uniform_int_distribution<int>(1, 40)(rng);
    for (int i = 0; i < count; ++i) {
        Change c{"k" + std::to_string(std::uniform_int_distribution<int>(0, 199)(rng)), std::nullopt};
        switch (std::uniform_int_distribution<int>(0, 6)(rng)) {
            case 0: break;
            case 1:
            case 2: c.value = static_cast<int>(rng()); break;
            case 3:
            case 4: c.value = std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng); break;
            default: {
                // Long texts make one save span many pages of the file.
                std::string s(std::uniform_int_distribution<size_t>(0, 3000)(rng), 'a');
                for (char& ch : s) ch = static_cast<char>('a' + rng() % 26);
                if (!s.empty() && rng() % 3 == 0) s += "\xC3\xA9\xE2\x82\xAC";
                c.value = std::move(s);
            }
        }
        out.push_back(std::move(c));
    }
    return out;
}

void Apply(State& state, const std::vector<Change>& changes) {
    for (const Change& c : changes) {
        if (c.value) state[c.key] = *c.value;
        else state.erase(c.key);
    }
}

State Read(const PrefsStore& store) {
    State s;
    for (const std::string& k : store.Keys()) s[k] = *store.Find(k);
    return s;
}

[[noreturn]] void RunChild(const std::filesystem::path& file, uint64_t round, int ackFd) {
    auto r = PrefsStore::Open(file);
    if (!r.ok() || !r.movedAside.empty()) _exit(3);
    int ready = 0;
    if (write(ackFd, &ready, sizeof ready) != sizeof ready) _exit(5);
    for (int i = 1;; ++i) {
        for (Change& c : ChangesOf(round, i)) {
            if (c.value) r.store->Set(c.key, std::move(*c.value));
            else r.store->DeleteKey(c.key);
        }
        if (!r.store->Save()) _exit(4);
        if (write(ackFd, &i, sizeof i) != sizeof i) _exit(5);
    }
}

TEST(PrefsKill, EveryCompletedSaveSurvivesSigkill) {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "prefs.db";
    std::mt19937 timing(20261223);
    State state;  // what the file holds after the last verified round
    int totalSaves = 0, killedBeforeAnySave = 0;

    for (uint64_t round = 1; round <= 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunChild(file, round, fds[1]);
        }
        close(fds[1]);
        // The kill lands a random moment after a random number of finished saves, so it
        // falls inside saves however slow the machine is. Every tenth round it comes
        // straight away, while the file is still being opened or created.
        int acked = 0, n = 0;
        if (round % 10 != 0) {
            const int waitFor = std::uniform_int_distribution<int>(0, 5)(timing);
            bool ready = false;
            while ((!ready || acked < waitFor) && read(fds[0], &n, sizeof n) == sizeof n) {
                ready = true;
                acked = n;
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(timing));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << WEXITSTATUS(status);

        while (read(fds[0], &n, sizeof n) == sizeof n) acked = n;
        close(fds[0]);
        totalSaves += acked;
        killedBeforeAnySave += acked == 0;

        if (!std::filesystem::exists(file)) {
            // Killed before it created the file: nothing can have been saved.
            ASSERT_EQ(acked, 0);
            ASSERT_TRUE(state.empty());
            continue;
        }
        ASSERT_EQ(test::QueryText(file, "PRAGMA integrity_check"), "ok");
        auto r = PrefsStore::Open(file);
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_TRUE(r.movedAside.empty()) << "a killed save left a file that reads as damaged";
        State found = Read(*r.store);

        State afterAcked = state;
        for (int i = 1; i <= acked; ++i) Apply(afterAcked, ChangesOf(round, i));
        State afterNext = afterAcked;
        Apply(afterNext, ChangesOf(round, acked + 1));
        ASSERT_TRUE(found == afterAcked || found == afterNext)
            << "after " << acked << " acknowledged saves the store holds " << found.size() << " keys, expected "
            << afterAcked.size() << " (or " << afterNext.size() << ")";
        state = std::move(found);
    }
    RecordProperty("acknowledgedSaves", totalSaves);
    RecordProperty("killsBeforeAnySave", killedBeforeAnySave);
    // The kills must have landed among saves, not only before the first one.
    EXPECT_GT(totalSaves, 200);
    EXPECT_LT(killedBeforeAnySave, 150);
}

}  // namespace
}  // namespace velmora
