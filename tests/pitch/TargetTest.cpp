// Targets: placement and movement in their rectangle, one score per turn, the freeze, the
// targets that do not come back, and the endless rescale.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/TextMesh.h"
#include "engine/MeshRenderer.h"
#include "game/match/ShootPositionController.h"
#include "game/pitch/PointEffect.h"
#include "game/pitch/TargetCollider.h"
#include "game/pitch/TargetController.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

using test::PitchScene;

// The rectangle is given by its low corner and its size: the defaults span x from -2 to 2 and y
// from 0.5 to 2. Tests that need a known place pass a zero size or a target that does not respawn.
LevelConfig::TargetConfig Conf(float x = -2.0f, float y = 0.5f, float w = 4.0f, float h = 1.5f, int points = 8) {
    LevelConfig::TargetConfig c;
    c.spawnArea = {x, y, w, h};
    c.scale = 1.0f;
    c.points = points;
    return c;
}

// Adds targets to a pitch scene and hits them by hand. Hit calls both handlers of the target part
// directly, so a test decides when a hit happens and need not aim a ball.
struct TargetScene : PitchScene {
    using PitchScene::PitchScene;
    // As the level loader makes one: speed, then the record, then respawning.
    TargetController* AddTarget(const LevelConfig::TargetConfig& conf, Vec2 speed = Vec2(0.0f),
                                bool respawn = true, bool randomStatic = false) {
        GameObject* o = Make(PitchTemplates::TARGET);
        auto* t = o->GetComponent<TargetController>();
        t->SetSpeed(speed, Vec2(0.0f), randomStatic);
        t->SetConfig(conf);
        t->respawnable = respawn;
        return t;
    }
    // The ball reaching the target part by its trigger and, in the same step, by contact.
    void Hit(TargetController* t, GameObject* ball) {
        auto* part = t->target->GetComponent<TargetCollider>();
        Collider* c = ball->GetComponent<Collider>();
        part->OnTriggerEnter(*c);
        // Only the collider and the object are filled in; the other contact fields keep their
        // defaults.
        Collision contact;
        contact.collider = c;
        contact.gameObject = ball;
        part->OnCollisionEnter(contact);
    }
};

TEST(Target, ABallOnTheTargetScoresOncePerTurnWhateverReachesIt) {
    TargetScene s;
    TargetController* t = s.AddTarget(Conf());
    s.StartTurn();
    s.Frame();
    // The ball starts well away from the target, so the score can only come from the calls in Hit.
    GameObject* ball = s.Ball(Vec3(0.0f, 10.0f, 10.0f), Vec3(0.0f), false);
    s.Hit(t, ball);
    // Hit reported the ball twice, by trigger and by contact, yet the 8 points are paid once; a
    // second payment would show as a higher score.
    EXPECT_EQ(s.player().score, 8);
    EXPECT_TRUE(t->isHit);
    EXPECT_FALSE(t->targetCollider->enabled());
    EXPECT_EQ(t->pointEffect->text(), "+8");
    EXPECT_TRUE(t->pointText->activeSelf());
    s.Run(1.3f);
    EXPECT_FALSE(t->pointText->activeSelf());

    // Next turn it is armed again and pays the raised combo.
    s.NextTurn();
    EXPECT_FALSE(t->isHit);
    EXPECT_TRUE(t->targetCollider->enabled());
    s.Hit(t, ball);
    // The second hit pays 8 times a combo of 2, which is 16, for a total of 24.
    EXPECT_EQ(s.player().score, 8 + 16);
}

TEST(Target, TheBallFlyingThroughItIsCaughtByThePhysics) {
    TargetScene s;
    // A rectangle of zero size leaves a single possible place, so the random placement cannot move
    // the target.
    TargetController* t = s.AddTarget(Conf(0.0f, 1.2f, 0.0f, 0.0f));
    s.StartTurn();
    s.Frame();
    const Vec3 at = t->target->transform().position();
    // The ball starts 6 units in front and flies at 28 units a second, so it arrives after about
    // 0.21 s, well inside the half second that is run. No handler is called by hand here.
    s.Ball(at + Vec3(0.0f, 0.0f, 6.0f), Vec3(0.0f, 0.0f, -28.0f), false);
    s.Run(0.5f);
    EXPECT_EQ(s.player().score, 8);
    EXPECT_TRUE(t->isHit);
}

TEST(Target, ConfigPlacesScalesAndLabelsIt) {
    TargetScene s;
    LevelConfig::TargetConfig c = Conf(1.0f, 0.4f, 2.0f, 1.0f, 12);
    c.scale = 0.5f;
    TargetController* t = s.AddTarget(c, Vec2(0.0f), false);
    s.Frame();
    EXPECT_NEAR(t->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(t->transform().position().y, 0.4f, 1e-5f);
    const Vec3 scale = t->target->transform().localScale;
    EXPECT_FLOAT_EQ(scale.x, 0.5f);
    EXPECT_FLOAT_EQ(scale.z, 0.5f);
    // The board's thin axis is y. Its 0.04 stays the same at scale 0.5, while x and z take the
    // scale.
    EXPECT_FLOAT_EQ(scale.y, 0.04f);
    EXPECT_EQ(t->pointTextMesh->text, "12");
    // The label lives on the thin board; it still has to read from the shooting spot.
    const TextMesh& label = *t->pointTextMesh;
    // The lossy scale includes the scales of the parents, so this is the height of a line in world
    // units, after the board's own scaling.
    EXPECT_GT(label.lineHeight() * label.transform().lossyScale().y, 0.2f);
    // A target that never respawns stays at its rectangle's origin corner.
    const Vec3 p = t->target->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.4f, 1e-5f);
}

TEST(Target, RespawningTargetsComeBackInsideTheirRectangle) {
    TargetScene s;
    TargetController* t = s.AddTarget(Conf(-2.0f, 0.5f, 4.0f, 1.5f));
    s.StartTurn();
    s.Frame();
    // The place is checked before each turn change, so the first placement counts too. The limits
    // are the corner plus the size: -2 + 4 = 2 across and 0.5 + 1.5 = 2 up.
    for (int turn = 0; turn < 20; ++turn) {
        const Vec3 p = t->target->transform().position();
        EXPECT_GE(p.x, -2.0f);
        EXPECT_LE(p.x, 2.0f);
        EXPECT_GE(p.y, 0.5f);
        EXPECT_LE(p.y, 2.0f);
        EXPECT_FLOAT_EQ(p.z, t->zPos);
        s.NextTurn();
    }
}

TEST(Target, ATargetThatDoesNotRespawnIsGoneTheTurnAfterItsHit) {
    TargetScene s;
    TargetController* kept = s.AddTarget(Conf(-3.0f, 1.0f, 1.0f, 1.0f), Vec2(0.0f), false);
    TargetController* hit = s.AddTarget(Conf(2.0f, 1.0f, 1.0f, 1.0f), Vec2(0.0f), false);
    // A handle turns empty once its object is destroyed, so it can be asked afterwards, when the
    // raw pointer may no longer be used.
    Handle<TargetController> hitHandle = hit;
    s.StartTurn();
    s.Frame();
    s.Hit(hit, s.Ball(Vec3(0.0f, 9.0f, 9.0f), Vec3(0.0f), false));
    s.Frame();
    // The hit alone does not remove the target; it lives on until the next turn has started and a
    // frame has run.
    EXPECT_TRUE(hitHandle);
    s.NextTurn();
    s.Frame();
    EXPECT_FALSE(hitHandle);
    EXPECT_NEAR(kept->target->transform().position().x, -3.0f, 1e-5f);
}

TEST(Target, MovementBouncesOffTheRectangleWithoutClamping) {
    struct Row {
        const char* name;
        Vec3 position, velocity;
        Vec3 expectedPosition, expectedVelocity;
    } rows[] = {
        {"inside", {0, 1, 0}, {1, 1, 0}, {0.1f, 1.1f, 0}, {1, 1, 0}},
        {"out right, heading out", {1.95f, 1, 0}, {1, 0, 0}, {2.05f, 1, 0}, {-1, 0, 0}},
        {"out left, heading back in", {-2.5f, 1, 0}, {1, 0, 0}, {-2.4f, 1, 0}, {1, 0, 0}},
        {"out below", {0, 0.45f, 0}, {0, -1, 0}, {0, 0.35f, 0}, {0, 1, 0}},
        {"out top and side at once", {1.95f, 1.95f, 0}, {1, 1, 0}, {2.05f, 2.05f, 0}, {-1, -1, 0}},
    };
    // Spans x from -2 to 2 and y from 0.5 to 2. Move takes the step first and then turns the
    // velocity on an axis that is outside and still heading out: 1.95 + 0.1 = 2.05 is past 2, so x
    // speed 1 becomes -1 while the position stays 2.05. At -2.4 the target is still outside but
    // heading in, so its speed is kept; turning it there would send it out again.
    const TargetController::SpawnRect area{-2.0f, 0.5f, 4.0f, 1.5f};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Move changes both arguments in place, so it works on copies of the row's values.
        Vec3 p = r.position, v = r.velocity;
        TargetController::Move(p, v, area, 0.1f);
        EXPECT_NEAR(p.x, r.expectedPosition.x, 1e-5f);
        EXPECT_NEAR(p.y, r.expectedPosition.y, 1e-5f);
        EXPECT_EQ(v, r.expectedVelocity);
    }
}

TEST(Target, FreezeHoldsAMovingTargetFromOneTurnStartToTheNext) {
    TargetScene s;
    TargetController* moving = s.AddTarget(Conf(), Vec2(1.5f, 0.5f));
    TargetController* still = s.AddTarget(Conf());
    s.StartTurn();
    s.Run(0.5f);
    const Vec3 held = moving->target->transform().position();
    // Used in the middle of a turn, the boost takes hold only at the next turn start, which then
    // keeps the target where it is instead of placing it anew.
    s.UseBoost(BoostType::KBoostFreeze);
    s.NextTurn();
    // Same place as last turn; the freeze look comes a moment later.
    EXPECT_EQ(moving->target->transform().position(), held);
    EXPECT_FALSE(moving->frozen);
    s.Frame();
    EXPECT_TRUE(moving->frozen);
    EXPECT_FLOAT_EQ(moving->targetRenderer->material().color().g, 0.9f);
    const Vec3 frozenAt = moving->target->transform().position();
    s.Run(1.0f);
    EXPECT_EQ(moving->target->transform().position(), frozenAt);
    // The target without speed is left out of the freeze, although the same boost is running.
    EXPECT_FALSE(still->frozen);
    // A frozen target can still be hit.
    s.Hit(moving, s.Ball(Vec3(0.0f, 9.0f, 9.0f), Vec3(0.0f), false));
    EXPECT_EQ(s.player().score, 8);

    s.StopBoosts();
    s.NextTurn();
    EXPECT_FALSE(moving->frozen);
    EXPECT_EQ(moving->targetRenderer->material().color(), Color::White());
    EXPECT_NE(moving->movedirection, Vec3(0.0f));
    // With the boost over, the turn start gives the target a direction and a new place again.
    EXPECT_NE(moving->target->transform().position(), held);
}

// Integer draws from 0 to 999 walk through every value once; signs take their low end.
class EveryValueRandom : public IRandomSource {
public:
    int next = 0;
    // The counter moves only on draws that are a thousand wide, so other draws do not use up a
    // value. Range(0, 1000) gives 0, 1 and so on to 999, then 0 again, while Range(0, 2) gives 0
    // each time.
    int Range(int lo, int hi) override { return hi - lo == 1000 ? lo + (next++ % 1000) : lo; }
    float Range(float lo, float) override { return lo; }
};

TEST(Target, RandomlyStaticTurnsAre499InAThousand) {
    TargetScene s;
    TargetController* t = s.AddTarget(Conf(), Vec2(1.0f, 0.0f), true, true);
    // The first frame runs before the random source is swapped, so the target's start takes no
    // values from the counted series.
    s.Frame();
    EveryValueRandom rnd;
    ScopedRandom scope(rnd);
    int still = 0;
    for (int i = 0; i < 1000; ++i) {
        t->ResetTarget();
        // The target has a speed of 1, so a zero direction means the draw made it static. A
        // thousand resets meet each value once, which makes the count exact rather than a matter
        // of chance.
        still += t->movedirection == Vec3(0.0f) ? 1 : 0;
    }
    EXPECT_EQ(still, 499);
}

TEST(Target, EachEndlessRoundShrinksTheTargets) {
    LevelConfig cfg;
    cfg.gameType = LevelConfig::GameType::EndlessMode;
    TargetScene s(cfg);
    GameObject* spot = s.scene().CreateObject("ShootPosition");
    auto* spots = spot->AddComponent<ShootPositionController>();
    s.shot->shootposController = spots;
    TargetController* t = s.AddTarget(Conf());
    s.StartTurn();
    s.Frame();
    // A spot index of 2 is still within the round, so this turn start must leave the scale at 1.
    spots->gridPos = 2;
    s.NextTurn();
    EXPECT_FLOAT_EQ(t->target->transform().localScale.x, 1.0f);
    // Each finished round multiplies the scale by 0.8, building on the last result: 0.8, then 0.8
    // * 0.8 = 0.64, then 0.64 * 0.8 = 0.512. The thickness stays 0.04 throughout.
    for (float expected : {0.8f, 0.64f, 0.512f}) {
        spots->gridPos = -1;  // the round of spots is over
        s.NextTurn();
        EXPECT_NEAR(t->target->transform().localScale.x, expected, 1e-5f);
        EXPECT_NEAR(t->target->transform().localScale.z, expected, 1e-5f);
        EXPECT_FLOAT_EQ(t->target->transform().localScale.y, 0.04f);
    }
}

}  // namespace
}  // namespace velmora
