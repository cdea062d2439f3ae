// TouchController: turns the finger (or the editor's mouse) into the turn's two inputs:
// a swipe, measured into (directionX, height, curve), and a tap. Only the swipe's
// geometry shapes the kick: its rise gives the height, its bow the curl, its overall
// angle (corrected by the bow) the direction. Speed and duration play no part.
// The shot controller above says which input counts (touchState) and listens to
// OnSwipe, OnSwipeMove and OnTap.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Signal.h"

namespace velmora {

class ISwipeRenderer;

enum class TouchState {
    IgnoreAllTouches = 0,  // no input
    DetectSwipes = 1,      // a swipe kicks
    DetectTouches = 2,     // a tap skips the wait for the next turn, or acts on the ball in flight
};

class TouchController : public Behaviour<TouchController> {
public:
    // A swipe this short (pixels, start to end) is no kick.
    static constexpr float MIN_SWIPE_PIXELS = 30.0f;
    // Degrees of swipe angle per unit of directionX.
    static constexpr float DEGREES_PER_DIRECTION = 70.0f;

    // Master switch: off during the replayed opponent's turns and parts of the tutorials.
    static inline bool touchEnabled = true;
    // Running inside the development editor: the mouse swipes instead of touches.
    static inline bool editorMode = false;

    ISwipeRenderer* swipeRenderer = nullptr;
    Vec2 swipeStart{0.0f};
    Vec2 swipeEnd{0.0f};
    bool swiping = false;
    float swipetime = 0.0f;
    std::vector<Vec2> swipeSamples;
    // Which input the turn takes now; the shot controller keeps it up to date.
    TouchState touchState = TouchState::IgnoreAllTouches;

    // A finished swipe long enough to kick: directionX, height, curve.
    Sink<float, float, float> OnSwipe() { return onSwipe_; }
    // The finger moved by this many pixels during a swipe.
    Sink<Vec2> OnSwipeMove() { return onSwipeMove_; }
    // A tap away from any interface control, in screen pixels.
    Sink<Vec2> OnTap() { return onTap_; }

    // True in a frame in which a tap happened away from any interface control.
    static bool IsTapping();
    static bool isMousePreferredInput() { return false; }
    static bool isMouse() { return editorMode; }
    static bool isTouch() { return !editorMode; }

    // Measuring; they read swipeStart, swipeEnd, swipeSamples and the screen size.
    float CalculateHeight() const;
    Vec2 GetFurthestPointFromSamples(float& curve) const;
    float CalculateSwipeCurve(float& rawcurve) const;
    float CalculateAngle(float curve) const;
    void DoSwipe();

    // The screen the measuring works on; the engine's input size unless set.
    Vec2 screenSize() const;

    TouchController();
    TouchController(const TouchController& other);
    void Start() override;
    void Update() override;

private:
    Signal<float, float, float> onSwipe_;
    Signal<Vec2> onSwipeMove_;
    Signal<Vec2> onTap_;

    void DetectTouchSwipes();
    void DetectMouseSwipes();
    void DetectTaps();
    void BeginSwipe(Vec2 at);
    void FinishSwipe();
    void DropSwipe();
    static bool OverInterfaceControl(Vec2 screenPoint, int fingerId);
};

}  // namespace velmora
