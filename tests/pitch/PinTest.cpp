// Pins and buckets: counted once when they tip over, whatever tipped them.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/Rigidbody.h"
#include "game/pitch/PinController.h"
#include "game/pitch/PointEffect.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

using test::PitchScene;

// Sets pins and buckets on the ground, tips them by spin or by a ball and checks that each fall is
// counted once. PinScene switches the level to pin shooting before its first turn starts, then
// leaves the toppling to the physics. Tests place the pins, run one frame so they are set up, and
// only then push them. The results are read from each pin's pinDown and from the player's score
// and hits.
struct PinScene : PitchScene {
    PinScene() {
        LevelConfig c;
        c.gameType = LevelConfig::GameType::PinShooting;
        rules->levelConfig = c;
        Ground();
        StartTurn();
    }
    std::vector<PinController*> pins() { return scene().FindObjectsOfType<PinController>(true); }
    // Looks the pins up afresh on each call, so it counts whatever the scene holds at that moment.
    int down() {
        int n = 0;
        for (PinController* p : pins()) n += p->pinDown ? 1 : 0;
        return n;
    }
};

TEST(Pins, TheTiltTestReadsTheOwnUpAxisAgainstTheHorizontal) {
    struct Row {
        float tiltDegrees;
        bool down;
    } rows[] = {{0.0f, false}, {10.0f, false}, {-10.0f, false}, {12.5f, true}, {-30.0f, true}, {90.0f, true}};
    for (const Row& r : rows) {
        // The pin stands with its own up pointing at the kicker; tipping turns it about x.
        const Vec3 up = Euler(90.0f + r.tiltDegrees, 0.0f, 0.0f) * VEC3_UP;
        EXPECT_EQ(PinController::IsTilted(up), r.down) << r.tiltDegrees;
    }
}

TEST(Pins, StandingPinsStayUncountedOnTheGround) {
    PinScene s;
    s.Make(PitchTemplates::PIN_TRIANGLE, Vec3(0.0f, 0.0f, 3.0f));
    s.Make(PitchTemplates::BUCKET, Vec3(2.0f, 0.0f, 3.0f));
    s.Run(2.0f);
    // The triangle and the bucket together hold seven. Without this check, a scene with no pins
    // would pass the next two.
    EXPECT_EQ(s.pins().size(), 7u);
    EXPECT_EQ(s.down(), 0);
    EXPECT_EQ(s.player().score, 0);
}

// No ball: the front pin tips back onto the one behind it, and both count.
TEST(Pins, APinToppledByAnotherPinCountsToo) {
    PinScene s;
    PinController* front = s.Make(PitchTemplates::PIN, Vec3(0.0f, 0.0f, 3.0f))->GetComponentInChildren<PinController>();
    PinController* back = s.Make(PitchTemplates::PIN, Vec3(0.0f, 0.0f, 2.5f))->GetComponentInChildren<PinController>();
    s.Frame();
    // A negative turn about x moves the top towards smaller z, where the back pin stands half a
    // unit away.
    front->GetComponent<Rigidbody>()->SetAngularVelocity(Vec3(-6.0f, 0.0f, 0.0f));
    s.Run(3.0f);
    EXPECT_TRUE(front->pinDown);
    EXPECT_TRUE(back->pinDown);
    EXPECT_EQ(s.player().hits, 2);
}

// The ball from the spot takes the front of a triangle and the falling pins do the rest.
TEST(Pins, ABallIntoTheTriangleCountsEveryPinThatFalls) {
    PinScene s;
    s.Make(PitchTemplates::PIN_TRIANGLE, Vec3(0.0f, 0.0f, 3.0f));
    s.Frame();
    // The ball covers the 3 units to the front pin in about 0.2 s, which leaves the rest of the
    // run for pins to fall against each other.
    s.Ball(Vec3(0.0f, 0.3f, 6.0f), Vec3(0.0f, 0.0f, -14.0f), false);
    s.Run(3.0f);
    // How many fall is up to the physics, so only a minimum is asked for. The exact rule is the
    // next one: as many hits as fallen pins, none counted twice.
    EXPECT_GE(s.down(), 2);
    EXPECT_EQ(s.player().hits, s.down());
}

TEST(Pins, EachPinCountsOnceAndLeavesTheFieldLater) {
    PinScene s;
    GameObject* group = s.Make(PitchTemplates::PIN, Vec3(0.0f, 0.0f, 3.0f));
    PinController* pin = group->GetComponentInChildren<PinController>();
    s.Frame();
    // The opposite spin to the front pin's above, so this one falls towards the kicker.
    pin->GetComponent<Rigidbody>()->SetAngularVelocity(Vec3(6.0f, 0.0f, 0.0f));
    s.Run(1.0f);
    EXPECT_TRUE(pin->pinDown);
    EXPECT_EQ(s.player().score, 9);
    PointEffect* fx = s.scene().FindObjectOfType<PointEffect>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->text(), "+9");
    EXPECT_EQ(fx->color(), fx->colorPoint);
    // After 3 s in total the pin still lies there and has paid only once; by 4 s it has been
    // switched off. The object is deactivated, not destroyed, so pin may still be read.
    s.Run(2.0f);
    EXPECT_EQ(s.player().score, 9);
    EXPECT_TRUE(pin->gameObject().activeSelf());
    s.Run(1.0f);
    EXPECT_FALSE(pin->gameObject().activeSelf());
}

TEST(Pins, APenaltyPinShowsItsMinusInRed) {
    PinScene s;
    // Starting from 20 makes the deduction visible as 20 - 9 = 11, clear of zero.
    s.player().score = 20;
    GameObject* group = s.Make(PitchTemplates::PENALTY_PIN, Vec3(0.0f, 0.0f, 3.0f));
    PinController* pin = group->GetComponentInChildren<PinController>();
    s.Frame();
    pin->GetComponent<Rigidbody>()->SetAngularVelocity(Vec3(6.0f, 0.0f, 0.0f));
    s.Run(1.0f);
    ASSERT_TRUE(pin->pinDown);
    EXPECT_EQ(s.player().score, 11);
    PointEffect* fx = s.scene().FindObjectOfType<PointEffect>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->text(), "-9");
    EXPECT_EQ(fx->color(), fx->colorRed);
}

}  // namespace
}  // namespace velmora
