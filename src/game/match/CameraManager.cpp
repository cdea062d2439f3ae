#include "game/match/CameraManager.h"

#include <cstdio>

#include "game/common/TolvaneLogger.h"
#include "game/match/CameraFollowBall.h"

namespace velmora {

void CameraManager::Start() {
    if (GameObject* pose = cameraPose.Get()) {
        poseCamStartPosition = pose->transform().localPosition;
        poseCamStartRotation = pose->transform().localRotation;
    }
    if (!followScript)
        if (GameObject* main = cameraMain.Get()) followScript = main->GetComponent<CameraFollowBall>();
}

void CameraManager::SetCameraOn(GameObject* camera, bool on) {
    if (camera) camera->SetActive(on);
}

void CameraManager::MainCameraStart() {
    camerain = true;
    StartRoutine(DoIntro());
}

Routine CameraManager::DoIntro() {
    co_await WaitForSeconds{INTRO_SECONDS};
    OnCameraReady();
}

void CameraManager::OnCameraReady() {
    GameObject* main = cameraMain.Get();
    if (!main) return;
    camerain = false;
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
    if (CameraFollowBall* f = followScript.Get()) f->SetEnabled(false);
    if (GameObject* main = cameraMain.Get()) {
        main->transform().localPosition = mainCamStartPosition;
        main->transform().localRotation = mainCamStartRotation;
    }
}

void CameraManager::MainCameraFollowBall() {
    if (CameraFollowBall* f = followScript.Get()) f->SetEnabled(true);
}

void CameraManager::SwitchToPoseCamera() {
    if (GameObject* pose = cameraPose.Get()) {
        pose->transform().localPosition = poseCamStartPosition;
        pose->transform().localRotation = poseCamStartRotation;
    }
    SetCameraOn(cameraMain.Get(), false);
    SetCameraOn(cameraPose.Get(), true);
}

void CameraManager::SwitchToMainCamera() {
    if (!cameraMainInitialized) return;
    ResetMainCameraShootPos();
    SetCameraOn(cameraPose.Get(), false);
    SetCameraOn(cameraMain.Get(), true);
}

}  // namespace velmora
