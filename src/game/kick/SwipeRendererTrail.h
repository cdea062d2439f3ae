// SwipeRendererTrail: a finger object follows the pointer just in front of the camera
// and leaves a fading trail behind it.
#pragma once

#include "engine/Component.h"
#include "game/kick/ISwipeRenderer.h"

namespace velmora {

class Camera;
class TrailRenderer;

class SwipeRendererTrail : public Behaviour<SwipeRendererTrail>, public ISwipeRenderer {
public:
    bool sampling = false;
    Handle<Camera> cameraToRender;
    Handle<TrailRenderer> trailRenderer;
    Handle<GameObject> fingerObject;

    void StartSwipe() override;
    void EndSwipe() override;

    void Awake() override;
    void Update() override;

private:
    void MoveFinger();
};

}  // namespace velmora
