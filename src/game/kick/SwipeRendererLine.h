// SwipeRendererLine: draws the finger's path as a smooth ribbon that tapers from the
// finger to a point and fades: the path is resampled along a curve through the pointer's
// recent positions, and each part of it lives a quarter of a second. The ribbon lies a
// few metres into the view, beyond the ball, so the depth test keeps the ball in front of it.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "game/kick/ISwipeRenderer.h"

namespace velmora {

class Camera;
class LineRenderer;

class SwipeRendererLine : public Behaviour<SwipeRendererLine>, public ISwipeRenderer {
public:
    // How long a piece of the path stays, seconds; the whole ribbon fades this long after the swipe.
    static constexpr float TRAIL_SECONDS = 0.25f;
    // How far into the view the ribbon lies, metres (the ball lies nearer).
    static constexpr float DEPTH = 7.0f;
    // The ribbon's width at the finger, as a share of the screen's height.
    static constexpr float WIDTH_OF_SCREEN = 0.014f;
    // Spacing of the resampled points along the path, pixels.
    static constexpr float STEP_PIXELS = 6.0f;

    struct Sample {
        Vec2 screen;
        double at;
    };
    Handle<LineRenderer> lineRenderer;
    std::vector<Sample> samples;  // the pointer's recent positions, oldest first
    bool sampling = false;
    Handle<Camera> cameraToRender;

    void StartSwipe() override;
    void EndSwipe() override;

    void Awake() override;
    void Update() override;

private:
    void AddPoint();
    void Rebuild();
    std::vector<Vec2> path_, dense_;
    std::vector<Vec3> points_;
    double endedAt_ = -1.0;
};

// The pointer (the first touch on a touch screen), in pixels from the bottom-left.
Vec2 PointerScreenPoint(const Component& on);
// The world point `depth` along the camera's view under a screen point.
Vec3 ScreenToWorldAtDepth(const Camera& camera, Vec2 screen, Vec2 screenSize, float depth);
// The world point one unit in front of the camera under the current pointer.
Vec3 PointerWorldPoint(const Component& on, const Camera& camera);

}  // namespace velmora
