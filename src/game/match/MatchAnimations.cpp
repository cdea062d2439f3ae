#include "game/match/MatchAnimations.h"

#include <algorithm>
#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"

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
    c->AddState(AnimatorState::Make("Shoot", 0.9f));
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
