// The power shot: the burning ball passes through the registered obstacles that were
// active when the fire was lit, and through nothing else.
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "game/kick/ColliderRegisterer.h"
#include "game/kick/CollisionManager.h"
#include "kick/KickFixture.h"

namespace velmora {
namespace {

class PowerShotTest : public KickFixture {
protected:
    // A board across the flight, 5 m in front of the ball.
    GameObject* Obstacle(const char* name, bool registered) {
        GameObject* o = engine.scene().CreateObject(name);
        o->tag = "wall";
        o->transform().localPosition = Vec3(0.0f, 1.0f, 15.0f);
        o->AddComponent<BoxCollider>(Vec3(4.0f, 2.0f, 0.3f));
        if (registered) o->AddComponent<ColliderRegisterer>();
        return o;
    }
    // A flat kick at the board; true when the ball ends up beyond it.
    bool KickPasses() {
        Kick(0.0f, 0.1f, 0.0f);
        Steps(40);
        return ballPos().z < 14.0f;
    }
    CollisionManager& manager() { return *CollisionManager::instance(); }
};

TEST_F(PowerShotTest, BurningBallPassesOnlyThroughObstaclesActiveWhenLit) {
    struct Case {
        const char* name;
        bool registered;
        bool activeWhenLit;  // else switched off when the fire is lit and back on before the kick
        bool passes;
        bool activeWhenPutOut = true;  // else hidden while the fire goes out, shown again after
    };
    for (Case c : {Case{"registered and standing", true, true, true},
                   Case{"switched on after the fire", true, false, false},
                   Case{"never registered", false, true, false},
                   Case{"hidden while the fire goes out", true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        GameObject* board = Obstacle(c.name, c.registered);
        Steps(1);  // the registerer joins the list before its first frame
        if (!c.activeWhenLit) board->SetActive(false);
        ball().EnableFire(true);
        EXPECT_TRUE(ball().fireEffect.Get()->activeSelf());
        board->SetActive(true);
        Steps(1);
        EXPECT_EQ(KickPasses(), c.passes);

        if (!c.activeWhenPutOut) board->SetActive(false);
        ball().EnableFire(false);
        board->SetActive(true);
        EXPECT_FALSE(ball().fireEffect.Get()->activeSelf());
        ball().ResetBall();
        Steps(2);
        EXPECT_FALSE(KickPasses()) << "put out, the ball meets the board again";
        engine.scene().Destroy(board);
        ball().ResetBall();
        Steps(2);
    }
}

TEST_F(PowerShotTest, ObjectsWithoutAColliderAreSkippedWithAWarning) {
    LogCapture log;
    GameObject* bare = engine.scene().CreateObject("DecorFlag");
    bare->AddComponent<ColliderRegisterer>();
    Steps(1);
    EXPECT_TRUE(log.Contains("DecorFlag")) << "the warning names the object";
    EXPECT_TRUE(manager().objects.empty());

    // The same for a source without a collider, and nothing is switched.
    GameObject* board = Obstacle("Board", true);
    Steps(1);
    ASSERT_EQ(manager().objects.size(), 1u);
    log.Clear();
    manager().SetCollisionsWith(bare, true);
    EXPECT_TRUE(log.Contains("DecorFlag"));
    Collider* ballCollider = ball().gameObject().GetComponent<Collider>();
    EXPECT_FALSE(PhysicsWorld::Of(engine).GetIgnoreCollision(*board->GetComponent<Collider>(), *ballCollider));
}

TEST_F(PowerShotTest, DestroyedObstaclesAreSkipped) {
    GameObject* board = Obstacle("Board", true);
    Steps(1);
    engine.scene().Destroy(board);
    Steps(1);
    ball().EnableFire(true);  // must not touch the destroyed collider
    EXPECT_FALSE(manager().objects.front().Get());
    EXPECT_TRUE(KickPasses()) << "nothing left in the way";
}

}  // namespace
}  // namespace velmora
