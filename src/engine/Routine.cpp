/*
 * Turns what a routine awaits into a RoutineWait record that the scheduler can poll. The
 * await_transform overloads fill in the condition, then await_suspend stores the record in the
 * promise and stamps it with the current frame and time, which RoutineScheduler::Ready checks
 * before resuming. Awaiting another routine takes a different path: the child is handed to
 * StartChild and runs at once.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace velmora {

void Routine::WaitAwaiter::await_suspend(CoHandle h) noexcept {
    auto& p = h.promise();
    p.wait = std::move(wait);
    if (p.scheduler) {
        const Time& t = p.scheduler->time();
        p.wait.frame = t.frameCount();
        p.wait.setAtEndOfFrame = p.scheduler->InEndOfFramePhase();
        // The duration becomes a deadline: 0.4 seconds awaited at scaledTime 10.0 gives until =
        // 10.4.
        if (p.wait.kind == RoutineWait::Kind::GameTime) p.wait.until += t.scaledTime;
        if (p.wait.kind == RoutineWait::Kind::RealTime) p.wait.until += t.realTime;
    }
}

bool Routine::ChildAwaiter::await_suspend(CoHandle parent) {
    RoutineScheduler* s = parent.promise().scheduler;
    if (!s) {
        // Release() in await_transform gave up ownership, so the child's frame has to be freed
        // here; returning false lets the parent carry on.
        child.destroy();
        return false;
    }
    // Suspend only while the child is still running.
    return s->StartChild(child, parent);
}

// Once this returns, the coroutine reaches its final suspend, so the scheduler sees it as done and
// a waiting parent resumes.
void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("Routine: an exception escaped a routine; the routine has been stopped");
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    RoutineWait r;
    r.kind = RoutineWait::Kind::GameTime;
    r.until = w.seconds;  // made absolute at suspension
    return {std::move(r)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    RoutineWait r;
    r.kind = RoutineWait::Kind::RealTime;
    r.until = w.seconds;
    return {std::move(r)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    RoutineWait r;
    r.kind = RoutineWait::Kind::NextFrame;
    return {std::move(r)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    RoutineWait r;
    r.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(r)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    RoutineWait r;
    r.kind = RoutineWait::Kind::Until;
    r.predicate = std::move(w.predicate);
    return {std::move(r)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    RoutineWait r;
    r.kind = RoutineWait::Kind::While;
    r.predicate = std::move(w.predicate);
    return {std::move(r)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const IAsyncOperation& op) {
    RoutineWait r;
    r.kind = RoutineWait::Kind::Async;
    // Only the address is kept, so the operation must outlive the wait.
    r.operation = &op;
    return {std::move(r)};
}

}  // namespace velmora
