// HumanWallScript: one defender of the wall (tagged "wall"). Jumps when the wall asks,
// after a small random wait, and its jump really lifts its collider, so a kick over the
// wall needs height. Like a real wall's players, each defender takes off at a moment of
// his own and leaves the ground by a height of his own: most kicks along the grass meet
// a foot, but a wall caught in the air lets one under. Frozen by the freeze boost for
// whole turns.
#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Animator;
class Footballer;

class HumanWallScript : public Behaviour<HumanWallScript> {
public:
    static constexpr Vec3 FREEZE_EFFECT_OFFSET{0.0f, 0.9f, 0.5f};
    static constexpr Color FROZEN_TINT{0.56f, 1.0f, 1.0f, 1.0f};
    // Half a defender's width, shoulders and elbows: at the wall's 0.8 m spacing the
    // defenders overlap, so a ball meets both neighbours wherever it strikes between them.
    static constexpr float BODY_RADIUS = 0.45f;
    // The jump, drawn afresh for every defender at every jump: the crouch between the
    // animation's trigger and leaving the ground, and how high the feet rise. The time in
    // the air follows from the height, as a real jump's does.
    static constexpr float TAKE_OFF_MIN_SECONDS = 0.0f;
    static constexpr float TAKE_OFF_MAX_SECONDS = 0.3f;
    static constexpr float JUMP_MIN_HEIGHT = 0.1f;
    static constexpr float JUMP_MAX_HEIGHT = 0.45f;
    static constexpr float JUMP_MAX_WAIT = 0.15f;
    static float AirSeconds(float height);
    // The idle animation comes back after the landing.
    static constexpr float JUMP_RECOVER_SECONDS = 2.8f;

    // The animator's jump trigger.
    static constexpr const char* JUMP_TRIGGER = "Jump";

    Handle<Animator> animator;
    bool frozen = false;
    Handle<Footballer> figure;

    // The jump request from the wall; the argument is not used.
    void JumpTrigger(bool);
    Routine Jump();
    Routine RandomizeAnimation();
    void EnableFreeze(bool enable);
    void SetSkinColorTint(const Color& color);
    void HandleOnStartTurn();

    // Height the jump adds right now (0 on the ground). The animator's float "lift"
    // carries the same, for the look.
    float jumpLift() const { return lift_; }
    // This jump's own height (0 before the first jump).
    float jumpHeight() const { return jumpHeight_; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    bool jumping_ = false;
    float jumpClock_ = 0.0f;  // seconds since leaving the ground; negative while crouching
    float jumpHeight_ = 0.0f;
    float lift_ = 0.0f;
};

}  // namespace velmora
