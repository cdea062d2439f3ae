// SwipeRendererLine: draws the finger's path as a line just in front of the camera,
// one point per frame while the finger is down.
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
    Handle<LineRenderer> lineRenderer;
    std::vector<Vec3> samples;
    bool sampling = false;
    Handle<Camera> cameraToRender;

    void StartSwipe() override;
    void EndSwipe() override;

    void Awake() override;
    void Update() override;

private:
    void AddPoint();
};

// The world point one unit in front of the camera under the current pointer (the
// first touch on a touch screen).
Vec3 PointerWorldPoint(const Component& on, const Camera& camera);

}  // namespace velmora
