#include "game/match/MatchAnimations.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "game/match/PlayerScript.h"
#include "game/match/ShootoutController.h"

namespace velmora {

namespace {

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The fly-in arrives at nine tenths of its length and holds, so the view it reports
// at its end is exactly the kicking view.
void SampleFlyIn(Animator& a, float t) {
    float k = SmoothStep(t / 0.9f);
    Transform& tr = a.transform();
    tr.localPosition = glm::mix(MatchAnimations::IntroStartPosition(), MatchAnimations::KickViewPosition(), k);
    tr.localRotation =
        Slerp(Euler(MatchAnimations::IntroStartAngles()), Euler(MatchAnimations::KickViewAngles()), k);
}

static_assert(MatchAnimations::RUN_UP_SECONDS == ShootoutController::RUN_UP_SECONDS,
              "the kicker's foot must meet the ball when the match strikes it");

// The run-up: from where the kicker stands to the plant beside the ball, three quick
// strides with a bob, arriving as the ball is struck; then the follow-through carries it
// a little on towards the goal, easing to a stop. Kickers without a PlayerScript
// (no rest position to run from) stay where they are.
void SampleShoot(Animator& a, float t) {
    const PlayerScript* p = a.GetComponent<PlayerScript>();
    if (!p) return;
    const Vec3 from = p->startPosition;
    const Vec3 plant = MatchAnimations::KickPlantPosition();
    const float kickAt = MatchAnimations::RUN_UP_SECONDS / MatchAnimations::SHOOT_SECONDS;
    Transform& tr = a.transform();
    if (t < kickAt) {
        float k = t / kickAt;
        float run = k * k * (2.0f - k);  // gathers speed and is still moving at the ball
        Vec3 pos = glm::mix(from, plant, run);
        pos.y += 0.05f * std::abs(std::sin(k * 3.0f * 3.14159265f));
        tr.localPosition = pos;
        return;
    }
    float k = std::clamp((t - kickAt) / (1.0f - kickAt), 0.0f, 1.0f);
    float ease = 1.0f - (1.0f - k) * (1.0f - k);
    tr.localPosition = plant + MatchAnimations::FollowThrough() * ease;
}

bool Posing(const Animator& a, int value) { return !a.GetBool("shooting") && a.GetInteger("posing") == value; }

std::unique_ptr<IAnimatorController> MakeMainCamera() {
    auto c = std::make_unique<AnimatorController>("Waiting");
    c->AddState(AnimatorState::Make("Waiting", 1.0f, true));
    c->AddState(AnimatorState::Make("FlyIn", MatchAnimations::INTRO_SECONDS, false, SampleFlyIn)).events = {
        {1.0f, MatchAnimations::EVENT_CAMERA_READY}};
    c->AddTransition(
        AnimatorTransition::When("Waiting", "FlyIn", [](const Animator& a) { return a.GetBool("camerain"); }));
    return c;
}

// Run-up and kick, then a celebration, a disappointed turn away, or the ready stance.
std::unique_ptr<IAnimatorController> MakeKicker() {
    auto c = std::make_unique<AnimatorController>("Idle");
    c->AddState(AnimatorState::Make("Idle", 2.0f, true));
    c->AddState(AnimatorState::Make("Shoot", MatchAnimations::SHOOT_SECONDS, false, SampleShoot));
    c->AddState(AnimatorState::Make("Celebrate", 1.5f, true));
    c->AddState(AnimatorState::Make("Disappointed", 1.5f, true));
    c->AddState(AnimatorState::Make("Ready", 2.0f, true));
    c->AddTransition(AnimatorTransition::When("", "Shoot", [](const Animator& a) { return a.GetBool("shooting"); }));
    c->AddTransition(AnimatorTransition::When("", "Celebrate", [](const Animator& a) { return Posing(a, 1); }));
    c->AddTransition(AnimatorTransition::When("", "Disappointed", [](const Animator& a) { return Posing(a, 2); }));
    c->AddTransition(AnimatorTransition::When("", "Ready", [](const Animator& a) { return Posing(a, 3); }));
    c->AddTransition(AnimatorTransition::When("", "Idle", [](const Animator& a) { return Posing(a, 0); }));
    return c;
}

}  // namespace

VELMORA_ANIMATOR_CONTROLLER(MatchAnimations::MAIN_CAMERA, MakeMainCamera);
VELMORA_ANIMATOR_CONTROLLER(MatchAnimations::KICKER, MakeKicker);

}  // namespace velmora
