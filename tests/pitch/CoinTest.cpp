// Floating coins: the turn they show up in, the turn they go, and what a hit pays.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/Collider.h"
#include "game/pitch/CoinCollider.h"
#include "game/pitch/CoinController.h"
#include "game/pitch/PointEffect.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

using test::FixedRandom;
using test::PitchScene;

// Each test makes a coin from its template, starts the turn and runs a frame, so the coin has
// drawn its turn before anything is checked. FixedRandom decides that draw, which makes the turn
// of showing up known in advance. From there the tests step turns, send a ball through, pass in a
// foreign collider or set up two-player rules, and read the result from the player's counters and
// the coin's state.
TEST(Coin, ShowsUpAtItsDrawnTurnAndGoesAfterItsVisibleTurns) {
    struct Row {
        int showup, visible;
    } rows[] = {{0, 1}, {0, 2}, {3, 1}, {8, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "showup " << r.showup << " visible " << r.visible);
        FixedRandom rnd;
        rnd.value = r.showup;
        ScopedRandom scope(rnd);
        PitchScene s;
        GameObject* o = s.Make(PitchTemplates::COIN);
        // The handle turns false when the object is destroyed, so it is asked first; the raw coin
        // pointer may be used only while the object lives.
        Handle<GameObject> handle = o;
        auto* coin = o->GetComponent<CoinController>();
        coin->turnsVisible = r.visible;
        s.StartTurn();
        s.Frame();
        EXPECT_EQ(coin->turnShowup, r.showup);
        // Call 0 is the set-up before the first frame; call n is the n-th turn start after it.
        for (int call = 0; call <= 10; ++call) {
            if (call > 0) {
                s.NextTurn();
                s.Frame();
            }
            // With showup 3 and visible 1 the coin is hidden at calls 0 to 2, shown at 3 and gone
            // from 4. The last row is gone at call 10, which is why the loop goes that far.
            const bool gone = call >= r.showup + r.visible;
            EXPECT_EQ(!handle, gone) << "call " << call;
            if (!gone) {
                EXPECT_EQ(coin->isShown(), call >= r.showup) << "call " << call;
            }
        }
    }
}

TEST(Coin, TheBallThroughItPaysCoinsAndPoints) {
    FixedRandom rnd;  // shows from the start
    ScopedRandom scope(rnd);
    PitchScene s;
    GameObject* o = s.Make(PitchTemplates::COIN);
    Handle<GameObject> handle = o;
    auto* coin = o->GetComponent<CoinController>();
    s.StartTurn();
    s.Frame();
    ASSERT_TRUE(coin->isShown());
    const Vec3 at = coin->coin->transform().position();
    // Without gravity the ball flies straight: 3 m at 20 m/s reaches the coin after about 0.15 s,
    // inside the 0.3 s run.
    s.Ball(at + Vec3(0.0f, 0.0f, 3.0f), Vec3(0.0f, 0.0f, -20.0f), false);
    s.Run(0.3f);
    EXPECT_EQ(s.player().collectedCoins, 1);
    EXPECT_EQ(s.player().score, 8);
    EXPECT_EQ(coin->pointEffect->text(), "+40");
    EXPECT_TRUE(coin->pointEffect->showsCoin()) << "coins show a coin, not a sign";
    s.Run(0.2f);
    bool pointsShown = false;
    // The points have an effect of their own, so every effect in the scene is searched instead of
    // the coin's.
    for (PointEffect* fx : s.scene().FindObjectsOfType<PointEffect>())
        pointsShown = pointsShown || fx->text() == "+8";
    EXPECT_TRUE(pointsShown);
    s.Run(2.5f);
    EXPECT_FALSE(handle);
}

TEST(Coin, OnlyTheBallCollectsIt) {
    FixedRandom rnd;
    ScopedRandom scope(rnd);
    PitchScene s;
    auto* coin = s.Make(PitchTemplates::COIN)->GetComponent<CoinController>();
    s.StartTurn();
    s.Frame();
    GameObject* other = s.scene().CreateObject("Box");
    auto* c = other->AddComponent<BoxCollider>();
    // The trigger is called directly with an untagged object, so only the coin's own check of what
    // touched it is tested.
    coin->coin->OnTriggerEnter(*c);
    EXPECT_EQ(s.player().collectedCoins, 0);
    EXPECT_TRUE(coin->isShown());
}

TEST(Coin, NoCoinsInAMultiplayerMatch) {
    PitchScene s;
    s.rules->SetupPlayers(true);
    GameObject* o = s.Make(PitchTemplates::COIN);
    s.Frame();
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace velmora
