// HumanWallScript: one defender of the wall (tagged "wall"). Jumps when the wall asks,
// after a small random wait, and its jump really lifts its collider, so a kick over the
// wall needs height. Frozen by the freeze boost for whole turns.
#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Animator;
class MeshRenderer;

class HumanWallScript : public Behaviour<HumanWallScript> {
public:
    static constexpr Vec3 FREEZE_EFFECT_OFFSET{0.0f, 0.9f, 0.5f};
    static constexpr Color FROZEN_TINT{0.56f, 1.0f, 1.0f, 1.0f};
    // Half a defender's width: at the wall's 0.8 m spacing no ball fits between two.
    static constexpr float BODY_RADIUS = 0.36f;
    // The jump: how high the feet leave the ground and for how long.
    static constexpr float JUMP_HEIGHT = 0.3f;
    static constexpr float JUMP_SECONDS = 0.7f;
    static constexpr float JUMP_MAX_WAIT = 0.15f;
    // The idle animation comes back after the landing.
    static constexpr float JUMP_RECOVER_SECONDS = 2.8f;

    // The animator's jump trigger.
    static constexpr const char* JUMP_TRIGGER = "Jump";

    Handle<Animator> animator;
    bool frozen = false;
    Handle<MeshRenderer> mrenderer;

    // The jump request from the wall; the argument is not used.
    void JumpTrigger(bool);
    Routine Jump();
    Routine RandomizeAnimation();
    void EnableFreeze(bool enable);
    void SetSkinColorTint(const Color& color);
    void HandleOnStartTurn();

    // Height the jump adds right now (0 on the ground).
    float jumpLift() const { return lift_; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    float jumpClock_ = -1.0f;  // seconds into the jump; negative on the ground
    float lift_ = 0.0f;
};

}  // namespace velmora
