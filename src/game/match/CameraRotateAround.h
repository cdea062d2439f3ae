// CameraRotateAround: swings a camera back and forth around an object between two
// yaw angles (the result screens' slow orbit).
#pragma once

#include "engine/Component.h"

namespace velmora {

class Camera;

class CameraRotateAround : public Behaviour<CameraRotateAround> {
public:
    Handle<GameObject> follow;
    float speed = 10.0f;  // degrees per second
    float minAngle = 130.0f;
    float maxAngle = 280.0f;
    Handle<Camera> cam;  // found on this object before the first frame

    void Start() override;
    void Update() override;
};

}  // namespace velmora
