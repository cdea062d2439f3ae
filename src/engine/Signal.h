// Signal<Args...>: an event only its owner raises. The owner keeps the Signal private
// and hands out its Sink, through which anyone subscribes but nobody can raise:
//
//   class Kicker {
//   public:
//       static Sink<Vec2> OnKick() { return onKick_; }
//   private:
//       static inline Signal<Vec2> onKick_;   // onKick_.Raise(v) inside Kicker only
//   };
//   Subscription s = Kicker::OnKick().Subscribe([](Vec2 v) { ... });
//
// Dispatch is Event's: handlers run synchronously in subscription order, subscriptions
// are scoped, and (un)subscribing or raising again during a dispatch is safe.
#pragma once

#include <utility>

#include "engine/Event.h"

namespace velmora {

template <class... Args>
class Signal;

// The subscription side of a Signal; cheap to copy, valid as long as its Signal lives.
template <class... Args>
class Sink {
public:
    [[nodiscard]] Subscription Subscribe(typename Event<Args...>::Handler handler) const {
        return event_->Subscribe(std::move(handler));
    }
    template <class C, class R, class... P>
    [[nodiscard]] Subscription Subscribe(C* target, R (C::*method)(P...)) const {
        return event_->Subscribe(target, method);
    }
    bool HasHandlers() const { return event_->HasHandlers(); }

private:
    friend class Signal<Args...>;
    explicit Sink(Event<Args...>& event) : event_(&event) {}
    Event<Args...>* event_;
};

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Raise(Args... args) const { event_.Invoke(std::forward<Args>(args)...); }
    bool HasHandlers() const { return event_.HasHandlers(); }

    Sink<Args...> sink() { return Sink<Args...>(event_); }
    operator Sink<Args...>() { return sink(); }

private:
    Event<Args...> event_;
};

}  // namespace velmora
