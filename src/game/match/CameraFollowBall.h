// CameraFollowBall: while enabled, the main camera turns (without moving) to keep the
// ball in view, easing towards it.
#pragma once

#include "engine/Component.h"

namespace velmora {

class CameraFollowBall : public Behaviour<CameraFollowBall> {
public:
    Handle<GameObject> target;  // the ball
    float rotationDamping = 3.0f;

    void Update() override;
};

}  // namespace velmora
