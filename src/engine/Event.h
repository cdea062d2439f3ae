// Event<Args...>: a typed multicast event. Handlers run synchronously, in
// subscription order, inside Invoke. Subscribe returns a move-only Subscription
// that unsubscribes itself when destroyed.
//
// Safe during a dispatch: unsubscribing any handler (it is skipped from then on),
// subscribing (the new handler first hears the next Invoke), and nested Invokes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace velmora {

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> core, void (*unsubscribe)(void*, uint64_t), uint64_t id)
        : core_(std::move(core)), unsubscribe_(unsubscribe), id_(id) {}
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            core_ = std::move(o.core_);
            unsubscribe_ = o.unsubscribe_;
            id_ = o.id_;
            o.unsubscribe_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now; safe to call twice, and after the event itself is gone.
    void Reset() {
        if (unsubscribe_) {
            if (auto core = core_.lock()) unsubscribe_(core.get(), id_);
        }
        unsubscribe_ = nullptr;
        core_.reset();
    }
    bool IsActive() const { return unsubscribe_ != nullptr && !core_.expired(); }

private:
    std::weak_ptr<void> core_;
    void (*unsubscribe_)(void*, uint64_t) = nullptr;
    uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = core_->nextId++;
        core_->slots.push_back(Slot{id, std::move(handler), true});
        return Subscription(std::weak_ptr<void>(core_), &Unsubscribe, id);
    }

    // Member-function convenience: Subscribe(this, &MyComponent::HandleOnStartTurn).
    template <class C, class R, class... P>
    [[nodiscard]] Subscription Subscribe(C* target, R (C::*method)(P...)) {
        return Subscribe([target, method](Args... a) { (target->*method)(a...); });
    }

    void Invoke(Args... args) const {
        // Keep the core alive even if a handler destroys the owner of this event.
        std::shared_ptr<Core> core = core_;
        ++core->dispatching;
        // Handlers added while dispatching sit past `count` and first hear the next Invoke.
        const size_t count = core->slots.size();
        for (size_t i = 0; i < count; ++i) {
            // The deque keeps references stable while handlers subscribe.
            Slot& s = core->slots[i];
            if (s.alive) s.handler(args...);
        }
        if (--core->dispatching == 0 && core->dirty) core->Compact();
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool HasHandlers() const {
        for (const Slot& s : core_->slots)
            if (s.alive) return true;
        return false;
    }
    size_t HandlerCount() const {
        size_t n = 0;
        for (const Slot& s : core_->slots) n += s.alive ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool alive;
    };
    struct Core {
        std::deque<Slot> slots;
        uint64_t nextId = 1;
        int dispatching = 0;
        bool dirty = false;
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return !s.alive; });
            dirty = false;
        }
    };

    static void Unsubscribe(void* p, uint64_t id) {
        Core* core = static_cast<Core*>(p);
        for (Slot& s : core->slots) {
            if (s.id == id && s.alive) {
                s.alive = false;
                // Never release a handler while it may be running: free it after the dispatch.
                if (core->dispatching > 0) {
                    core->dirty = true;
                } else {
                    core->Compact();
                }
                return;
            }
        }
    }

    std::shared_ptr<Core> core_;
};

}  // namespace velmora
