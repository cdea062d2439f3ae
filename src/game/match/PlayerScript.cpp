/*
 * Remembers the kicker's local pose at Awake and turns match calls into two animator parameters;
 * without an animator those calls do nothing.
 */
#include "game/match/PlayerScript.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace velmora {

void PlayerScript::Awake() {
    startPosition = transform().localPosition;
    startRotation = transform().localRotation;
    if (!animator) animator = GetComponentInChildren<Animator>(true);
}

void PlayerScript::SetShooting() {
    if (Animator* a = animator.Get()) a->SetBool("shooting", true);
}

void PlayerScript::SetPosingIdle() {
    if (Animator* a = animator.Get()) {
        // The posing states need shooting to be false, so the flag drops together with the pose
        // change.
        a->SetBool("shooting", false);
        a->SetInteger("posing", POSE_IDLE);
    }
}

void PlayerScript::SetPosing(bool success) {
    if (Animator* a = animator.Get()) {
        a->SetBool("shooting", false);
        a->SetInteger("posing", success ? POSE_SUCCESS : POSE_FAIL);
    }
}

void PlayerScript::SetIdle() {
    if (Animator* a = animator.Get()) a->SetInteger("posing", POSE_NONE);
}

// The shot animation moves the kicker itself, ending at z 0.3 - 0.2 = 0.1, and it stays by the
// ball until this puts it back.
void PlayerScript::ResetToStartPosition() {
    transform().localPosition = startPosition;
    transform().localRotation = startRotation;
}

}  // namespace velmora
