// CameraManager: the main (kicking) camera and the pose camera. The main camera plays
// its intro when the match starts; from its end on it can be switched back to its
// kicking place, follow the ball, or give way to the pose camera.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "game/match/MatchAnimations.h"

namespace velmora {

class Animator;
class Camera;
class CameraFollowBall;

class CameraManager : public Behaviour<CameraManager> {
public:
    // Length of the main camera's intro fly-in.
    static constexpr float INTRO_SECONDS = MatchAnimations::INTRO_SECONDS;

    Handle<Camera> cameraMain;
    Handle<Camera> cameraPose;
    Vec3 poseCamStartPosition{0.0f};
    Quat poseCamStartRotation = QuatIdentity();
    Vec3 mainCamStartPosition{0.0f};
    Quat mainCamStartRotation = QuatIdentity();
    Handle<Animator> animatorMain;
    Handle<CameraFollowBall> followScript;
    bool cameraMainInitialized = false;

    void MainCameraStart();
    // The end of the intro.
    void OnCameraReady();
    void ResetMainCameraShootPos();
    void MainCameraFollowBall();
    void SwitchToPoseCamera();
    // Before the intro has ended this leaves the cameras as they are.
    void SwitchToMainCamera();

    void Start() override;

private:
    void HandleAnimationEvent(std::string_view name);
    // A main camera without an intro animation is ready once the intro's time has passed.
    Routine DoIntro();
};

}  // namespace velmora
