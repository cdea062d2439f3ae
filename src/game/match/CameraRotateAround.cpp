#include "game/match/CameraRotateAround.h"

#include <cmath>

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
    // Past either end the swing turns back towards the range. Heading back rather than
    // flipping every frame keeps a camera placed outside the range from trembling there.
    if (yaw < minAngle) speed = std::abs(speed);
    if (yaw > maxAngle) speed = -std::abs(speed);
    c->transform().RotateAround(f->transform().position(), VEC3_UP, speed * time().deltaTime());
}

}  // namespace velmora
