// The kicking view on the real level scenes: on every screen shape the whole goal mouth,
// the wall and the ball are in sight, and the kicker stands clear of the goal and the wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "game/common/LevelRequest.h"
#include "game/kick/BallController.h"
#include "game/match/CameraManager.h"
#include "game/match/PlayerController.h"
#include "game/match/PlayerScript.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/HumanWallScript.h"
#include "game/scenes/Pitch.h"

namespace velmora {
namespace {

// A screen rectangle grown round projected points.
struct Box {
    Vec2 lo{1e9f}, hi{-1e9f};
    void Add(Vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
    bool Inside(Vec2 screen) const { return lo.x >= 0.0f && lo.y >= 0.0f && hi.x <= screen.x && hi.y <= screen.y; }
};

// Every vertex of every mesh under `root`, as the camera puts it on the screen.
Box ScreenBox(const Camera& cam, const GameObject& root, Vec2 screen) {
    Box b;
    for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>())
        for (const Vec3& v : r->mesh->vertices)
            b.Add(Vec2(cam.WorldToScreenPoint(r->transform().TransformPoint(v), screen)));
    return b;
}

TEST(KickView, TheGoalTheWallAndTheBallShowAndTheKickerHidesNoneOfThem) {
    // An empty pitch from the side, a wall in the centre, a wall and a keeper.
    for (int level : {3, 5, 11}) {
        Engine engine;
        ASSERT_TRUE(engine.LoadSceneNow("LevelWorld1", LevelRequest{Level(0, level)}));
        ScriptedMatch match(engine);
        ASSERT_TRUE(match.Begin());
        match.PressPlay();
        auto* shot = engine.scene().FindObjectOfType<ShootoutController>();
        ASSERT_TRUE(engine.RunUntil([&] { return shot->GetTouchState() == TouchState::DetectSwipes; }, 3.0f));
        const Camera& cam = *engine.scene().FindObjectOfType<CameraManager>()->cameraMain;
        const GameObject& kicker = PlayerController::instance()->currentPlayer()->gameObject();
        const Vec3 ball = PlayerController::instance()->GetBall()->transform().position();

        for (Vec2 screen : {Vec2(540, 960), Vec2(1080, 1920), Vec2(960, 540)}) {
            SCOPED_TRACE(testing::Message() << "level 1-" << level + 1 << " on " << screen.x << " x " << screen.y);
            Box goal;
            const float half = PitchSize::GOAL_WIDTH * 0.5f + PitchSize::POST_RADIUS;
            for (float x : {-half, half})
                for (float y : {0.0f, PitchSize::GOAL_HEIGHT}) goal.Add(Vec2(cam.WorldToScreenPoint(Vec3(x, y, 0), screen)));
            EXPECT_TRUE(goal.Inside(screen)) << "part of the goal mouth is off the screen";
            EXPECT_GT(goal.hi.x - goal.lo.x, screen.x * 0.2f) << "the goal is too small to aim at";

            Box ballBox;
            ballBox.Add(Vec2(cam.WorldToScreenPoint(ball, screen)));
            EXPECT_TRUE(ballBox.Inside(screen)) << "the ball is off the screen";

            const Box body = ScreenBox(cam, kicker, screen);
            EXPECT_FALSE(body.Overlaps(goal)) << "the kicker stands in front of the goal mouth";
            for (HumanWallScript* d : engine.scene().FindObjectsOfType<HumanWallScript>()) {
                const Box defender = ScreenBox(cam, d->gameObject(), screen);
                EXPECT_TRUE(defender.Inside(screen)) << "a defender is off the screen";
                EXPECT_FALSE(body.Overlaps(defender)) << "the kicker hides a defender";
            }
        }
    }
}

}  // namespace
}  // namespace velmora
