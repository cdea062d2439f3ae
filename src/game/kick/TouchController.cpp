/*
 * Turns the frame's touches, or the mouse in the editor, into swipe, swipe-move and tap signals.
 * Update picks the path from touchState. While a swipe runs, the detectors gather points into
 * swipeSamples between BeginSwipe and FinishSwipe, and a swipe that is long enough goes to
 * DoSwipe, which measures it and raises the result. Both FinishSwipe and DropSwipe stop the
 * renderer and empty the samples, so the measuring has to happen before either of them clears up.
 */
#include "game/kick/TouchController.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "game/common/TolvaneLogger.h"
#include "game/kick/ISwipeRenderer.h"

namespace velmora {

namespace {
// The z part of the 3D cross product; its size is the area of the parallelogram that a and b span.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

TouchController::TouchController() { swipeSamples.reserve(256); }

// The renderer is found again on the copy's own object before its first frame; the
// copy's listeners subscribe to it afresh.
TouchController::TouchController(const TouchController& other)
    : Behaviour<TouchController>(other),
      swipeStart(other.swipeStart),
      swipeEnd(other.swipeEnd),
      touchState(other.touchState) {
    // A swipe under way is not carried over: swiping, swipetime and the samples start from their
    // defaults in the copy.
    swipeSamples.reserve(256);
}

bool TouchController::OverInterfaceControl(Vec2, int fingerId) {
    EventSystem* es = EventSystem::current();
    // Without an event system no point counts as covered, so every press reaches the game.
    if (!es) return false;
    // A negative id stands for the mouse, which has no finger id.
    return fingerId < 0 ? es->IsPointerOverGameObject() : es->IsPointerOverGameObject(fingerId);
}

void TouchController::Start() {
    swipeRenderer = gameObject().GetComponent<ISwipeRenderer>();
    // The switch is static, so starting one controller turns touch on for all of them.
    touchEnabled = true;
}

Vec2 TouchController::screenSize() const { return engine().input().screenSize(); }

bool TouchController::IsTapping() {
    Engine* e = Engine::Current();
    if (!e) return false;
    const Input& in = e->input();
    if (editorMode) return in.GetMouseButtonUp(0) && !OverInterfaceControl(in.mousePosition(), -1);
    // A covered finger is passed over here and the rest are still looked at, unlike in DetectTaps.
    // Neither touchEnabled nor touchState is consulted.
    for (const Touch& t : in.touches())
        if (t.phase == TouchPhase::Began && !OverInterfaceControl(t.position, t.fingerId)) return true;
    return false;
}

void TouchController::Update() {
    if (!touchEnabled) return;
    const TouchState state = touchState;
    if (state != TouchState::DetectSwipes) {
        // Leaving swipe mode mid-swipe drops the swipe without a kick.
        if (swiping) DropSwipe();
        swipeSamples.clear();
        if (state == TouchState::DetectTouches) DetectTaps();
        return;
    }
    // A paused game leaves a running swipe untouched; a finger still down afterwards continues it
    // with the old start and samples.
    if (time().timeScale == 0.0f) return;
    if (editorMode) {
        DetectMouseSwipes();
    } else {
        DetectTouchSwipes();
    }
}

void TouchController::BeginSwipe(Vec2 at) {
    swiping = true;
    swipeStart = at;
    swipetime = 0.0f;
    // A swipe whose end was never seen (the finger lifted while the game was paused or
    // touch was off) must not bend this one.
    swipeSamples.clear();
    if (swipeRenderer) swipeRenderer->StartSwipe();
}

void TouchController::FinishSwipe() {
    // The straight distance counts, not the path: a long loop that ends within 30 pixels of its
    // start is no kick. DoSwipe runs while swiping is still true, so OnSwipe listeners see it set.
    if (glm::distance(swipeStart, swipeEnd) > MIN_SWIPE_PIXELS) DoSwipe();
    swiping = false;
    if (swipeRenderer) swipeRenderer->EndSwipe();
    swipeSamples.clear();
}

void TouchController::DropSwipe() {
    swiping = false;
    if (swipeRenderer) swipeRenderer->EndSwipe();
    swipeSamples.clear();
}

void TouchController::DetectTouchSwipes() {
    const Input& in = engine().input();
    float dt = time().deltaTime();
    for (const Touch& t : in.touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                // A finger on a button (pause, boosts) never kicks, and the frame's
                // other touches are not looked at.
                if (OverInterfaceControl(t.position, t.fingerId)) return;
                BeginSwipe(t.position);
                break;
            case TouchPhase::Moved:
                if (!swiping) break;
                // The touch-down point is not stored as a sample, so the first move has nothing to
                // be compared with and raises no signal.
                if (!swipeSamples.empty()) onSwipeMove_.Raise(t.position - swipeSamples.back());
                swipetime += dt;
                swipeSamples.push_back(t.position);
                break;
            case TouchPhase::Ended:
                if (!swiping) break;
                // The end point needs no sample: it lies on the start-to-end line, so its distance
                // from that line is zero and it could not be the furthest.
                swipeEnd = t.position;
                swipetime += dt;
                FinishSwipe();
                break;
            case TouchPhase::Stationary:
            case TouchPhase::Canceled:
                break;
        }
    }
}

void TouchController::DetectMouseSwipes() {
    const Input& in = engine().input();
    Vec2 pointer = in.mousePosition();
    if (in.GetMouseButton(0)) {
        if (!swiping) {
            if (OverInterfaceControl(pointer, -1)) return;
            BeginSwipe(pointer);
        } else if (!swipeSamples.empty()) {
            onSwipeMove_.Raise(pointer - swipeSamples.back());
        }
        // Kept up to date on every held frame, because the release branch reads no position and
        // uses the last one stored here.
        swipeEnd = pointer;
        swipetime += time().deltaTime();
        swipeSamples.push_back(pointer);
    } else if (swiping && in.GetMouseButtonUp(0)) {
        FinishSwipe();
        TolvaneLogger::Log("Swiping - end");
    }
}

void TouchController::DetectTaps() {
    const Input& in = engine().input();
    if (editorMode) {
        // In the editor a tap is the button's release, on a device the finger's touch-down.
        if (in.GetMouseButtonUp(0) && !OverInterfaceControl(in.mousePosition(), -1)) onTap_.Raise(in.mousePosition());
        return;
    }
    for (const Touch& t : in.touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // One finger on a control ends the scan for this frame; taps raised earlier in the loop
        // stand.
        if (OverInterfaceControl(t.position, t.fingerId)) return;
        onTap_.Raise(t.position);
    }
}

void TouchController::DoSwipe() {
    float height = CalculateHeight();
    float rawcurve = 0.0f;
    // This must come before CalculateAngle: it fills rawcurve, which the angle needs.
    float curve = CalculateSwipeCurve(rawcurve);
    float directionX = CalculateAngle(rawcurve);
    onSwipe_.Raise(directionX, height, curve);
    swipeSamples.clear();
}

float TouchController::CalculateHeight() const {
    float dy = swipeEnd.y - swipeStart.y;
    // A rise of 810 pixels on a screen 1080 high gives 810 / 1620 - 0.1 = 0.4. A level swipe gives
    // -0.1 and a downward one less; nothing is clamped here.
    return dy / (screenSize().y * 1.5f) - 0.1f;
}

Vec2 TouchController::GetFurthestPointFromSamples(float& curve) const {
    curve = 0.0f;
    Vec2 furthest(0.0f);
    float length = glm::distance(swipeStart, swipeEnd);
    // Start and end coincide, so there is no line to measure from and the division below would be
    // by zero.
    if (length <= 0.0f) return furthest;
    for (const Vec2& s : swipeSamples) {
        // Parallelogram area over base length is the distance from the line. With start (0, 0),
        // end (0, 100) and sample (10, 50), that is 1000 / 100 = 10 pixels.
        float d = std::abs(Cross(swipeStart - swipeEnd, swipeStart - s)) / length;
        // Ties keep the earlier sample.
        if (d > curve) {
            curve = d;
            furthest = s;
        }
    }
    return furthest;
}

float TouchController::CalculateSwipeCurve(float& rawcurve) const {
    float d = 0.0f;
    Vec2 p = GetFurthestPointFromSamples(d);
    // If no sample leaves the line, p is the origin and this sign means nothing, but d is then
    // zero and so is the curve.
    float side = (swipeEnd.y - swipeStart.y) * (p.x - swipeStart.x) - (swipeEnd.x - swipeStart.x) * (p.y - swipeStart.y);
    // Positive: the swipe bows to the right of its straight line.
    float s = side >= 0.0f ? 1.0f : -1.0f;
    // An eighth of the screen width, in whole pixels, is the bow that gives full curl: 135 pixels
    // on a screen 1080 wide. Under 8 pixels of width it becomes 0, hence the test below.
    float eighth = static_cast<float>(static_cast<int>(screenSize().x) / 8);
    float u = eighth > 0.0f ? d / eighth : 0.0f;
    // A bow of 270 pixels to the right on that screen stores 2 here, while the returned curl stops
    // at 1.
    rawcurve = u * s;
    return std::min(u, 1.0f) * s;
}

float TouchController::CalculateAngle(float curve) const {
    // The aim point moves sideways by the full bow, even past the curl's limit.
    float eighth = static_cast<float>(static_cast<int>(screenSize().x) / 8);
    Vec2 aim(swipeEnd.x + eighth * curve, swipeEnd.y);
    Vec2 v = aim - swipeStart;
    float len = glm::length(v);
    float angle = 0.0f;
    // The angle from straight up, without a side: 0 is up, 90 sideways, 180 down. Rounding can
    // push the ratio just past 1, where acos would return NaN, so it is clamped.
    if (len > 0.0f) angle = std::acos(std::clamp(v.y / len, -1.0f, 1.0f)) * RAD2DEG;
    float directionX = angle / DEGREES_PER_DIRECTION;
    // Right is negative: an aim 35 degrees to the right of vertical gives -0.5, the same to the
    // left 0.5.
    if (v.x >= 0.0f) directionX = -directionX;
    char buf[96];
    std::snprintf(buf, sizeof buf, "ANGLE: %g SCALED: %g", angle, directionX);
    TolvaneLogger::Log(buf);
    return directionX;
}

}  // namespace velmora
