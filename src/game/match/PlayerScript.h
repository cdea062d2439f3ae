// PlayerScript: one kicker. Drives its animation parameters ("shooting", "posing")
// and puts it back where the scene placed it.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Animator;

class PlayerScript : public Behaviour<PlayerScript> {
public:
    // "posing" values the kicker's state machine reacts to.
    static constexpr int POSE_NONE = 0;
    static constexpr int POSE_SUCCESS = 1;
    static constexpr int POSE_FAIL = 2;
    static constexpr int POSE_IDLE = 3;

    Handle<Animator> animator;
    Vec3 startPosition{0.0f};
    Quat startRotation = QuatIdentity();

    void SetShooting();
    void SetPosingIdle();
    void SetPosing(bool success);
    void SetIdle();
    void ResetToStartPosition();

    void Awake() override;
};

}  // namespace velmora
