// Multicast events: order, RAII subscriptions, and changes during a dispatch; signals
// that only their owner raises.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Event.h"
#include "engine/Signal.h"

namespace velmora {
namespace {

TEST(Events, HandlersRunInSubscriptionOrderAndLeaveWithTheirSubscription) {
    Event<int> e;
    std::vector<int> seen;
    // Each entry is the event's value times ten plus the handler's number, so one list shows both
    // who ran and for which call.
    Subscription a = e.Subscribe([&](int v) { seen.push_back(v * 10 + 1); });
    {
        Subscription b = e.Subscribe([&](int v) { seen.push_back(v * 10 + 2); });
        e.Invoke(1);
    }
    e.Invoke(2);
    // The first call reaches both handlers in order, giving 11 and 12. The second subscription
    // ends with its block, so the second call adds only 21.
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 21}));
    a.Reset();
    EXPECT_FALSE(e.HasHandlers());
}

TEST(Events, UnsubscribingDuringDispatchIsSafe) {
    Event<> e;
    std::vector<int> seen;
    // Optional, so that the first handler can destroy the subscription in the middle of a
    // dispatch. It is declared ahead of that handler because the lambda captures it by reference.
    std::optional<Subscription> second;
    Subscription first = e.Subscribe([&] {
        seen.push_back(1);
        second.reset();  // removes a handler that has not run yet in this dispatch
    });
    second = e.Subscribe([&] { seen.push_back(2); });
    // Declared before it is assigned, since the handler has to refer to the subscription that will
    // hold it.
    Subscription self;
    self = e.Subscribe([&] {
        seen.push_back(3);
        self.Reset();  // removes itself while running
    });
    e.Invoke();
    e.Invoke();
    // In the first dispatch handler 1 removes 2 before its turn, then 3 runs and removes itself.
    // The second dispatch finds only handler 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 1}));
}

TEST(Events, HandlerAddedDuringDispatchFirstHearsTheNextOne) {
    Event<> e;
    int late = 0;
    std::vector<Subscription> added;
    Subscription s = e.Subscribe([&] {
        // The check limits this to one added handler, so the later count of 1 comes from that
        // handler hearing the second dispatch.
        if (added.empty()) added.push_back(e.Subscribe([&] { ++late; }));
    });
    e.Invoke();
    EXPECT_EQ(late, 0);
    e.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Events, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    // The event's end deactivates the subscription. The Reset that follows, and the one at
    // destruction, then have no handler left to remove.
    EXPECT_FALSE(s.IsActive());
    s.Reset();
}

TEST(Events, MemberFunctionHandlers) {
    struct Listener {
        int sum = 0;
        void HandleOnScore(int points) { sum += points; }
    } l;
    Event<int> onScore;
    Subscription s = onScore.Subscribe(&l, &Listener::HandleOnScore);
    onScore.Invoke(3);
    onScore.Invoke(4);
    EXPECT_EQ(l.sum, 7);
}

// Whoever holds the sink subscribes; only the owner, holding the signal, can raise it.
template <class S>
concept CanRaise = requires(S s) { s.Raise(1); };
// Checked while compiling: the concept holds only if Raise(1) is a valid call on the type, so a
// sink that gained Raise would stop the build.
static_assert(CanRaise<Signal<int>>);
static_assert(!CanRaise<Sink<int>>, "a sink only subscribes");
static_assert(!std::is_constructible_v<Sink<int>, Event<int>&>, "a sink comes only from its signal");

// Shows the intended pattern: the signals stay private and callers receive sinks, so they can
// subscribe while raising stays with the class.
class Scorer {
public:
    static Sink<int> OnScore() { return onScore_; }
    Sink<> OnReset() { return onReset_; }
    void Score(int points) { onScore_.Raise(points); }
    void Reset() { onReset_.Raise(); }

private:
    // One signal shared by every Scorer and living as long as the program, whereas onReset_
    // belongs to one object. Handlers on this one have to be removed by their subscriptions, since
    // no Scorer's end clears them.
    static inline Signal<int> onScore_;
    Signal<> onReset_;
};

TEST(Signals, SubscribersHearTheOwnerInOrderAndLeaveWithTheirSubscription) {
    Scorer scorer;
    struct Listener {
        std::vector<int> seen;
        void HandleOnScore(int points) { seen.push_back(points); }
    } member;
    std::vector<int> seen;
    int resets = 0;
    Subscription a = Scorer::OnScore().Subscribe([&](int v) { seen.push_back(v); });
    Subscription r = scorer.OnReset().Subscribe([&] { ++resets; });
    {
        Subscription b = Scorer::OnScore().Subscribe(&member, &Listener::HandleOnScore);
        Subscription c = Scorer::OnScore().Subscribe([&](int v) { seen.push_back(v * 10); });
        scorer.Score(1);
        EXPECT_TRUE(Scorer::OnScore().HasHandlers());
    }
    scorer.Score(2);
    scorer.Reset();
    // Score(1) reaches the two lambdas in order, giving 1 and 10. The second of them and the
    // member handler leave with the block, so Score(2) adds only 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(member.seen, std::vector<int>{1});
    EXPECT_EQ(resets, 1);
    a.Reset();
    EXPECT_FALSE(Scorer::OnScore().HasHandlers());
}

}  // namespace
}  // namespace velmora
