// The looks and effects the boost engine switches in a level scene: the burning ball,
// the multiball, the giant ball and the stopped wind, on and off at the right turn ends.
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/PhysicsWorld.h"
#include "game/kick/CollisionManager.h"
#include "engine/PrefsStore.h"
#include "game/kick/MultiBallController.h"
#include "game/progression/GameData.h"
#include "../match/MatchSceneFixture.h"

namespace velmora::test {
namespace {

using BT = BoostType;

// An open pitch without a goalkeeper. Ten balls are more than the three turns the longest of these
// tests plays, so the match does not end in the middle of a boost.
LevelConfig Open20() {
    LevelConfig cfg;
    cfg.shootPosition = Vec3(0.0f, 0.0f, 20.0f);
    cfg.enableGoalie = false;
    cfg.balls = 10;
    return cfg;
}

// The prefs come before the scene, which is built with them in place. The constructor body runs
// after that, so the stocks are set once the scene exists but before a test calls Start().
struct LooksScene {
    PrefsStore store;
    ScopedPrefs prefs{store};
    MatchScene m{Open20()};
    LooksScene() {
        for (BT t : {BT::KBoostStopWind, BT::KBoostPowerShot, BT::KBoostFreeze, BT::KBoostMultiball,
                     BT::KBoostGiantball})
            GameData::SetBoost(t, 5);
    }
    // An unset effect counts as not burning, as does one that is switched off.
    bool Burning() const {
        GameObject* fire = m.ball()->fireEffect.Get();
        return fire && fire->activeSelf();
    }
};

TEST(BoostLooks, ThePowerShotBurnsUntilItsLastTurnEndsAndPassesRegisteredObstacles) {
    LooksScene s;
    // An obstacle on the list of what a burning ball passes through.
    GameObject* block = s.m.engine.scene().CreateObject("Block");
    auto* collider = block->AddComponent<BoxCollider>(Vec3(1.0f));
    CollisionManager::instance()->RegisterObject(collider);
    ASSERT_TRUE(s.m.Start());
    s.m.boosts()->UseBoost(BT::KBoostPowerShot);
    EXPECT_TRUE(s.Burning());
    Collider* ballCollider = s.m.ball()->GetComponent<Collider>();
    PhysicsWorld& world = PhysicsWorld::Of(s.m.engine);
    // Checked for this exact pair of colliders, and again after the boost ends, when the ball must
    // hit the block as before.
    EXPECT_TRUE(world.GetIgnoreCollision(*collider, *ballCollider));
    // The power shot lasts two turns: the ball still burns after this kick and is out after the
    // next.
    ASSERT_TRUE(s.m.KickAndWait());
    EXPECT_TRUE(s.Burning()) << "one more turn to run";
    ASSERT_TRUE(s.m.KickAndWait());
    EXPECT_FALSE(s.Burning());
    EXPECT_FALSE(world.GetIgnoreCollision(*collider, *ballCollider));
}

TEST(BoostLooks, TheGiantBallGrowsAndIsBackToNormalSizeTheMomentItsLastTurnEnds) {
    LooksScene s;
    ASSERT_TRUE(s.m.Start());
    const Vec3 normal = s.m.ball()->originalScale;
    s.m.boosts()->UseBoost(BT::KBoostGiantball);
    // The growth is given a second of frames before the size is compared with three times the
    // normal one.
    s.m.engine.RunFrames(60);
    EXPECT_NEAR(s.m.ball()->transform().localScale.x, normal.x * 3.0f, 0.01f);
    ASSERT_TRUE(s.m.KickAndWait());
    EXPECT_TRUE(s.m.ball()->activeBeachball);
    bool shrunkAtOnce = false;
    // The size is read inside the end-of-turn event itself. A check after KickAndWait() would come
    // later and would also accept a ball that shrinks gradually.
    Subscription sub = ShootoutController::OnEndTurn.Subscribe(
        [&] { shrunkAtOnce = s.m.ball()->transform().localScale == normal; });
    ASSERT_TRUE(s.m.KickAndWait());
    EXPECT_TRUE(shrunkAtOnce) << "normal size in the frame the turn ends, without an animation";
    EXPECT_FALSE(s.m.ball()->activeBeachball);
}

TEST(BoostLooks, AMultiballTapSplitsOnlyWhileItIsArmed) {
    LooksScene s;
    ASSERT_TRUE(s.m.Start());
    s.m.boosts()->UseBoost(BT::KBoostMultiball);
    EXPECT_EQ(s.m.ball()->m_renderer->material().color(), s.m.ball()->multiballColor);
    auto* split = s.m.ball()->GetComponent<MultiBallController>();
    for (int turn = 0; turn < 3; ++turn) {
        // The kick is made by hand because the tap must land while the ball is in flight;
        // KickAndWait() would return after the turn was over.
        s.m.shot->SwipeEnd(0.0f, 0.2f, 0.0f, s.m.shot->kickPower());
        ASSERT_TRUE(s.m.engine.RunUntil([&] { return s.m.shot->IsShooting(); }, 2.0f));
        s.m.shot->Touched(Vec2(540.0f, 900.0f));
        // Turns 0 and 1 split and turn 2 does not. The flag must therefore also be cleared between
        // turns, or the split of turn 1 would still show in turn 2.
        EXPECT_EQ(split->isConsumed(), turn < 2) << "turn " << turn;
        ASSERT_TRUE(s.m.engine.RunUntil(
            [&] { return s.m.shot->GetTouchState() == TouchState::DetectSwipes; }, 20.0f));
    }
    EXPECT_EQ(s.m.ball()->m_renderer->material().color(), Color::White());
}

TEST(BoostLooks, StopWindHoldsTheWindForThreeKicksThenItBlowsAgain) {
    LooksScene s;
    ASSERT_TRUE(s.m.Start());
    // Follows the two events, so it holds whichever of stop and restart came last.
    bool stopped = false;
    Subscription a = BoostEngine::OnStopWind.Subscribe([&](bool) { stopped = true; });
    Subscription b = BoostEngine::OnRestartWind.Subscribe([&] { stopped = false; });
    s.m.boosts()->UseBoost(BT::KBoostStopWind);
    for (int kick = 0; kick < 3; ++kick) {
        // Looked at before each kick, so it covers the moment of use and the ends of the first two
        // turns. The end of the third must bring the restart.
        EXPECT_TRUE(stopped) << "kick " << kick;
        ASSERT_TRUE(s.m.KickAndWait());
    }
    EXPECT_FALSE(stopped);
}

}  // namespace
}  // namespace velmora::test
