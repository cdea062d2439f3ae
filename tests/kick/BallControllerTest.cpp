// The ball on the pitch: curl until the first contact, hit sounds, reset, the
// multiball split and the giant ball.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/kick/MultiBallController.h"
#include "game/kick/SpinController.h"
#include "kick/KickFixture.h"

namespace velmora {
namespace {

// Counts the ball's contacts as they are delivered.
class ContactCounter : public Behaviour<ContactCounter> {
public:
    int contacts = 0;
    void OnCollisionEnter(const Collision&) override { ++contacts; }
};

class BallTest : public KickFixture {
protected:
    size_t BallCount() {
        size_t n = 0;
        for (BallController* b : engine.scene().FindObjectsOfType<BallController>()) n += b->gameObject().tag == "ball";
        return n;
    }
};

struct CurlCase {
    float curve;
    float side;  // expected sign of the sideways drift
};

TEST_F(BallTest, CurlPushesAlongWorldXUntilTheFirstContact) {
    for (CurlCase c : {CurlCase{1.0f, 1.0f}, CurlCase{0.0f, 0.0f}, CurlCase{-1.0f, -1.0f}}) {
        SCOPED_TRACE(c.curve);
        ball().ResetBall();
        Steps(5);
        auto* counter = ball().gameObject().AddComponent<ContactCounter>();
        // A lob that lands well before the goal.
        Kick(0.0f, 0.6f, c.curve, 12.0f);
        Steps(10);
        ASSERT_EQ(counter->contacts, 0) << "still in its first flight";
        // Full curl: force 8 on the ball's mass for 0.2 s, less a little drag.
        float expected = c.side * SpinController::SPIN_FORCE / BallTuning::MASS * 10 * DT;
        EXPECT_NEAR(body().velocity().x, expected, 0.1f);
        if (c.curve == 0.0f) {
            EXPECT_NEAR(ballPos().x, 0.0f, 1e-5f);
        }

        while (counter->contacts == 0 && engine.time().frameCount() < 1000) Steps(1);
        ASSERT_GT(counter->contacts, 0) << "the lob never came down";
        EXPECT_EQ(ball().controlSpin.Get()->spinForce, Vec3(0.0f));
        // In the air again after the bounce: the sideways speed no longer grows (drag
        // only takes from it), where the curl would add 0.2 at every step.
        Steps(2);
        float vx = std::abs(body().velocity().x);
        Steps(3);
        EXPECT_LE(std::abs(body().velocity().x), vx + 0.01f);
        engine.scene().Destroy(counter);
    }
}

// Topspin: none for a kick up to the default height, then a downward pull growing with
// the height to its full force; it leaves the curl as it was, and falls away with it at
// the first contact (above).
TEST_F(BallTest, HighKicksCarryTopspinThatPullsThemDown) {
    struct Row {
        float height, share;
    } rows[] = {{0.1f, 0.0f}, {0.24f, 0.0f}, {0.25f, 0.0f}, {0.35f, 0.5f}, {0.45f, 1.0f}, {0.7f, 1.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.height);
        ball().ResetBall();
        Steps(5);
        Kick(0.0f, r.height, -1.0f);
        const SpinController& spin = *ball().controlSpin.Get();
        EXPECT_FLOAT_EQ(spin.spinForce.x, -SpinController::SPIN_FORCE);
        EXPECT_NEAR(spin.spinForce.y, -r.share * SpinController::TOPSPIN_FORCE, 1e-5f);
        // The pull adds to gravity while the ball flies (and the drag takes its share).
        float expected = body().velocity().y;
        const float fall = 9.81f + r.share * SpinController::TOPSPIN_FORCE / BallTuning::MASS;
        for (int i = 0; i < 5; ++i) expected = (expected - fall * DT) * std::pow(1.0f - BallTuning::DRAG, DT);
        Steps(5);
        EXPECT_NEAR(body().velocity().y, expected, 0.02f);
    }
}

struct DropCase {
    float speed;
    bool soundOn;  // the player's sound setting, with a level sound manager in the scene
    bool hit;      // faster than 5: the trail goes
    bool heard;
};

TEST_F(BallTest, OnlyContactsFasterThanFiveMakeASoundAndHideTheTrail) {
    // Dropped from 15 cm, the ball meets the grass a little faster than it starts.
    for (DropCase c : {DropCase{3.0f, true, false, false}, DropCase{4.5f, true, false, false},
                       DropCase{8.0f, true, true, true}, DropCase{8.0f, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.speed << (c.soundOn ? " sound on" : " sound off"));
        GameObject* manager = engine.scene().CreateObject("LevelSounds");
        manager->AddComponent<AudioManagerLevels>()->isSoundOn = c.soundOn;
        audio().Clear();
        ball().EnableTrail();
        body().SetVelocity(Vec3(0.0f));
        ball().transform().SetPosition(ballPos() + Vec3(0.0f, 0.15f, 0.0f));
        body().SetVelocity(Vec3(0.0f, -c.speed, 0.0f));
        Steps(8);
        EXPECT_EQ(audio().Count("SndBallHit"), c.heard ? 1 : 0);
        EXPECT_EQ(ball().trailRenderer.Get()->enabled(), !c.hit);
        engine.scene().Destroy(manager);
        Steps(50);  // come to rest before the next drop
    }
}

TEST_F(BallTest, HitsOnTheWallTheKeeperOrTheFrameLeaveAnEffect) {
    struct Case {
        const char* tag;
        bool effect;
    };
    for (Case c : {Case{"wall", true}, Case{"goaliebody", true}, Case{"goal", true}, Case{"target", false}}) {
        SCOPED_TRACE(c.tag);
        GameObject* board = engine.scene().CreateObject("Board");
        board->tag = c.tag;
        board->transform().localPosition = Vec3(0.0f, 1.0f, 16.0f);
        board->AddComponent<BoxCollider>(Vec3(3.0f, 2.0f, 0.2f));
        Kick(0.0f, 0.1f, 0.0f);
        Steps(15);
        int effects = 0;
        for (ParticleSystem* p : engine.scene().FindObjectsOfType<ParticleSystem>())
            effects += p->gameObject().name == BALL_HIT_EFFECT;
        EXPECT_EQ(effects, c.effect ? 1 : 0);
        engine.scene().Destroy(board);
        ball().ResetBall();
        Steps(60);  // the effect is gone and the ball back at rest
    }
}

TEST_F(BallTest, ResetPutsTheBallBackAndDestroysTheCopies) {
    const Vec3 spot = ballPos();
    ball().EnableMultiball(true, true);
    Kick(0.1f, 0.3f, 1.0f);
    Steps(15);
    ASSERT_TRUE(ball().AddControlTap(Vec2(100.0f, 200.0f)));
    Steps(5);
    ASSERT_EQ(BallCount(), 3u);

    ball().ResetBall();
    EXPECT_LT(glm::distance(ball().transform().position(), spot), 1e-4f);
    EXPECT_EQ(body().velocity(), Vec3(0.0f));
    EXPECT_EQ(body().angularVelocity(), Vec3(0.0f));
    EXPECT_FALSE(ball().trailRenderer.Get()->enabled()) << "no streak from the old place";
    Steps(1);
    EXPECT_EQ(BallCount(), 1u);
    EXPECT_TRUE(ball().multiballBoost.Get()->clones.empty());
    EXPECT_FALSE(ball().multiballBoost.Get()->isConsumed()) << "the next turn may split again";
    // The trail comes back after its own time.
    Steps(static_cast<int>(ball().trailRenderer.Get()->time / DT) + 2);
    EXPECT_TRUE(ball().trailRenderer.Get()->enabled());
}

std::vector<BallController*> Copies(BallController& ball) {
    std::vector<BallController*> out;
    for (const auto& h : ball.multiballBoost.Get()->clones)
        if (BallController* b = h.Get()) out.push_back(b);
    return out;
}

TEST_F(BallTest, MultiballTapSplitsOnceIntoThreeBallsMovingApart) {
    EXPECT_FALSE(ball().AddControlTap(Vec2(0.0f))) << "not armed: a tap does nothing";

    ball().EnableMultiball(true, true);
    EXPECT_EQ(ball().m_renderer.Get()->material().color(), ball().multiballColor);
    Kick(0.0f, 0.3f, 1.0f);
    Steps(10);
    const Vec3 p = ballPos();
    const Vec3 v = body().velocity();
    ASSERT_TRUE(ball().AddControlTap(Vec2(0.0f)));
    EXPECT_EQ(audio().Count("SndMultiballSplit"), 0) << "no level sound manager on a bare pitch";
    EXPECT_FALSE(ball().AddControlTap(Vec2(0.0f))) << "once per turn";

    std::vector<BallController*> copies = Copies(ball());
    ASSERT_EQ(copies.size(), 2u);
    const float width = 2.0f * PitchSize::BALL_RADIUS;
    for (size_t i = 0; i < copies.size(); ++i) {
        float side = i == 0 ? 1.0f : -1.0f;
        BallController* copy = copies[i];
        EXPECT_EQ(copy->gameObject().tag, "ball");
        EXPECT_NEAR(copy->transform().position().x, p.x + side * width, 1e-4f);
        EXPECT_NEAR(copy->transform().position().z, p.z, 1e-4f);
        EXPECT_FALSE(copy->activeMultiBall) << "a copy can't split again";
        EXPECT_EQ(copy->m_renderer.Get()->material().color(), ball().multiballColor) << "no colour change";
        // The ball's velocity plus 2 units of impulse outwards.
        Vec3 cv = copy->body()->velocity();
        EXPECT_NEAR(cv.x, v.x + side * MultiBallController::SPLIT_IMPULSE / BallTuning::MASS, 0.05f);
        EXPECT_NEAR(cv.z, v.z, 0.05f);
    }
    Steps(10);
    // The copies fly straight on (their own curl is zero) while the ball keeps curling:
    // touching at the split, the three must not count as a contact.
    EXPECT_EQ(ball().controlSpin.Get()->spinForce.x, SpinController::SPIN_FORCE);
    for (BallController* copy : copies) EXPECT_EQ(copy->controlSpin.Get()->spinForce, Vec3(0.0f));
    const float ownSpeedGain = SpinController::SPIN_FORCE / BallTuning::MASS * 10 * DT;
    // (less a little drag)
    EXPECT_NEAR(body().velocity().x, v.x + ownSpeedGain, 0.25f);
    EXPECT_NEAR(copies[0]->body()->velocity().x, v.x + MultiBallController::SPLIT_IMPULSE / BallTuning::MASS, 0.25f);
    EXPECT_GT(copies[0]->transform().position().x, ballPos().x + width);
    EXPECT_LT(copies[1]->transform().position().x, ballPos().x - width);

    ball().EnableMultiball(false, true);
    EXPECT_EQ(ball().m_renderer.Get()->material().color(), Color::White());
}

TEST_F(BallTest, GiantBallGrowsSplitsIntoGiantsAndSnapsBack) {
    const Vec3 normal = ball().transform().localScale;
    ball().EnableGrowBall(true);
    EXPECT_TRUE(ball().activeBeachball);
    EXPECT_EQ(ball().GetBallScale(), normal * BallController::GIANT_SCALE);
    Steps(static_cast<int>(ball().animationLenghtGrowBall / DT) + 5);
    EXPECT_NEAR(ball().transform().localScale.x, normal.x * BallController::GIANT_SCALE, 0.03f);

    ball().EnableMultiball(true, false);
    Kick(0.0f, 0.3f, 0.0f);
    Steps(5);
    const Vec3 p = ballPos();
    const float giantWidth = ball().transform().localScale.x;
    ASSERT_TRUE(ball().AddControlTap(Vec2(0.0f)));
    std::vector<BallController*> copies = Copies(ball());
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NEAR(copies[0]->transform().position().x, p.x + giantWidth, 1e-4f);
    EXPECT_NEAR(copies[1]->transform().position().x, p.x - giantWidth, 1e-4f);
    for (BallController* copy : copies) EXPECT_EQ(copy->transform().localScale, ball().transform().localScale);

    ball().EnableGrowBall(false);
    EXPECT_FALSE(ball().activeBeachball);
    EXPECT_EQ(ball().transform().localScale, normal) << "no animation back down";
}

TEST_F(BallTest, PopupGrowsFromNothingToTheCurrentSize) {
    ball().SetScaleZero();
    EXPECT_EQ(ball().transform().localScale, Vec3(0.0f));
    ball().RunPopupAnimation();
    EXPECT_TRUE(ball().fireGroundEffect.Get()->activeSelf());
    Steps(static_cast<int>(ball().animationLenghtGrowBall / DT) + 5);
    EXPECT_NEAR(ball().transform().localScale.x, ball().GetBallScale().x, 0.01f);
}

TEST_F(BallTest, OneShotEffectsPlayAgainEveryTimeTheyAreShown) {
    // The split flash and the grow puff stay switched on after their first show; the next
    // turn's split or pop-up must still play them again.
    struct Case {
        const char* name;
        Handle<GameObject> BallController::*effect;
        bool split;  // else the pop-up
    };
    for (Case c : {Case{"split", &BallController::multiballSplitEffect, true},
                   Case{"pop-up", &BallController::fireGroundEffect, false}}) {
        SCOPED_TRACE(c.name);
        ParticleSystem* effect = (ball().*c.effect).Get()->GetComponent<ParticleSystem>();
        ASSERT_NE(effect, nullptr);
        for (int turn = 0; turn < 2; ++turn) {
            SCOPED_TRACE(turn);
            if (c.split) {
                ball().ResetBall();
                ball().EnableMultiball(true, true);
                Kick(0.0f, 0.3f, 0.0f);
                Steps(5);
                ASSERT_TRUE(ball().AddControlTap(Vec2(0.0f)));
            } else {
                ball().RunPopupAnimation();
            }
            Steps(1);
            EXPECT_TRUE((ball().*c.effect).Get()->activeSelf());
            EXPECT_GT(effect->particleCount(), 0) << "shown but not playing";
            Steps(120);  // long over
            EXPECT_FALSE(effect->IsAlive()) << "a one-shot, not a loop";
        }
    }
}

TEST_F(BallTest, SwitchedBackOnTheBallSpinsFastAgain) {
    body().SetMaxAngularVelocity(1.0f);
    ball().SetEnabled(false);
    EXPECT_FALSE(ball().gameObject().activeSelf());
    ball().SetEnabled(true);
    EXPECT_TRUE(ball().gameObject().activeSelf());
    EXPECT_EQ(body().maxAngularVelocity(), BallController::MAX_ANGULAR_SPEED);
}

}  // namespace
}  // namespace velmora
