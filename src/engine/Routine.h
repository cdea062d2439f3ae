// Routines: timed sequences written as C++20 coroutines.
//
//   Routine DoKick() {
//       co_await WaitForSeconds{0.4f};   // game time: frozen at timeScale 0
//       Kick();
//       co_await WaitForSecondsRealtime{1.0f};
//       co_await DoPose();                // runs another routine and waits for it
//   }
//   StartRoutine(DoKick());
//
// A started routine runs at once up to its first wait, then resumes on the main thread
// in the frame phase its wait belongs to. It stops when its owner component is
// destroyed or its object deactivated, or when stopped by handle.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace velmora {

class RoutineScheduler;

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Anything a routine can wait on that completes by itself (web requests, scene loads).
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual bool IsDone() const = 0;
};

struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsNull() const { return index == 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, While, Async, Child };
    Kind kind = Kind::None;
    double until = 0.0;
    int64_t frame = 0;  // the frame in which the wait was set
    bool setAtEndOfFrame = false;
    std::function<bool()> predicate;
    const IAsyncOperation* operation = nullptr;
    RoutineHandle child;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        RoutineWait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(CoHandle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        CoHandle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(CoHandle parent);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        RoutineHandle self;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        WaitAwaiter await_transform(const IAsyncOperation& op);
        ChildAwaiter await_transform(Routine&& r) { return ChildAwaiter{r.Release()}; }
    };

    Routine() = default;
    explicit Routine(CoHandle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();  // never started
    }

    CoHandle Release() { return std::exchange(h_, {}); }

private:
    CoHandle h_;
};

}  // namespace velmora
