#include "game/kick/SpinController.h"

#include <algorithm>

#include "engine/Rigidbody.h"

namespace velmora {

void SpinController::Start() {
    ballRigidBody = GetComponent<Rigidbody>();
    // A multiball copy starts here too: it flies on without the original's curl.
    spinForce = Vec3(0.0f);
}

float SpinController::TopspinForce(float kickHeight) {
    return TOPSPIN_FORCE * std::clamp((kickHeight - TOPSPIN_FROM) / TOPSPIN_RANGE, 0.0f, 1.0f);
}

void SpinController::AddTopspin(float kickHeight) { spinForce.y = -TopspinForce(kickHeight); }

void SpinController::FixedUpdate() {
    if (!spinEnabled) return;
    if (Rigidbody* rb = ballRigidBody.Get()) rb->AddForce(spinForce);
}

// The curl lasts only until the first bounce or hit.
void SpinController::OnCollisionEnter(const Collision&) { spinForce = Vec3(0.0f); }

}  // namespace velmora
