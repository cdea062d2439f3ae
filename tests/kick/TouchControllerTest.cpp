// Swipe measuring on a 1080 x 1920 phone screen, and the touch paths that feed it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LineRenderer.h"
#include "engine/TrailRenderer.h"
#include "game/kick/SwipeRendererLine.h"
#include "game/kick/SwipeRendererTrail.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/kick/ISwipeRenderer.h"
#include "game/kick/TouchController.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"

namespace velmora {
namespace {

constexpr Vec2 SCREEN{1080.0f, 1920.0f};

// A straight upward swipe of 864 px from (540, 300), sampled every 10% of the way,
// optionally bowed sideways by `bow` px at its middle (a parabola through the samples).
std::vector<Vec2> Path(float bow, float length = 864.0f, Vec2 start = {540.0f, 300.0f}) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10.0f;
        float side = bow * 4.0f * t * (1.0f - t);
        pts.push_back(start + Vec2(side, length * t));
    }
    return pts;
}

struct Measure {
    Engine engine;
    TouchController* tc;
    Measure() {
        engine.input().SetScreenSize(SCREEN);
        tc = engine.scene().CreateObject("touch")->AddComponent<TouchController>();
    }
    void Load(const std::vector<Vec2>& path) {
        tc->swipeStart = path.front();
        tc->swipeEnd = path.back();
        tc->swipeSamples.assign(path.begin() + 1, path.end());
    }
};

TEST(SwipeMeasure, ExamplesOnAPhoneScreen) {
    struct Case {
        const char* what;
        float bow;
        float height, curve, directionX;
    };
    const Case cases[] = {
        {"straight up", 0.0f, 0.2f, 0.0f, 0.0f},
        // Bowed right: curls back left, and the aim point moves 67.5 px right (4.47 degrees).
        {"bowed right 67.5", 67.5f, 0.2f, 0.5f, -0.06383f},
        {"bowed left 67.5", -67.5f, 0.2f, -0.5f, 0.06383f},
        // A bow of 270 px is twice an eighth of the width: the curl stops at 1, the aim does not.
        {"bowed right 270", 270.0f, 0.2f, 1.0f, -std::atan(270.0f / 864.0f) * RAD2DEG / 70.0f},
    };
    for (const Case& c : cases) {
        Measure m;
        m.Load(Path(c.bow));
        EXPECT_NEAR(m.tc->CalculateHeight(), c.height, 1e-5f) << c.what;
        float raw = 0.0f;
        EXPECT_NEAR(m.tc->CalculateSwipeCurve(raw), c.curve, 1e-5f) << c.what;
        EXPECT_NEAR(m.tc->CalculateAngle(raw), c.directionX, 1e-4f) << c.what;
    }
}

TEST(SwipeMeasure, AimedSwipesAndDownwardSwipes) {
    Measure m;
    // 35 degrees to the left of straight up, no bow.
    float len = 800.0f;
    float a = 35.0f * DEG2RAD;
    m.tc->swipeStart = {540.0f, 300.0f};
    m.tc->swipeEnd = m.tc->swipeStart + Vec2(-std::sin(a), std::cos(a)) * len;
    EXPECT_NEAR(m.tc->CalculateAngle(0.0f), 0.5f, 1e-4f);

    m.tc->swipeStart = {540.0f, 1500.0f};
    m.tc->swipeEnd = {540.0f, 1212.0f};
    EXPECT_NEAR(m.tc->CalculateHeight(), -0.2f, 1e-5f) << "a downward swipe gives a negative height";
}

TEST(SwipeMeasure, FurthestSampleKeepsTheEarlierOnATieAndNoSamplesGiveNoCurve) {
    Measure m;
    m.tc->swipeStart = {0.0f, 0.0f};
    m.tc->swipeEnd = {0.0f, 100.0f};
    float curve = -1.0f;
    EXPECT_EQ(m.tc->GetFurthestPointFromSamples(curve), Vec2(0.0f));
    EXPECT_EQ(curve, 0.0f);
    m.tc->swipeSamples = {{5.0f, 10.0f}, {-20.0f, 50.0f}, {20.0f, 60.0f}, {3.0f, 90.0f}};
    EXPECT_EQ(m.tc->GetFurthestPointFromSamples(curve), Vec2(-20.0f, 50.0f));
    EXPECT_FLOAT_EQ(curve, 20.0f);
}

// A central object with the rules and the shot controller, and a touch controller
// listening; kicks are seen through OnStartKick.
struct TouchScene {
    Engine engine;
    ShootoutController* shot = nullptr;
    TouchController* tc = nullptr;
    std::vector<std::pair<float, float>> kicks;
    Subscription sub;

    struct Renderer : public Behaviour<Renderer>, public ISwipeRenderer {
        int starts = 0, ends = 0;
        void StartSwipe() override { ++starts; }
        void EndSwipe() override { ++ends; }
    };
    Renderer* renderer = nullptr;

    TouchScene() {
        engine.input().SetScreenSize(SCREEN);
        Scene& s = engine.scene();
        {
            Scene::BuildScope scope(s);
            GameObject* central = s.CreateObject("GameEngine");
            central->AddComponent<GameEngineScript>();
            shot = central->AddComponent<ShootoutController>();
            GameObject* touch = s.CreateObject("Touch");
            tc = touch->AddComponent<TouchController>();
            renderer = touch->AddComponent<Renderer>();
        }
        engine.RunFrames(1);
        shot->SetTouchState(TouchState::DetectSwipes);
        sub = ShootoutController::OnStartKick.Subscribe([this](float dx, float h) { kicks.push_back({dx, h}); });
    }
    void Swipe(const std::vector<Vec2>& path, int finger = 0) {
        engine.input().FeedTouchDown(finger, path.front());
        engine.RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            engine.input().FeedTouchMove(finger, path[i]);
            engine.RunFrames(1);
        }
        engine.input().FeedTouchUp(finger, path.back());
        engine.RunFrames(1);
    }
};

TEST(TouchSwipes, AFingerPathKicksWithTheMeasuredValues) {
    TouchScene t;
    t.Swipe(Path(67.5f));
    ASSERT_EQ(t.kicks.size(), 1u);
    EXPECT_NEAR(t.kicks[0].first, -0.06383f, 1e-3f);
    EXPECT_NEAR(t.kicks[0].second, 0.2f * 1.2f, 1e-3f) << "the shot controller scales the height";
    EXPECT_EQ(t.renderer->starts, 1);
    EXPECT_EQ(t.renderer->ends, 1);
    EXPECT_TRUE(t.tc->swipeSamples.empty());
}

TEST(TouchSwipes, ThirtyPixelsOrLessKickNothingAndLeaveNoSamplesBehind) {
    TouchScene t;
    // 30 px with a wild sideways wiggle in between: no kick.
    t.Swipe({{540, 300}, {900, 310}, {540, 330}});
    EXPECT_TRUE(t.kicks.empty());
    EXPECT_TRUE(t.tc->swipeSamples.empty());
    // The next, straight swipe is not bent by the wiggle.
    t.Swipe(Path(0.0f));
    ASSERT_EQ(t.kicks.size(), 1u);
    EXPECT_NEAR(t.kicks[0].first, 0.0f, 1e-5f);
}

TEST(TouchSwipes, NoSwipeWhilePausedDisabledOrOutOfSwipeMode) {
    {
        TouchScene t;
        t.engine.time().timeScale = 0.0f;
        t.Swipe(Path(0.0f));
        EXPECT_TRUE(t.kicks.empty()) << "paused";
    }
    {
        TouchScene t;
        TouchController::touchEnabled = false;
        t.Swipe(Path(0.0f));
        TouchController::touchEnabled = true;
        EXPECT_TRUE(t.kicks.empty()) << "touch switched off";
    }
    {
        // The state leaves swipe mode mid-swipe: the swipe is dropped.
        TouchScene t;
        std::vector<Vec2> p = Path(0.0f);
        t.engine.input().FeedTouchDown(0, p[0]);
        t.engine.RunFrames(1);
        t.engine.input().FeedTouchMove(0, p[5]);
        t.engine.RunFrames(1);
        t.shot->SetTouchState(TouchState::IgnoreAllTouches);
        t.engine.RunFrames(1);
        EXPECT_FALSE(t.tc->swiping);
        EXPECT_EQ(t.renderer->ends, 1);
        t.shot->SetTouchState(TouchState::DetectSwipes);
        t.engine.input().FeedTouchUp(0, p.back());
        t.engine.RunFrames(1);
        EXPECT_TRUE(t.kicks.empty());
    }
    {
        // A bowed swipe whose finger lifts while the game is paused never ends; the
        // next swipe starts afresh and is not bent by the old one's samples.
        TouchScene t;
        std::vector<Vec2> bowed = Path(300.0f);
        t.engine.input().FeedTouchDown(0, bowed[0]);
        t.engine.RunFrames(1);
        for (int i = 1; i <= 5; ++i) {
            t.engine.input().FeedTouchMove(0, bowed[static_cast<size_t>(i)]);
            t.engine.RunFrames(1);
        }
        t.engine.time().timeScale = 0.0f;
        t.engine.input().FeedTouchUp(0, bowed[5]);
        t.engine.RunFrames(1);
        t.engine.time().timeScale = 1.0f;
        t.Swipe(Path(0.0f));
        ASSERT_EQ(t.kicks.size(), 1u);
        EXPECT_NEAR(t.kicks[0].first, 0.0f, 1e-5f) << "straight up, as the finger went";
    }
}

TEST(TouchSwipes, AFingerThatLandsOnAButtonNeverSwipesAndHidesTheFramesOtherTouches) {
    TouchScene t;
    // A pause button in the top-right corner of the screen.
    Scene& s = t.engine.scene();
    auto* canvas = s.CreateObject("Canvas")->AddComponent<Canvas>();
    GameObject* pause = s.CreateObject("Pause", &canvas->transform());
    pause->AddComponent<RectTransform>()->SetAnchored({0, 0}, {900, 1700}, {180, 220}, {0, 0});
    pause->AddComponent<Image>();
    pause->AddComponent<Button>();
    t.engine.RunFrames(1);

    std::vector<Vec2> onButton = Path(0.0f, 200.0f, {950.0f, 1710.0f});
    std::vector<Vec2> elsewhere = Path(0.0f);
    // Finger 0 lands on the button, finger 1 on the pitch in the same frame.
    t.engine.input().FeedTouchDown(0, onButton.front());
    t.engine.input().FeedTouchDown(1, elsewhere.front());
    t.engine.RunFrames(1);
    EXPECT_FALSE(t.tc->swiping);
    t.engine.input().FeedTouchUp(0, onButton.back());
    t.engine.input().FeedTouchUp(1, elsewhere.back());
    t.engine.RunFrames(1);
    EXPECT_TRUE(t.kicks.empty());

    t.Swipe(onButton);
    EXPECT_TRUE(t.kicks.empty()) << "a swipe from the button";
    t.Swipe(elsewhere);
    EXPECT_EQ(t.kicks.size(), 1u) << "a swipe on the pitch still kicks";
}

TEST(TouchTaps, TapsCountOnTouchDownAndOnlyWhenTapsAreWanted) {
    TouchScene t;
    int taps = 0;
    t.shot->SetTouchState(TouchState::DetectTouches);
    // Taps start the next turn, which switches the controller back to swipes.
    t.engine.input().FeedTouchDown(0, {500, 500});
    t.engine.RunFrames(1);
    EXPECT_EQ(t.shot->GetTouchState(), TouchState::DetectSwipes);
    EXPECT_TRUE(t.shot->routineStartCancelled);
    t.engine.input().FeedTouchUp(0, {500, 500});
    t.engine.RunFrames(1);

    t.shot->SetTouchState(TouchState::IgnoreAllTouches);
    Subscription s = ShootoutController::OnStartTurn.Subscribe([&] { ++taps; });
    t.engine.input().FeedTouchDown(0, {500, 500});
    t.engine.RunFrames(1);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(t.shot->GetTouchState(), TouchState::IgnoreAllTouches);
}

// Inside the development editor the mouse swipes: held frames sample the pointer, the
// release ends the swipe at the last held position, and a tap is the button's release.
TEST(MouseInput, TheEditorsMouseSwipesAndTapsOnRelease) {
    struct EditorMode {
        EditorMode() { TouchController::editorMode = true; }
        ~EditorMode() { TouchController::editorMode = false; }
    } editor;
    TouchScene t;
    Input& in = t.engine.input();
    auto drag = [&](const std::vector<Vec2>& path, Vec2 releaseAt) {
        in.FeedMousePosition(path.front());
        in.FeedMouseButton(0, true);
        t.engine.RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            in.FeedMousePosition(path[i]);
            t.engine.RunFrames(1);
        }
        // The pointer may move on in the frame of the release; the swipe ends where it was held.
        in.FeedMousePosition(releaseAt);
        in.FeedMouseButton(0, false);
        t.engine.RunFrames(1);
    };

    drag({{540, 300}, {900, 310}, {560, 320}}, Vec2(540.0f, 900.0f));
    EXPECT_TRUE(t.kicks.empty()) << "held over 30 px or less: no kick, whatever the release";
    EXPECT_TRUE(t.tc->swipeSamples.empty());

    drag(Path(67.5f), Vec2(100.0f, 100.0f));
    ASSERT_EQ(t.kicks.size(), 1u);
    EXPECT_NEAR(t.kicks[0].first, -0.06383f, 1e-3f) << "measured as the finger's swipe, unbent by the short one";
    EXPECT_NEAR(t.kicks[0].second, 0.2f * 1.2f, 1e-3f);
    EXPECT_FALSE(t.tc->swiping);
    EXPECT_TRUE(t.tc->swipeSamples.empty());

    int turnStarts = 0;
    Subscription s = ShootoutController::OnStartTurn.Subscribe([&] { ++turnStarts; });
    t.shot->SetTouchState(TouchState::DetectTouches);
    in.FeedMousePosition({500, 500});
    in.FeedMouseButton(0, true);
    t.engine.RunFrames(1);
    EXPECT_EQ(turnStarts, 0) << "pressing is no tap in the editor";
    in.FeedMouseButton(0, false);
    t.engine.RunFrames(1);
    EXPECT_EQ(turnStarts, 1) << "releasing is";
    EXPECT_EQ(t.shot->GetTouchState(), TouchState::DetectSwipes);
}

TEST(SwipeRenderers, TheLineFollowsTheFingerSmoothlyAndFadesAwayAfterIt) {
    Engine engine;
    engine.input().SetScreenSize(SCREEN);
    GameObject* cam = engine.scene().CreateObject("Cam");
    cam->transform().localPosition = Vec3(0.0f, 1.0f, 5.0f);
    cam->AddComponent<Camera>();
    auto* line = cam->AddComponent<LineRenderer>();
    auto* r = cam->AddComponent<SwipeRendererLine>();
    engine.RunFrames(1);

    engine.input().FeedTouchDown(0, {540.0f, 960.0f});
    engine.RunFrames(1);
    r->StartSwipe();
    EXPECT_TRUE(r->sampling);
    ASSERT_EQ(line->positionCount(), 1);
    // The screen's centre, straight ahead of the camera at the ribbon's depth.
    Vec3 p = line->GetPosition(0);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    EXPECT_NEAR(p.z, 5.0f + SwipeRendererLine::DEPTH, 1e-4f);

    // A fast flick upwards, 120 pixels a frame: the ribbon is resampled into even short
    // steps, ends at the finger, and is thin at its tail and wide at the finger.
    for (int i = 1; i <= 4; ++i) {
        engine.input().FeedTouchMove(0, {540.0f + 10.0f * i, 960.0f + 120.0f * i});
        engine.RunFrames(1);
    }
    ASSERT_GT(line->positionCount(), 40) << "a frame's jump is drawn as one straight piece";
    float longest = 0.0f;
    for (int i = 1; i < line->positionCount(); ++i)
        longest = std::max(longest, glm::distance(line->GetPosition(i), line->GetPosition(i - 1)));
    const float total = glm::distance(line->GetPosition(0), line->GetPosition(line->positionCount() - 1));
    EXPECT_LT(longest, total / 30.0f);
    const Vec3 finger = ScreenToWorldAtDepth(*cam->GetComponent<Camera>(), {580.0f, 1440.0f}, SCREEN,
                                             SwipeRendererLine::DEPTH);
    EXPECT_LT(glm::distance(line->GetPosition(line->positionCount() - 1), finger), 1e-3f);
    EXPECT_EQ(line->startWidth, 0.0f);
    EXPECT_GT(line->endWidth, 0.0f);
    EXPECT_LT(line->startColor.a, line->endColor.a);

    // Let go: the ribbon fades out and is gone within its life, not at once.
    r->EndSwipe();
    EXPECT_FALSE(r->sampling);
    EXPECT_GT(line->positionCount(), 0) << "the ribbon vanished the moment the finger lifted";
    const float before = line->endColor.a;
    engine.RunFrames(6);
    EXPECT_LT(line->endColor.a, before) << "the ribbon does not fade";
    engine.RunFrames(static_cast<int>(SwipeRendererLine::TRAIL_SECONDS * 60.0f) + 2);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_TRUE(r->samples.empty());
}

TEST(SwipeRenderers, TheTrailsFingerFollowsThePointerAndRestartsCleanly) {
    Engine engine;
    engine.input().SetScreenSize(SCREEN);
    GameObject* cam = engine.scene().CreateObject("Cam");
    cam->AddComponent<Camera>();
    GameObject* finger = engine.scene().CreateObject("Finger");
    finger->AddComponent<TrailRenderer>();
    SwipeRendererTrail* r = nullptr;
    {
        Scene::BuildScope scope(engine.scene());
        r = cam->AddComponent<SwipeRendererTrail>();
        r->fingerObject = finger;
    }
    engine.input().FeedTouchDown(0, {540.0f, 960.0f});
    engine.RunFrames(1);
    r->StartSwipe();
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_NEAR(finger->transform().position().z, 1.0f, 1e-4f);
    engine.input().FeedTouchMove(0, {1080.0f, 960.0f});
    engine.RunFrames(1);
    EXPECT_GT(std::abs(finger->transform().position().x), 0.1f) << "the finger moved sideways";
    r->EndSwipe();
    EXPECT_FALSE(r->sampling);
}

}  // namespace
}  // namespace velmora
