#include "game/match/PlayerScript.h"

#include "engine/GameObject.h"

namespace velmora {

void PlayerScript::Awake() {
    startPosition = transform().localPosition;
    startRotation = transform().localRotation;
}

void PlayerScript::SetShooting() {
    shooting = true;
    Apply();
}

void PlayerScript::SetPosingIdle() {
    shooting = false;
    posing = POSE_IDLE;
    Apply();
}

void PlayerScript::SetPosing(bool success) {
    shooting = false;
    posing = success ? POSE_SUCCESS : POSE_FAIL;
    Apply();
}

void PlayerScript::SetIdle() {
    posing = POSE_NONE;
    Apply();
}

void PlayerScript::ResetToStartPosition() {
    transform().localPosition = startPosition;
    transform().localRotation = startRotation;
}

// The kicker's animator arrives with the engine's animation; the parameters above
// are its whole input.
void PlayerScript::Apply() {}

}  // namespace velmora
