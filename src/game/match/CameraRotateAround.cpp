#include "game/match/CameraRotateAround.h"

#include "engine/Time.h"

namespace velmora {

void CameraRotateAround::Start() { cam = &gameObject(); }

void CameraRotateAround::Update() {
    GameObject* c = cam.Get();
    GameObject* f = follow.Get();
    if (!c || !f || !c->activeInHierarchy()) return;
    float yaw = Yaw(c->transform().rotation());
    if (yaw < minAngle || yaw > maxAngle) speed = -speed;
    c->transform().RotateAround(f->transform().position(), VEC3_UP, speed * time().deltaTime());
}

}  // namespace velmora
