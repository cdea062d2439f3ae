// Multicast events: order, RAII subscriptions, and changes during a dispatch.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Event.h"

namespace velmora {
namespace {

// Invokes events and compares the order in which handlers record themselves. A handler stays
// attached as long as its Subscription lives, so scopes and resets decide who hears which call,
// including calls that change the list while it is being walked.
TEST(Events, HandlersRunInSubscriptionOrderAndLeaveWithTheirSubscription) {
    Event<int> e;
    std::vector<int> seen;
    Subscription a = e.Subscribe([&](int v) { seen.push_back(v * 10 + 1); });
    {
        Subscription b = e.Subscribe([&](int v) { seen.push_back(v * 10 + 2); });
        e.Invoke(1);
    }
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 21}));
    a.Reset();
    EXPECT_FALSE(e.HasHandlers());
}

TEST(Events, UnsubscribingDuringDispatchIsSafe) {
    Event<> e;
    std::vector<int> seen;
    // Optional, so that the first handler can capture it before it holds anything and destroy it
    // later.
    std::optional<Subscription> second;
    Subscription first = e.Subscribe([&] {
        seen.push_back(1);
        second.reset();  // removes a handler that has not run yet in this dispatch
    });
    second = e.Subscribe([&] { seen.push_back(2); });
    Subscription self;
    self = e.Subscribe([&] {
        seen.push_back(3);
        self.Reset();  // removes itself while running
    });
    e.Invoke();
    e.Invoke();
    // The first dispatch gives 1 and 3, and the second only 1, as both other handlers are gone.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 1}));
}

TEST(Events, HandlerAddedDuringDispatchFirstHearsTheNextOne) {
    Event<> e;
    int late = 0;
    std::vector<Subscription> added;
    Subscription s = e.Subscribe([&] {
        // The check limits this to one added handler, and the vector keeps its subscription alive
        // after the lambda returns.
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
    EXPECT_FALSE(s.IsActive());
    s.Reset();
}

TEST(Events, MemberFunctionHandlers) {
    struct Listener {
        int sum = 0;
        void HandleOnScore(int points) { sum += points; }
    } l;
    Event<int> onScore;
    // The handler works on the listener itself, so the listener must outlive the subscription.
    // Declaring it first ensures that.
    Subscription s = onScore.Subscribe(&l, &Listener::HandleOnScore);
    onScore.Invoke(3);
    onScore.Invoke(4);
    EXPECT_EQ(l.sum, 7);
}

}  // namespace
}  // namespace velmora
