// Goal segments: one per kick, corners worth more, and how a scored segment comes back.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/TextMesh.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/MeshRenderer.h"
#include "game/match/GoalDetector.h"
#include "game/pitch/PointEffect.h"
#include "game/pitch/SegmentController.h"
#include "game/pitch/SegmentsManager.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

using test::PitchScene;

// A scene with the row of segments, a ball and a turn already under way. The ball is made away
// from the row, and Touch hands its collider straight to a segment's trigger handler, so scoring
// is checked without flight or physics.
struct SegmentScene : PitchScene {
    SegmentsManager* row = nullptr;
    GameObject* ball = nullptr;
    explicit SegmentScene(bool delay) {
        row = Make(PitchTemplates::SEGMENTS)->GetComponent<SegmentsManager>();
        // Set before StartTurn, so the first turn already begins with the wanted delay.
        row->delay = delay;
        ball = Ball(Vec3(0.0f, 20.0f, 20.0f), Vec3(0.0f), false);
        StartTurn();
        Frame();
    }
    // The name must match a child of the row, as the result of Find is used without a check.
    SegmentController* Get(const char* name) {
        return row->transform().Find(name)->gameObject().GetComponent<SegmentController>();
    }
    void Touch(SegmentController* s) { s->OnTriggerEnter(*ball->GetComponent<Collider>()); }
};

TEST(Segments, TheRowCoversTheGoalMouthWithCornersWorthMost) {
    SegmentScene s(false);
    float area = 0.0f;
    for (SegmentController* seg : s.scene().FindObjectsOfType<SegmentController>()) {
        auto* box = dynamic_cast<BoxCollider*>(seg->mcollider.Get());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        // Each box is 0.02 smaller than its cell in width and height, so that gap is put back
        // before adding up. The cells then total 7.32 * 2.44, about 17.86, the area of a full-size
        // goal mouth.
        area += (box->size().x + 0.02f) * (box->size().y + 0.02f);
    }
    EXPECT_NEAR(area, 7.32f * 2.44f, 1e-3f);
    EXPECT_EQ(s.Get("TopLeft")->segmentFactor, 3);
    EXPECT_EQ(s.Get("BottomRight")->segmentFactor, 2);
    EXPECT_EQ(s.Get("TopMiddle")->segmentFactor, 1);
}

TEST(Segments, OneKickScoresOneSegmentOnly) {
    SegmentScene s(false);
    s.Touch(s.Get("TopLeft"));
    // The corner's factor 3 times a base of 4 gives 12. The labels checked below follow the same
    // rule: 1 * 4 for the top middle, 2 * 4 for the bottom right.
    EXPECT_EQ(s.player().score, 12);
    // Neither another segment nor the same one again may pay in this turn; a payment from the top
    // middle would make the score 16.
    s.Touch(s.Get("TopMiddle"));
    s.Touch(s.Get("TopLeft"));
    EXPECT_EQ(s.player().score, 12);
    for (const Handle<Collider>& c : s.row->segmentColliders) EXPECT_FALSE(c->enabled());
    // The scored one is hidden with its value, the others stay in sight showing theirs.
    EXPECT_FALSE(s.Get("TopLeft")->isShown());
    EXPECT_FALSE(s.Get("TopLeft")->valueLabel->enabled());
    EXPECT_TRUE(s.Get("TopMiddle")->isShown());
    EXPECT_EQ(s.Get("TopMiddle")->valueLabel->text, "4");
    EXPECT_EQ(s.Get("BottomRight")->valueLabel->text, "8");
    PointEffect* fx = s.scene().FindObjectOfType<PointEffect>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->text(), "+12");
}

TEST(Segments, OnlyTheBallScores) {
    SegmentScene s(false);
    GameObject* other = s.scene().CreateObject("Keeper");
    auto* c = other->AddComponent<BoxCollider>();
    // A collider that is not the ball's must neither pay nor use up the segment, which stays armed
    // for the real ball.
    s.Get("TopLeft")->OnTriggerEnter(*c);
    EXPECT_EQ(s.player().score, 0);
    EXPECT_TRUE(s.Get("TopLeft")->isArmed());
}

TEST(Segments, AScoredSegmentComesBackAtTheNextTurnOrOneLaterWithDelay) {
    struct Row {
        bool delay;
        bool backAfterOneTurn;
    } rows[] = {{false, true}, {true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.delay);
        SegmentScene s(r.delay);
        SegmentController* scored = s.Get("BottomLeft");
        SegmentController* other = s.Get("BottomMiddle");
        s.Touch(scored);
        s.NextTurn();
        EXPECT_EQ(scored->isArmed(), r.backAfterOneTurn);
        EXPECT_EQ(scored->isShown(), r.backAfterOneTurn);
        // Segments only switched off by the other's hit are simply back, with no fade.
        EXPECT_TRUE(other->isArmed());
        EXPECT_TRUE(other->isShown());
        EXPECT_FALSE(other->animator->IsInState("segmentfadein"));
        // With delay the segment sits out one whole turn, so a second turn start is needed before
        // the checks both rows share.
        if (!r.backAfterOneTurn) {
            s.Run(1.0f);
            s.NextTurn();
        }
        EXPECT_TRUE(scored->isArmed());
        EXPECT_TRUE(scored->isShown());
        EXPECT_TRUE(scored->animator->IsInState("segmentfadein"));
    }
}

TEST(Segments, TheGoalItselfNoLongerScoresWhereSegmentsCoverIt) {
    PitchScene s;
    // The detector is created before the row, so it is already there to be switched off when the
    // row is made.
    auto* goal = s.scene().CreateObject("GoalTrigger")->AddComponent<GoalDetector>();
    s.Make(PitchTemplates::SEGMENTS);
    EXPECT_FALSE(goal->enabled());
}

}  // namespace
}  // namespace velmora
