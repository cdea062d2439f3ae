// Ducks: the courier duck's turn, its drop and the boxes; duck targets and their misses.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/ParticleSystem.h"
#include "game/common/BoostType.h"
#include "game/online/SomeMediator.h"
#include "game/pitch/Collectible.h"
#include "game/pitch/CollectibleGift.h"
#include "game/pitch/DuckController.h"
#include "game/pitch/DuckMove.h"
#include "game/pitch/DuckTarget.h"
#include "game/pitch/PointEffect.h"
#include "game/progression/GameData.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

using test::FixedRandom;
using test::PitchScene;

// Most hits here are contacts made by hand and passed to OnCollisionEnter, so no ball has to be
// aimed at a moving duck. The courier duck is tested first through its two static choices, when to
// come and what to drop, and then in a DuckScene that plays whole turns. Gift boxes fall and land
// through the physics. Duck targets get a scene with a camera, because leaving its view before the
// kick is what counts as a miss.
Collision ContactWith(GameObject* other) {
    Collision c;
    c.gameObject = other;
    c.collider = other->GetComponent<Collider>();
    return c;
}

TEST(CourierDuck, WhenItComes) {
    struct Row {
        const char* name;
        bool introduced, allLocked;
        int draw;  // every integer draw
        int appearTurn;
        bool intro;
    } rows[] = {
        {"not introduced, nothing to win yet", false, true, 50, -1, false},
        {"not introduced, a boost is open", false, false, 50, 1, true},
        // With 10 balls the turn is drawn from 1 up to 9; the fixed draw is clamped into it.
        {"introduced, lucky draw", true, false, 39, 9, false},
        {"introduced, unlucky draw", true, false, 38, -1, false},
        {"introduced, the lowest turn", true, true, 1, -1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FixedRandom rnd;
        // One value answers both the luck and the turn: 39 is just lucky enough and then becomes
        // turn 9, while 38 falls short and gives -1, no duck.
        rnd.value = r.draw;
        ScopedRandom scope(rnd);
        const DuckController::Appearance a = DuckController::ChooseAppearance(r.introduced, r.allLocked, 10);
        EXPECT_EQ(a.appearTurn, r.appearTurn);
        EXPECT_EQ(a.intro, r.intro);
    }
}

TEST(CourierDuck, WhatItDrops) {
    struct Row {
        bool network, intro;
        int draw;
        const char* box;
    } rows[] = {
        {false, false, 100, PitchTemplates::MYSTERY_BOX},
        {true, false, 51, PitchTemplates::GIFT_BOX},
        {true, false, 50, PitchTemplates::MYSTERY_BOX},
        {true, true, 100, PitchTemplates::MYSTERY_BOX},
    };
    for (const Row& r : rows) {
        FixedRandom rnd;
        // The gift box needs a network, a duck that is not the introductory one and a draw above
        // 50; the rows break one of these at a time.
        rnd.value = r.draw;
        ScopedRandom scope(rnd);
        EXPECT_STREQ(DuckController::ChooseDrop(r.network, r.intro), r.box) << r.network << r.intro << r.draw;
    }
}

// A six-ball match with the ground, the courier duck and a ball, stopped after the first frame of
// turn 0. The tests then call NextTurn to reach turn 1, where the introductory duck comes.
struct DuckScene : PitchScene {
    DuckController* duck = nullptr;
    GameObject* ball = nullptr;
    explicit DuckScene(bool unlockABoost) : PitchScene(Config()) {
        // The boost is opened after the base has put its fresh prefs store in place and before the
        // duck is built, so the duck finds it when it chooses its turn.
        if (unlockABoost) GameData::SetBoost(BoostType::KBoostPowerShot, 1);
        Ground();
        duck = BuildPitchObjects(scene()).duckDropoff->GetComponent<DuckController>();
        // The ball hangs still, high up and without gravity, so it touches nothing by itself; it
        // only serves as the other side of handmade contacts.
        ball = Ball(Vec3(0.0f, 30.0f, 30.0f), Vec3(0.0f), false);
        StartTurn();
        Frame();
    }
    static LevelConfig Config() {
        LevelConfig c;
        c.balls = 6;
        return c;
    }
    bool flying() const { return duck->duckSprite->activeInHierarchy(); }
};

TEST(CourierDuck, TheIntroductoryDuckComesAtTheSecondBallOnceABoostIsOpen) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        // A new scene for each pass brings a new prefs store, so the introduced flag of one pass
        // can't reach the other.
        DuckScene s(unlocked);
        EXPECT_FALSE(s.flying());
        // This starts turn 1, the second ball. The turn events run inside the call, so the duck
        // can be checked without another frame.
        s.NextTurn();
        EXPECT_EQ(s.flying(), unlocked);
        EXPECT_EQ(GameData::GetIsDuckDropIntroduced(), unlocked);
        EXPECT_EQ(s.duck->mycollider->enabled(), unlocked);
    }
}

TEST(CourierDuck, AHitDuckDropsAMysteryBoxWhoseCoinsReachTheMatchOnLanding) {
    DuckScene s(true);
    s.NextTurn();
    ASSERT_TRUE(s.flying());
    s.Run(0.5f);
    // Kept from before the hit, because the hit adds to the delay instead of setting it.
    const float waitBefore = s.shot->additionalWaitEndTurnDelay;
    s.duck->OnCollisionEnter(ContactWith(s.ball));
    EXPECT_TRUE(s.duck->duckHit);
    EXPECT_FALSE(s.duck->mycollider->enabled());
    EXPECT_TRUE(s.duck->hitParticles->isPlaying());
    EXPECT_FLOAT_EQ(s.shot->additionalWaitEndTurnDelay, waitBefore + 1.0f);
    EXPECT_EQ(s.player().score, 8);
    Collectible* box = s.scene().FindObjectOfType<Collectible>();
    ASSERT_NE(box, nullptr);  // the introductory duck always drops the mystery box
    EXPECT_EQ(s.scene().FindObjectOfType<CollectibleGift>(), nullptr);
    // The box was made during the hit, so it gets its first frame before its reward is read.
    // Amounts run from 20 to 80.
    s.Frame();
    const int amount = box->rewardAmount;
    EXPECT_GE(amount, 20);
    EXPECT_LT(amount, 81);

    // The ball catching the box in the air pays nothing; the ground does.
    box->OnCollisionEnter(ContactWith(s.ball));
    EXPECT_EQ(s.player().coins, 0);
    // Time for the box to fall onto the ground that DuckScene laid; without that ground it would
    // never pay.
    s.Run(1.5f);
    EXPECT_EQ(s.player().coins, amount);
    EXPECT_EQ(s.scene().FindObjectOfType<Collectible>(), nullptr);
    // Its reward shows above the grass it landed on.
    const std::string reward = "+" + std::to_string(amount);
    // Stays null unless an effect shows exactly this reward, which keeps the "+8" of the hit from
    // being taken for it.
    const PointEffect* shown = nullptr;
    for (PointEffect* fx : s.scene().FindObjectsOfType<PointEffect>())
        if (fx->text() == reward) shown = fx;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->showsCoin());
    EXPECT_GT(shown->transform().position().y, 0.3f);
    s.Run(1.5f);

    // Hit once per level: from the next turn start it is gone for good.
    s.NextTurn();
    EXPECT_FALSE(s.flying());
    for (int i = 0; i < 4; ++i) s.NextTurn();
    EXPECT_FALSE(s.flying());
}

TEST(CourierDuck, TheFreezeBoostStopsItInTheAir) {
    DuckScene s(true);
    s.NextTurn();
    s.Run(0.3f);
    // The event is sent directly, without the boost engine's turn count, and the duck must be
    // frozen before the next frame.
    BoostEngine::OnUseBoost.Invoke(BoostType::KBoostFreeze);
    EXPECT_TRUE(s.duck->frozen);
    const Vec3 at = s.duck->transform().position();
    s.Run(1.0f);
    // Compared exactly, so even a slight drift during the frozen second fails.
    EXPECT_EQ(s.duck->transform().position(), at);
    EXPECT_NE(s.scene().Find(PitchTemplates::FREEZE_ELECTRIC), nullptr);
    // A hit thaws it as it falls.
    s.duck->OnCollisionEnter(ContactWith(s.ball));
    EXPECT_FALSE(s.duck->frozen);
}

TEST(CourierDuck, ItLeavesAfterItsRoundsAtTheEdges) {
    DuckScene s(true);
    s.NextTurn();
    DuckMove* move = s.duck->duckMove.Get();
    // Waits for one turn at the edges fewer than rounds; the frame after it lets the controller
    // see the count and switch the turning off. The duck then needs time to fly out.
    ASSERT_TRUE(s.engine.RunUntil([&] { return move->rotationCountX >= s.duck->rounds - 1; }, 30.0f));
    s.Frame();
    EXPECT_FALSE(move->enableRotation);
    s.Run(10.5f);
    EXPECT_FALSE(s.flying());
}

TEST(CourierDuck, NoDuckInAMultiplayerMatch) {
    PitchScene s;
    // The rules must be set to two players before the duck's first frame, when it puts itself
    // away.
    s.rules->SetupPlayers(true);
    GameObject* duck = BuildPitchObjects(s.scene()).duckDropoff;
    s.Frame();
    EXPECT_FALSE(duck->activeSelf());
}

TEST(GiftBox, CountsOnLandingAndIsGoneAtTheTurnsEnd) {
    PitchScene s;
    s.Ground();
    s.StartTurn();
    GameObject* box = s.Make(PitchTemplates::GIFT_BOX, Vec3(0.0f, 3.0f, 8.5f));
    Handle<GameObject> handle = box;
    s.Run(2.0f);
    EXPECT_EQ(s.player().collectedGifts, 1);
    EXPECT_TRUE(box->GetComponent<CollectibleGift>()->collected);
    // Another second on the grass must not count the same box twice, and the box stays until the
    // turn ends.
    s.Run(1.0f);
    EXPECT_EQ(s.player().collectedGifts, 1);
    EXPECT_TRUE(handle);
    s.EndTurn();
    s.Frame();
    EXPECT_FALSE(handle);
}

TEST(GiftBox, AnUncollectedBoxGoesAtTheTurnsEndToo) {
    PitchScene s;
    s.StartTurn();
    // There is no ground in this scene and the box starts 30 m up, so it can't land before the
    // turn ends.
    Handle<GameObject> handle = s.Make(PitchTemplates::GIFT_BOX, Vec3(0.0f, 30.0f, 8.5f));
    s.Run(0.5f);
    s.EndTurn();
    s.Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(s.player().collectedGifts, 0);
}

// A duck target in the kicking view, with the game started and its misses counted in outs. The
// callback holds this, so the scene must stay where it was built.
struct DuckTargetScene : PitchScene {
    DuckTarget* duck = nullptr;
    int outs = 0;
    Subscription outSub;
    explicit DuckTargetScene(const char* templatePath) {
        // The kicking view, behind the spot and looking at the goal.
        GameObject* cam = scene().CreateObject("MainCamera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = Vec3(0.0f, 1.8f, 24.0f);
        // The half turn faces the camera towards -z, where the goal is, and the 8 degrees tilt it.
        cam->transform().localRotation = Euler(8.0f, 180.0f, 0.0f);
        cam->AddComponent<Camera>();
        duck = Make(templatePath)->GetComponent<DuckTarget>();
        outSub = GameEngineScript::OnTargetOut.Subscribe([this] { ++outs; });
        StartTurn();
        Frame();
        // Sent after the first frame, so the duck is set up by the time the game starts.
        ShootoutController::OnStartGameEvent.Invoke();
    }
};

TEST(DuckTarget, AHitScoresItsPointsAndItFliesAgainNextTurn) {
    DuckTargetScene s(PitchTemplates::DUCK_TARGET);
    s.Run(0.5f);
    GameObject* ball = s.Ball(Vec3(0.0f, 30.0f, 30.0f), Vec3(0.0f), false);
    s.duck->OnCollisionEnter(ContactWith(ball));
    // A second contact in the same turn pays nothing: the score stays 8 instead of 16.
    s.duck->OnCollisionEnter(ContactWith(ball));
    EXPECT_EQ(s.player().score, 8);
    EXPECT_FALSE(s.duck->duckMove->flying);
    EXPECT_FALSE(s.duck->mycollider->enabled());
    s.NextTurn();
    EXPECT_TRUE(s.duck->duckMove->flying);
    EXPECT_TRUE(s.duck->mycollider->enabled());
    EXPECT_FALSE(s.duck->isHit());
}

TEST(DuckTarget, LeavingTheViewBeforeTheKickIsAMissAfterItNothing) {
    struct Row {
        const char* name;
        bool kickFirst;
        int outs;
    } rows[] = {{"before the kick", false, 1}, {"after the kick", true, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        DuckTargetScene s(PitchTemplates::DUCK_TARGET_CROSSING);
        if (r.kickFirst) {
            s.Run(2.0f);
            s.Kick(0.0f, 0.3f);
        }
        // The shot controller ends the turn at the first miss and the duck flies again.
        s.engine.RunUntil([&] { return s.outs > 0; }, 12.0f);
        EXPECT_EQ(s.outs, r.outs);
    }
}

TEST(DuckTarget, ADuckThatTurnsInsideItsBoxNeverLeaves) {
    DuckTargetScene s(PitchTemplates::DUCK_TARGET);
    // Longer than the 12 seconds in which the crossing duck has to leave the view, so staying in
    // is not just a matter of time.
    s.Run(20.0f);
    EXPECT_EQ(s.outs, 0);
    const Vec3 p = s.duck->transform().position();
    EXPECT_LT(std::abs(p.x), 5.5f);
}

}  // namespace
}  // namespace velmora
