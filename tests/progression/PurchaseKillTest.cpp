// A first run and each purchase reach the disk whole or not at all. A child process runs
// one of them on a store of its own, on a disk that counts writes, and is killed with
// SIGKILL at its Nth write, for every N up to the last write the step makes. What the
// child leaves must be the store as it was before the step or as it is after it, never a
// part; and for the first run, the next start must finish it, granting nothing twice.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GameData.h"
#include "game/progression/GameInitializer.h"
#include "game/progression/LevelManager.h"
#include "FaultyDisk.h"
#include "ProgressionFixture.h"
#include "prefs_test_util.h"

namespace velmora {
namespace {

using State = std::map<std::string, PrefValue>;

State Read(const std::filesystem::path& file) {
    auto r = PrefsStore::Open(file);
    State s;
    if (!r.ok()) return s;
    for (const std::string& k : r.store->Keys()) s[k] = *r.store->Find(k);
    return s;
}

std::string Show(const State& s) {
    std::string out;
    for (const auto& [k, v] : s) {
        out += k + "=";
        if (const int* i = std::get_if<int>(&v)) out += std::to_string(*i);
        else if (const float* f = std::get_if<float>(&v)) out += std::to_string(*f);
        else out += std::get<std::string>(v);
        out += " ";
    }
    return out;
}

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Step {
    const char* name;
    std::function<void()> setUp;    // the player before the step, saved
    std::function<void()> prepare;  // in the child, before the writes are counted
    std::function<bool()> run;      // the step itself, killed at its Nth write
};

class PurchaseKill : public test::ProgressionTest {
protected:
    // Runs the step in a child on a copy of `before`'s file. With `killAt` 0 the child
    // finishes and the number of writes the step made is returned; otherwise the child
    // must die at that write and -1 is returned.
    long RunChild(const Step& step, const std::filesystem::path& file, long killAt) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            test::FaultyDisk disk;
            auto opened = PrefsStore::Open(file);
            if (!opened.ok()) _exit(3);
            ScopedPrefs installed(*opened.store);
            Engine engine;
            step.prepare();
            disk.KillAtWrite(killAt > 0 ? killAt : 1L << 40);
            if (!step.run()) _exit(6);
            long writes = disk.writes();
            if (write(fds[1], &writes, sizeof writes) != sizeof writes) _exit(5);
            _exit(0);
        }
        close(fds[1]);
        long writes = -1;
        if (read(fds[0], &writes, sizeof writes) != sizeof writes) writes = -1;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (killAt > 0) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the step finished before its write " << killAt << " (status " << status << ")";
            return -1;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return writes;
    }

    void Check(const Step& step, const std::function<void(const std::filesystem::path&)>& afterKill = {}) {
        SCOPED_TRACE(step.name);
        test::TempDir dir;
        const std::filesystem::path file = dir.path() / "prefs.db";
        {
            auto opened = PrefsStore::Open(file);
            ASSERT_TRUE(opened.ok()) << opened.error;
            ScopedPrefs installed(*opened.store);
            Engine engine;
            step.setUp();
            ASSERT_TRUE(opened.store->Save());
        }
        const std::string original = ReadBytes(file);
        const State before = Read(file);

        long writes = RunChild(step, file, 0);
        ASSERT_GT(writes, 0) << "the step saved nothing";
        const State after = Read(file);
        ASSERT_NE(after, before);

        for (long n = 1; n <= writes; ++n) {
            SCOPED_TRACE("killed at write " + std::to_string(n) + " of " + std::to_string(writes));
            std::filesystem::remove(file.string() + "-wal");
            std::filesystem::remove(file.string() + "-shm");
            std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
            RunChild(step, file, n);
            ASSERT_EQ(test::QueryText(file, "PRAGMA integrity_check"), "ok");
            State found = Read(file);
            ASSERT_TRUE(found == before || found == after)
                << "a part of the step was kept:\n  found  " << Show(found) << "\n  before " << Show(before)
                << "\n  after  " << Show(after);
            if (afterKill) {
                afterKill(file);
                ASSERT_EQ(Read(file), after) << "the next start leaves the player as one whole step would";
            }
        }
    }
};

TEST_F(PurchaseKill, AFirstRunIsWholeOrNotAtAll) {
    Check({"first run", [] {}, [] {}, [] { return GameInitializer::ApplyFirstRun(); }},
          // The next start applies whatever the killed one did not.
          [](const std::filesystem::path& file) {
              auto opened = PrefsStore::Open(file);
              ScopedPrefs installed(*opened.store);
              GameInitializer::ApplyFirstRun();
              opened.store->Save();
          });
}

TEST_F(PurchaseKill, BuyingAWorldIsWholeOrNotAtAll) {
    Check({"world 2 for coins", [] { GameData::SetCoins(100000); }, [] {}, [] { return LevelManager::BuyWorld(1); }});
}

TEST_F(PurchaseKill, FillingTheEnergyIsWholeOrNotAtAll) {
    auto pool = [] {
        Engine* engine = Engine::Current();
        EnergyManager& e = EnergyManager::Ensure(engine->scene());
        engine->RunFrames(1);
        return &e;
    };
    Check({"energy for gold balls",
           [&] {
               GameData::SetGoldBalls(500);
               GameData::SetEnergy(10.0f);
               pool();
           },
           [&] { pool(); },
           [&] { return pool()->BuyFill(); }});
}

TEST_F(PurchaseKill, BuyingBoostsIsWholeOrNotAtAll) {
    auto shop = [] {
        Engine* engine = Engine::Current();
        return engine->scene().CreateObject("BoostShop")->AddComponent<BoostShopDialog>();
    };
    BoostShopDialog* open = nullptr;
    Check({"a pack of 3 freezes for coins", [] { GameData::SetCoins(100000); }, [&] { open = shop(); },
           [&] { return open->MakeTransaction(BoostType::KBoostFreeze, 1, 3); }});
}

}  // namespace
}  // namespace velmora
