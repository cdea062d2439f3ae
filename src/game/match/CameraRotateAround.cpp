#include "game/match/CameraRotateAround.h"

#include "engine/Camera.h"
#include "engine/Time.h"

namespace velmora {

void CameraRotateAround::Start() {
    if (!cam) cam = GetComponent<Camera>();
}

void CameraRotateAround::Update() {
    Camera* c = cam.Get();
    GameObject* f = follow.Get();
    // Only the camera that is showing swings.
    if (!c || !f || !c->isActiveAndEnabled()) return;
    float yaw = Yaw(c->transform().rotation());
    if (yaw < minAngle || yaw > maxAngle) speed = -speed;
    c->transform().RotateAround(f->transform().position(), VEC3_UP, speed * time().deltaTime());
}

}  // namespace velmora
