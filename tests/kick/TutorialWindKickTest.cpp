// The first match's wind practice: the finger draws the kick the player copies, so it must
// lean the way that beats the practice's wind, or a player who follows it misses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/scenes/KickSimulation.h"
#include "game/tutorial/TutorialPhases.h"

namespace velmora {
namespace {

// Where the finger's stroke of `state` has reached once it is drawn out.
Vec2 StrokeEnd(int state) {
    Engine engine;
    RectTransform* rect = nullptr;
    {
        Scene::BuildScope scope(engine.scene());
        GameObject* o = engine.scene().CreateObject("Finger");
        o->AddComponent<RectTransform>();
        auto* pointer = o->AddComponent<TutorialLoadPointer>();
        GameObject* hand = engine.scene().CreateObject("Hand", &o->transform());
        rect = hand->AddComponent<RectTransform>();
        pointer->imagePointer = hand->AddComponent<Image>();
        pointer->state = state;
    }
    engine.RunFrames(63, 1.0f / 60.0f);  // 1.05 s: the stroke ends at 1.05 s of its 1.6 s loop
    return rect->anchoredPosition;
}

bool Scores(float directionX) {
    KickRequest q;
    q.spot = Vec3(0.0f, 0.0f, 20.0f);  // the first match's spot
    q.directionX = directionX;
    q.wind = TutorialStartGame::STRONG_WIND;
    KickResult r = SimulateKick(q);
    return r.crossing && InsideGoal(r.crossing->p, r.ballRadius);
}

TEST(TutorialWindPractice, TheFingerLeansIntoTheWindAndAKickThatWayScores) {
    const Vec2 end = StrokeEnd(4);
    ASSERT_GT(end.y, 0.0f) << "the stroke goes up the screen";
    ASSERT_NE(end.x, 0.0f) << "the wind stroke leans";
    // A stroke leaning left on the screen aims left, which is a positive direction.
    const float lean = end.x < 0.0f ? 1.0f : -1.0f;
    EXPECT_TRUE(Scores(0.1f * lean)) << "following the finger beats the wind";
    EXPECT_FALSE(Scores(-0.1f * lean)) << "the other way the wind carries it wide";
    EXPECT_FALSE(Scores(0.0f)) << "straight, the practice's wind is strong enough to miss";
}

}  // namespace
}  // namespace velmora
