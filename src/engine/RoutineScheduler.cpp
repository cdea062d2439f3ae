#include "engine/RoutineScheduler.h"

#include <cassert>

#include "engine/Time.h"

namespace velmora {

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {
    entries_.reserve(256);
    entries_.emplace_back();  // slot 0: the null handle
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Place(Routine::CoHandle h, ObjectId owner, RoutineHandle parent) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e.h = h;
    e.owner = owner;
    e.parent = parent;
    e.running = false;
    e.stopped = false;
    ++running_;
    RoutineHandle handle{index, e.generation};
    h.promise().scheduler = this;
    h.promise().self = handle;
    return handle;
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner) {
    Routine::CoHandle h = routine.Release();
    if (!h) return {};
    RoutineHandle handle = Place(h, owner, {});
    Run(handle.index);
    return handle;  // reads as not running if the routine already ended
}

bool RoutineScheduler::StartChild(Routine::CoHandle child, Routine::CoHandle parent) {
    const Entry* pe = Find(parent.promise().self);
    ObjectId owner = pe ? pe->owner : ObjectId{};
    RoutineHandle handle = Place(child, owner, parent.promise().self);
    Run(handle.index);
    if (!IsRunning(handle)) return false;  // finished at once: the parent goes on without suspending
    RoutineWait w;
    w.kind = RoutineWait::Kind::Child;
    w.child = handle;
    w.frame = time_.frameCount();
    parent.promise().wait = std::move(w);
    return true;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle h) {
    if (h.index == 0 || h.index >= entries_.size()) return nullptr;
    Entry& e = entries_[h.index];
    return (e.h && e.generation == h.generation) ? &e : nullptr;
}
const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle h) const {
    return const_cast<RoutineScheduler*>(this)->Find(h);
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    const Entry* e = Find(h);
    return e && !e->stopped;
}

size_t RoutineScheduler::RunningCount() const { return running_; }

void RoutineScheduler::Run(uint32_t index) {
    entries_[index].running = true;
    Routine::CoHandle h = entries_[index].h;
    h.resume();
    // Careful: the routine may have started others, so entries_ may have moved.
    Entry& e = entries_[index];
    e.running = false;
    if (e.stopped || h.done()) Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    Entry& e = entries_[index];
    if (!e.h) return;
    bool completed = !e.stopped && e.h.done();
    RoutineHandle self{index, e.generation};
    RoutineHandle parent = e.parent;
    e.h.destroy();
    e.h = {};
    ++e.generation;
    e.owner = {};
    free_.push_back(index);
    --running_;

    // A parent waiting on this routine goes on as soon as it completes.
    if (completed) {
        Entry* pe = Find(parent);
        if (pe && !pe->stopped && !pe->running && pe->h.promise().wait.kind == RoutineWait::Kind::Child &&
            pe->h.promise().wait.child == self) {
            pe->h.promise().wait.kind = RoutineWait::Kind::None;
            Run(parent.index);
        }
    } else if (Entry* pe = Find(parent); pe && !pe->stopped) {
        // A child stopped from outside ends the routine that waits on it, as if it never returned.
        Stop(parent);
    }
}

void RoutineScheduler::Stop(RoutineHandle h) {
    Entry* e = Find(h);
    if (!e || e->stopped) return;
    e->stopped = true;
    // Children of a stopped routine stop with it.
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        if (entries_[i].h && entries_[i].parent == h) Stop(RoutineHandle{i, entries_[i].generation});
    }
    e = Find(h);
    // A routine on the call stack is finished when it next suspends (see Run).
    if (e && !e->running) Finish(h.index);
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
    if (owner.index == 0) return;
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        if (entries_[i].h && entries_[i].owner == owner) Stop(RoutineHandle{i, entries_[i].generation});
    }
}

void RoutineScheduler::StopAll() {
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        if (entries_[i].h) Stop(RoutineHandle{i, entries_[i].generation});
    }
}

bool RoutineScheduler::Ready(const RoutineWait& w, Phase phase) const {
    using K = RoutineWait::Kind;
    const int64_t frame = time_.frameCount();
    if (w.kind == K::EndOfFrame) {
        return phase == Phase::EndOfFrame && (frame > w.frame || !w.setAtEndOfFrame);
    }
    if (phase != Phase::Update) return false;
    // Every other wait lasts at least until the next frame.
    if (frame <= w.frame) return false;
    switch (w.kind) {
        case K::None:
        case K::NextFrame: return true;
        case K::GameTime: return time_.scaledTime >= w.until;
        case K::RealTime: return time_.realTime >= w.until;
        case K::Until: return !w.predicate || w.predicate();
        case K::While: return !w.predicate || !w.predicate();
        case K::Async: return !w.operation || w.operation->IsDone();
        case K::Child: return false;  // resumed by the child's completion
        case K::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Resume(Phase phase) {
    inEndOfFrame_ = phase == Phase::EndOfFrame;
    // Routines started during this pass are not resumed by it.
    const size_t count = entries_.size();
    for (uint32_t i = 1; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.h || e.running) continue;
        if (e.stopped) {
            Finish(i);
            continue;
        }
        if (e.owner.index != 0 && Object::Resolve(e.owner) == nullptr) {
            Stop(RoutineHandle{i, e.generation});
            continue;
        }
        auto& w = e.h.promise().wait;
        if (Ready(w, phase)) {
            w.kind = RoutineWait::Kind::None;
            Run(i);
        }
    }
    inEndOfFrame_ = false;
}

}  // namespace velmora
