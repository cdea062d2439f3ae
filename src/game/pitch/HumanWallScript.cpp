/*
 * Moves and freezes one defender. A jump request starts a coroutine that draws the wait, the
 * crouch and the height; the per-frame update then turns those draws into a vertical offset on the
 * transform. Each turn start sets the freeze from the boost in use, and while it lasts new jump
 * requests are ignored and a running jump hangs where it is.
 */
#include "game/pitch/HumanWallScript.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/boosts/BoostEngine.h"
#include "game/kick/CollisionManager.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/Footballer.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchRules.h"

namespace velmora {

void HumanWallScript::Start() {
    if (!animator) animator = GetComponentInChildren<Animator>(true);
    if (!figure) figure = GetComponentInChildren<Footballer>(true);
    StartRoutine(RandomizeAnimation());
    if (CollisionManager* cm = CollisionManager::instance()) cm->RegisterObject(&gameObject());
    Listen(ShootoutController::OnStartTurn, this, &HumanWallScript::HandleOnStartTurn);
}

Routine HumanWallScript::RandomizeAnimation() {
    // A burst of speed for one moment scatters the idle poses along their cycle.
    if (Animator* a = animator.Get()) a->speed = static_cast<float>(Random::Range(0, 40000));
    co_await WaitForSeconds{0.01f};
    if (Animator* a = animator.Get()) a->speed = 1.0f;
}

void HumanWallScript::JumpTrigger(bool) {
    if (!frozen) StartRoutine(Jump());
}

float HumanWallScript::AirSeconds(float height) {
    // Rise and fall each take sqrt(2h/g). With gravity at -9.81, a 0.45 m jump lasts about 0.61 s
    // and a 0.1 m one about 0.29 s.
    return 2.0f * std::sqrt(2.0f * height / -PhysicsWorld::GRAVITY);
}

Routine HumanWallScript::Jump() {
    co_await WaitForSeconds{Random::Range(0.0f, JUMP_MAX_WAIT)};
    if (Animator* a = animator.Get()) a->SetTrigger(JUMP_TRIGGER);
    // Starting below zero lets one clock time both the crouch and the flight.
    jumpClock_ = -Random::Range(TAKE_OFF_MIN_SECONDS, TAKE_OFF_MAX_SECONDS);
    jumpHeight_ = Random::Range(JUMP_MIN_HEIGHT, JUMP_MAX_HEIGHT);
    jumping_ = true;
    co_await WaitForSeconds{JUMP_RECOVER_SECONDS};
    StartRoutine(RandomizeAnimation());
}

void HumanWallScript::Update() {
    if (!jumping_ || frozen) return;
    const float before = lift_;
    jumpClock_ += time().deltaTime();
    const float t = jumpClock_ / AirSeconds(jumpHeight_);
    if (t >= 1.0f) {
        lift_ = 0.0f;
        jumping_ = false;
    } else {
        // A parabola that peaks at jumpHeight_ halfway: for 0.4 m, t 0.25 gives 0.3 m and t 0.5
        // gives 0.4 m.
        lift_ = t > 0.0f ? 4.0f * jumpHeight_ * t * (1.0f - t) : 0.0f;
    }
    // Adds only the change since the last frame, so the jump's share sums to zero at landing and
    // the standing height is kept.
    transform().localPosition.y += lift_ - before;
    if (Animator* a = animator.Get()) a->SetFloat("lift", lift_);
}

void HumanWallScript::HandleOnStartTurn() { EnableFreeze(PitchRules::IsUsingBoost(BoostType::KBoostFreeze)); }

void HumanWallScript::EnableFreeze(bool enable) {
    // A freeze that spans several turns spawns its effect only once.
    if (enable == frozen) return;
    frozen = enable;
    if (Animator* a = animator.Get()) a->SetEnabled(!enable);
    if (enable) {
        scene().Instantiate("FreezeElectric", transform().position() + FREEZE_EFFECT_OFFSET);
        SetSkinColorTint(FROZEN_TINT);
    } else {
        SetSkinColorTint(Color::White());
    }
}

void HumanWallScript::SetSkinColorTint(const Color& color) {
    if (Footballer* f = figure.Get()) f->SetTint(color);
}

void HumanWallScript::OnCollisionEnter(const Collision&) { PitchAudio::SndHitWall(); }

void HumanWallScript::RemapReferences(const ReferenceMap& map) {
    map.Remap(animator);
    map.Remap(figure);
}

}  // namespace velmora
