/*
 * Switches between the main and pose cameras and puts each back where it was recorded. The pose
 * camera's placement is saved in Start, the main camera's only when its intro ends, by an
 * animation event or a timer. Both routes end in OnCameraReady, and until it has run
 * SwitchToMainCamera does nothing.
 */
#include "game/match/CameraManager.h"

#include <cstdio>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/CameraFollowBall.h"

namespace velmora {

void CameraManager::Start() {
    if (Camera* pose = cameraPose.Get()) {
        poseCamStartPosition = pose->transform().localPosition;
        poseCamStartRotation = pose->transform().localRotation;
    }
    if (Camera* main = cameraMain.Get()) {
        // Handles that are already set are kept; only empty ones are looked up on the main camera.
        if (!followScript) followScript = main->GetComponent<CameraFollowBall>();
        if (!animatorMain) animatorMain = main->GetComponent<Animator>();
    }
    if (Animator* a = animatorMain.Get()) Listen(a->onAnimationEvent, this, &CameraManager::HandleAnimationEvent);
}

void CameraManager::HandleAnimationEvent(std::string_view name) {
    if (name == MatchAnimations::EVENT_CAMERA_READY) OnCameraReady();
}

void CameraManager::MainCameraStart() {
    Animator* a = animatorMain.Get();
    // An animator without a controller has no intro to play, so the timed routine stands in for
    // its event.
    if (a && a->controller()) {
        a->SetBool("camerain", true);
    } else {
        StartRoutine(DoIntro());
    }
}

Routine CameraManager::DoIntro() {
    co_await WaitForSeconds{INTRO_SECONDS};
    OnCameraReady();
}

void CameraManager::OnCameraReady() {
    Camera* main = cameraMain.Get();
    if (!main) return;
    if (Animator* a = animatorMain.Get()) a->SetEnabled(false);
    Vec3 p = main->transform().localPosition;
    Vec3 r = main->transform().localEulerAngles();
    char buf[160];
    std::snprintf(buf, sizeof buf, "Set initial position : (%.2f, %.2f, %.2f) - (%.2f, %.2f, %.2f)", p.x, p.y, p.z, r.x,
                  r.y, r.z);
    TolvaneLogger::Log(buf);
    mainCamStartPosition = main->transform().localPosition;
    mainCamStartRotation = main->transform().localRotation;
    cameraMainInitialized = true;
}

void CameraManager::ResetMainCameraShootPos() {
    // Following is switched off first, or its next Update would turn the camera away from the
    // restored rotation.
    if (CameraFollowBall* f = followScript.Get()) f->SetEnabled(false);
    if (Camera* main = cameraMain.Get()) {
        main->transform().localPosition = mainCamStartPosition;
        main->transform().localRotation = mainCamStartRotation;
    }
}

void CameraManager::MainCameraFollowBall() {
    if (CameraFollowBall* f = followScript.Get()) f->SetEnabled(true);
}

void CameraManager::SwitchToPoseCamera() {
    // The pose is restored before the camera is enabled, so it starts showing from its recorded
    // place.
    if (Camera* pose = cameraPose.Get()) {
        pose->transform().localPosition = poseCamStartPosition;
        pose->transform().localRotation = poseCamStartRotation;
    }
    if (Camera* main = cameraMain.Get()) main->SetEnabled(false);
    if (Camera* pose = cameraPose.Get()) pose->SetEnabled(true);
}

void CameraManager::SwitchToMainCamera() {
    // Before the intro ends there is no recorded pose to return to, so the cameras stay as they
    // are.
    if (!cameraMainInitialized) return;
    ResetMainCameraShootPos();
    if (Camera* pose = cameraPose.Get()) pose->SetEnabled(false);
    if (Camera* main = cameraMain.Get()) main->SetEnabled(true);
}

}  // namespace velmora
