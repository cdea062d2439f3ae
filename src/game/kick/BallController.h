// BRANCH-ONLY STUB (match): stands in for the physics developer's BallController
// until it lands on main; drop it at that merge.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class BallController : public Behaviour<BallController> {
public:
    Vec3 startPosition{0.0f};
    float spin = 0.0f;
    bool spinEnabled = false;
    Vec3 lastImpulse{0.0f};
    Vec3 lastTorque{0.0f};
    int resets = 0;
    void Awake() override { startPosition = transform().localPosition; }
    void ResetBall() {
        ++resets;
        transform().localPosition = startPosition;
    }
    void AddSpin(float f) { spin = f; }
    void EnableSpin(bool e) { spinEnabled = e; }
    void AddImpulse(Vec3 f) { lastImpulse = f; }
    void AddTorque(Vec3 f) { lastTorque = f; }
    bool AddControlTap(Vec2) { return false; }
    void SetScaleZero() { transform().localScale = Vec3(0.0f); }
    void RunPopupAnimation() { transform().localScale = Vec3(1.0f); }
    void SetEnabled(bool e) { gameObject().SetActive(e); }
};

}  // namespace velmora
