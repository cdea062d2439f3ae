// The wall: its line of defenders, their jump at the kick, and the freeze.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/MeshRenderer.h"
#include "game/kick/CollisionManager.h"
#include "game/pitch/Footballer.h"
#include "game/pitch/HumanWallScript.h"
#include "game/pitch/WallCreator.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

using test::PitchScene;

struct WallScene : PitchScene {
    GameObject* wall = nullptr;
    explicit WallScene(int defenders, const Vec3& at = Vec3(1.0f, 0.0f, 9.0f), float rotationY = 0.0f)
        : PitchScene(Config(defenders)) {
        wall = BuildPitchObjects(scene()).wall;
        // What the level loader does before the wall's first frame.
        wall->transform().SetPosition(at);
        wall->transform().SetRotation(Euler(0.0f, rotationY, 0.0f));
        wall->SetActive(true);
        Frame();
    }
    static LevelConfig Config(int defenders) {
        LevelConfig c;
        c.defenderCount = defenders;
        return c;
    }
    std::vector<HumanWallScript*> defenders() { return scene().FindObjectsOfType<HumanWallScript>(); }
};

TEST(Wall, DefendersStandAlongTheWorldXAxisWhateverTheRotation) {
    for (float rotation : {0.0f, 35.0f, 90.0f, -120.0f}) {
        SCOPED_TRACE(rotation);
        WallScene w(4, Vec3(1.0f, 0.0f, 9.0f), rotation);
        std::vector<HumanWallScript*> d = w.defenders();
        ASSERT_EQ(d.size(), 4u);
        for (size_t i = 0; i < d.size(); ++i) {
            const Vec3 p = d[i]->transform().position();
            EXPECT_NEAR(p.x, 1.0f + 0.8f * static_cast<float>(i), 1e-4f);
            EXPECT_NEAR(p.y, 0.0f, 1e-4f);
            EXPECT_NEAR(p.z, 9.0f, 1e-4f);
            // The rotation only turns each defender.
            const Vec3 f = d[i]->transform().forward();
            EXPECT_NEAR(std::atan2(f.x, f.z) * 57.29578f, rotation, 0.01f);
            EXPECT_EQ(d[i]->gameObject().tag, "wall");
        }
    }
}

// The jump really lifts the defenders' colliders, a little after the kick.
TEST(Wall, TheJumpLiftsEveryDefenderAndLandsThem) {
    WallScene w(3);
    w.Kick(0.0f, 0.3f);
    w.Run(0.2f);
    for (HumanWallScript* d : w.defenders()) EXPECT_NEAR(d->transform().position().y, 0.0f, 1e-4f);
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        w.Frame();
        for (HumanWallScript* d : w.defenders()) highest = std::max(highest, d->transform().position().y);
    }
    EXPECT_GT(highest, 0.2f);
    EXPECT_LE(highest, HumanWallScript::JUMP_MAX_HEIGHT + 1e-4f);
    w.Run(1.0f);
    for (HumanWallScript* d : w.defenders()) {
        EXPECT_NEAR(d->transform().position().y, 0.0f, 1e-4f);
        EXPECT_TRUE(d->animator->IsInState("Idle"));
    }
}

TEST(Wall, FrozenDefendersIgnoreTheJumpForTheWholeTurn) {
    WallScene w(3);
    w.StartTurn();
    w.UseBoost(BoostType::KBoostFreeze);
    w.NextTurn();
    for (HumanWallScript* d : w.defenders()) {
        EXPECT_TRUE(d->frozen);
        EXPECT_FALSE(d->animator->enabled());
        EXPECT_FLOAT_EQ(d->figure->tint().r, 0.56f);
    }
    // The boost ending inside the turn changes nothing until the next turn start.
    w.StopBoosts();
    w.Kick(0.0f, 0.3f);
    for (int i = 0; i < 90; ++i) {
        w.Frame();
        for (HumanWallScript* d : w.defenders()) ASSERT_NEAR(d->transform().position().y, 0.0f, 1e-4f);
    }
    w.NextTurn();
    for (HumanWallScript* d : w.defenders()) {
        EXPECT_FALSE(d->frozen);
        EXPECT_EQ(d->figure->tint(), Color::White());
    }
    w.Kick(0.0f, 0.3f);
    w.Run(0.7f);
    float highest = 0.0f;
    for (HumanWallScript* d : w.defenders()) highest = std::max(highest, d->transform().position().y);
    EXPECT_GT(highest, 0.0f);
}

// A flat ball meets a defender; the same ball over a jumping wall's head flies on.
TEST(Wall, AFlatBallIsBlockedAndAHighOneClearsTheWall) {
    struct Row {
        const char* name;
        float height;
        bool blocked;
    } rows[] = {{"flat", 1.0f, true}, {"over the jump", 2.6f, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WallScene w(1, Vec3(0.0f, 0.0f, 9.0f));
        w.Kick(0.0f, 0.3f);
        w.Run(0.3f);
        GameObject* ball = w.Ball(Vec3(0.0f, r.height, 12.0f), Vec3(0.0f, 0.0f, -20.0f), false);
        w.Run(0.4f);
        const bool pastTheWall = ball->transform().position().z < 8.5f;
        EXPECT_EQ(!pastTheWall, r.blocked);
    }
}

// Every defender is on the collision manager's list, so a burning ball passes through the
// whole wall, and the next ball without the boost is stopped again.
TEST(Wall, APowerShotPassesThroughEveryDefenderUntilTheBoostEnds) {
    struct Row {
        const char* name;
        bool powerShot;
        bool blocked;
    } rows[] = {{"burning", true, false}, {"after the boost", false, true}};
    PitchScene s(WallScene::Config(4));
    auto* manager = s.scene().CreateObject("Pitch")->AddComponent<CollisionManager>();
    GameObject* wall = BuildPitchObjects(s.scene()).wall;
    wall->transform().SetPosition(Vec3(-1.2f, 0.0f, 9.0f));
    s.Frame();
    ASSERT_EQ(manager->objects.size(), 4u);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameObject* ball = s.Ball(Vec3(0.4f, 1.0f, 12.0f), Vec3(0.0f, 0.0f, -20.0f), false);
        manager->SetCollisionsWith(ball, r.powerShot);
        s.Run(0.4f);
        EXPECT_EQ(ball->transform().position().z > 8.5f, r.blocked);
        if (r.powerShot) manager->SetCollisionsWith(ball, false);
        s.scene().Destroy(ball);
        s.Frame();
    }
}

}  // namespace
}  // namespace velmora
