// RoutineScheduler: owns every running routine and resumes them in their frame phase.
// Slots are reused, so starting and finishing routines in a steady game allocates
// only the coroutine frames themselves.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace velmora {

struct Time;

class RoutineScheduler {
public:
    enum class Phase { Update, EndOfFrame };

    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. The handle reads as not running once it ends.
    RoutineHandle Start(Routine routine, ObjectId owner);
    void Stop(RoutineHandle h);
    void StopAllOwnedBy(ObjectId owner);
    void StopAll();
    bool IsRunning(RoutineHandle h) const;
    size_t RunningCount() const;

    // Resumes every routine whose wait is over, in the order they were started.
    void Resume(Phase phase);

    // Used by the awaiters.
    bool StartChild(Routine::CoHandle child, Routine::CoHandle parent);
    const Time& time() const { return time_; }
    bool InEndOfFramePhase() const { return inEndOfFrame_; }

private:
    struct Entry {
        Routine::CoHandle h;
        ObjectId owner;
        uint32_t generation = 1;
        RoutineHandle parent;
        bool running = false;
        bool stopped = false;
    };

    RoutineHandle Place(Routine::CoHandle h, ObjectId owner, RoutineHandle parent);
    bool Ready(const RoutineWait& w, Phase phase) const;
    void Run(uint32_t index);
    void Finish(uint32_t index);
    Entry* Find(RoutineHandle h);
    const Entry* Find(RoutineHandle h) const;

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
    bool inEndOfFrame_ = false;
};

}  // namespace velmora
