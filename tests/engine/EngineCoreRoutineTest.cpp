// Routines: waits on game time, real time, frames, predicates and other routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace velmora {
namespace {

// Routines are coroutine bodies on a Behaviour, started with StartRoutine and resumed by the
// engine's frames. Each test starts one or more of them, steps the engine with Frame or RunFrames,
// then reads the trace they left in log or ticks. The shared pattern is a push before a wait and
// another after it, so the log shows how far a body got. RunningCount shows whether the engine
// still holds a routine after it has ended or been stopped.
class Runner : public Behaviour<Runner> {
public:
    std::vector<std::string> log;
    int ticks = 0;
    bool flag = false;

    Routine DoGameWait(float s) {
        log.push_back("begin");
        co_await WaitForSeconds{s};
        log.push_back("game");
    }
    Routine DoRealWait(float s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("real");
    }
    Routine DoTicks() {
        // The loop has no exit, so this routine ends only when something stops it. The wait inside
        // it is essential: the body runs straight away on start, and without a suspension
        // StartRoutine would never return.
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine DoChild() {
        log.push_back("child.begin");
        co_await WaitForSeconds{0.1f};
        log.push_back("child.end");
    }
    Routine DoParent() {
        log.push_back("parent.begin");
        // The child's body starts inside this await, so "child.begin" is logged before the
        // parent's StartRoutine call returns.
        co_await DoChild();
        log.push_back("parent.end");
    }
    // The co_return is what makes this a coroutine; it finishes without reaching a wait.
    Routine DoInstantChild() { co_return; }
    Routine DoParentOfInstant() {
        co_await DoInstantChild();
        log.push_back("after-instant");
    }
    Routine DoUntil() {
        // The lambda reads flag through this at each check, so a change made between frames is
        // seen, and the Runner has to outlive the wait.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
    }
    Routine DoEndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("eof");
    }
};

class Routines : public ::testing::Test {
protected:
    Engine engine;
    // Members initialise in declaration order, so engine has to stay above r, which is built from
    // its scene.
    Runner* r = engine.scene().CreateObject("runner")->AddComponent<Runner>();
};

TEST_F(Routines, RunsAtOnceUpToTheFirstWait) {
    r->StartRoutine(r->DoGameWait(0.5f));
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, GameTimeWaitsFreezeWhilePausedButRealTimeWaitsGoOn) {
    r->StartRoutine(r->DoGameWait(0.5f));
    r->StartRoutine(r->DoRealWait(0.5f));
    engine.time().timeScale = 0.0f;
    // Sixty frames are about one second of real time, twice what the real-time wait needs, while
    // game time stands still.
    engine.RunFrames(60);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "real"}));
    engine.time().timeScale = 1.0f;
    // 29 frames at 60 per second give about 0.483 s of game time, just short of 0.5 s; the two
    // after that bring it to about 0.517 s.
    engine.RunFrames(29);
    EXPECT_EQ(r->log.size(), 2u);
    engine.RunFrames(2);
    EXPECT_EQ(r->log.back(), "game");
}

TEST_F(Routines, ZeroSecondWaitLastsUntilTheNextFrame) {
    r->StartRoutine(r->DoGameWait(0.0f));
    EXPECT_EQ(r->log.size(), 1u);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(r->log.back(), "game");
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    r->StartRoutine(r->DoTicks());
    EXPECT_EQ(r->ticks, 1);
    engine.RunFrames(5);
    // One tick came from the start itself and five from the frames.
    EXPECT_EQ(r->ticks, 6);
}

TEST_F(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
    r->StartRoutine(r->DoParent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent.begin", "child.begin"}));
    // Seven frames are about 0.117 s, enough for the child's 0.1 s wait; the parent then resumes
    // without another wait of its own.
    engine.RunFrames(7);
    EXPECT_EQ(r->log.back(), "parent.end");
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
    r->log.clear();
    r->StartRoutine(r->DoParentOfInstant());
    EXPECT_EQ(r->log, (std::vector<std::string>{"after-instant"})) << "a child that never waits doesn't suspend";
}

TEST_F(Routines, StopByHandleAndStopAll) {
    RoutineHandle h = r->StartRoutine(r->DoTicks());
    r->StartRoutine(r->DoParent());
    EXPECT_TRUE(r->IsRoutineRunning(h));
    r->StopRoutine(h);
    EXPECT_FALSE(r->IsRoutineRunning(h));
    // Three frames are about 0.05 s, so the parent's child is still inside its 0.1 s wait when
    // everything is stopped below.
    engine.RunFrames(3);
    EXPECT_EQ(r->ticks, 1);
    r->StopAllRoutines();
    engine.RunFrames(10);
    EXPECT_EQ(r->log.back(), "child.begin") << "stopping a parent stops the child it waits on";
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutines) {
    r->StartRoutine(r->DoTicks());
    r->StartRoutine(r->DoGameWait(0.1f));
    r->gameObject().SetActive(false);
    // 20 frames would outlast the 0.1 s wait. The second 20, after reactivation, show that the
    // routines were dropped and not merely held back.
    engine.RunFrames(20);
    r->gameObject().SetActive(true);
    engine.RunFrames(20);
    EXPECT_EQ(r->ticks, 1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, DisablingTheComponentKeepsThemRunning) {
    r->StartRoutine(r->DoTicks());
    r->SetEnabled(false);
    engine.RunFrames(3);
    EXPECT_EQ(r->ticks, 4);
}

TEST_F(Routines, DestroyingTheOwnerStopsThem) {
    r->StartRoutine(r->DoTicks());
    engine.scene().Destroy(&r->gameObject());
    engine.RunFrames(3);
    // The check asks the engine and not r, because r's object has been destroyed.
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    r->gameObject().SetActive(false);
    // The capture has to exist before StartRoutine so that it sees the refusal being logged.
    LogCapture logs;
    RoutineHandle h = r->StartRoutine(r->DoTicks());
    EXPECT_TRUE(h.IsNull());
    EXPECT_TRUE(logs.Contains("inactive"));
}

TEST_F(Routines, PredicateAndEndOfFrameWaits) {
    r->StartRoutine(r->DoUntil());
    engine.RunFrames(3);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    engine.Frame(0.01f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"until"}));

    // End-of-frame waits resume after LateUpdate, in the same frame.
    struct Late : Behaviour<Late> {
        Runner* runner = nullptr;
        void LateUpdate() override { runner->log.push_back("late"); }
    };
    r->log.clear();
    // runner starts out null and is set before any frame runs, so LateUpdate never uses it unset.
    engine.scene().CreateObject("late")->AddComponent<Late>()->runner = r;
    engine.Frame(0.01f);  // Late starts
    // Drops whatever the start-up frame logged, so the list below holds one frame's entries only.
    r->log.clear();
    r->StartRoutine(r->DoEndOfFrame());
    engine.Frame(0.01f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"late", "eof"}));
}

// A pending operation (a web request, a background load) holds the routine until it is
// done; a WaitWhile holds it while its condition stays true.
TEST_F(Routines, OperationAndWaitWhileWaits) {
    struct Operation : IAsyncOperation {
        bool done = false;
        bool IsDone() const override { return done; }
    };
    struct Waiter : Behaviour<Waiter> {
        std::vector<std::string> log;
        bool busy = true;
        // The coroutine keeps op as a reference, not a copy, so the operation must stay alive
        // until the routine has finished with it.
        Routine DoRequest(const Operation& op) {
            co_await op;
            log.push_back("answered");
        }
        Routine DoWhileBusy() {
            co_await WaitWhile{[this] { return busy; }};
            log.push_back("free");
        }
    };
    Operation op;
    auto* w = engine.scene().CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->DoRequest(op));
    w->StartRoutine(w->DoWhileBusy());
    engine.RunFrames(3);
    EXPECT_TRUE(w->log.empty());
    op.done = true;
    engine.Frame(0.01f);
    EXPECT_EQ(w->log, (std::vector<std::string>{"answered"}));
    // Only now does the second routine go on; the finished operation had no effect on it.
    w->busy = false;
    engine.Frame(0.01f);
    EXPECT_EQ(w->log, (std::vector<std::string>{"answered", "free"}));
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, ARoutineCanStopItselfMidway) {
    struct SelfStop : Behaviour<SelfStop> {
        int after = 0;
        RoutineHandle me;
        Routine DoIt() {
            // This wait also lets StartRoutine return and the test store the handle in me. Without
            // it, StopRoutine would run with me still unset.
            co_await NextFrame{};
            StopRoutine(me);
            ++after;  // the routine goes on until it next waits
            co_await NextFrame{};
            ++after;
        }
    };
    auto* s = engine.scene().CreateObject("s")->AddComponent<SelfStop>();
    s->me = s->StartRoutine(s->DoIt());
    engine.RunFrames(5);
    // The second increment lies behind a wait the stopped routine never returns from, so five
    // frames still give 1.
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace velmora
