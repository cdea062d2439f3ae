/*
 * Builds a four-state controller that scales and fades a node according to one bool. Each state's
 * function turns its time t into a scale and an alpha, and Pose writes both to the node. The two
 * timed states move on to their resting state at their end, but a change of the bool can cut
 * either short and send it the other way.
 */
#include "engine/DialogAnimatorController.h"

#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"

namespace velmora {
namespace {

// Overshoots a little before settling, the usual pop of a dialog.
const AnimationCurve& ShowScale() {
    // The keys rise from 0.6 to 1.06 at 0.7 of the motion, then settle at 1.
    static const AnimationCurve c{{0.0f, DialogAnimatorController::SHOWN_FROM_SCALE, 0.0f, 2.4f},
                                  {0.7f, 1.06f, 0.0f, 0.0f},
                                  {1.0f, 1.0f, 0.0f, 0.0f}};
    return c;
}
const AnimationCurve& HideScale() {
    static const AnimationCurve c =
        AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, DialogAnimatorController::SHOWN_FROM_SCALE);
    return c;
}

void Pose(Animator& a, float scale, float alpha) {
    Transform& t = a.transform();
    // Only x and y are animated; z keeps whatever scale it had.
    t.localScale = Vec3(scale, scale, t.localScale.z);
    if (auto* g = a.GetComponent<CanvasGroup>()) g->alpha = alpha;
}

bool IsShown(const Animator& a) { return a.GetBool(DialogAnimatorController::IS_VISIBLE); }
bool IsNotShown(const Animator& a) { return !IsShown(a); }

}  // namespace

std::unique_ptr<IAnimatorController> DialogAnimatorController::Build() {
    auto c = std::make_unique<AnimatorController>("Hidden");
    c->AddState(AnimatorState::Make("Hidden", 1.0f, true, [](Animator& a, float) { Pose(a, 0.0f, 0.0f); }));
    c->AddState(AnimatorState::Make("Showing", DURATION, false, [](Animator& a, float t) {
        // Alpha is full at t = 0.5, before the scale peaks at 0.7, so the overshoot is seen fully
        // opaque.
        Pose(a, ShowScale().Evaluate(t), Clamp01(t * 2.0f));
    }));
    c->AddState(AnimatorState::Make("Visible", 1.0f, true, [](Animator& a, float) { Pose(a, 1.0f, 1.0f); }));
    c->AddState(AnimatorState::Make("Hiding", DURATION, false, [](Animator& a, float t) {
        // The last frame drops to nothing so a dialog waiting to be switched off can't be pressed.
        Pose(a, t >= 1.0f ? 0.0f : HideScale().Evaluate(t), 1.0f - t);
    }));
    c->AddTransition(AnimatorTransition::When("Hidden", "Showing", IsShown));
    c->AddTransition(AnimatorTransition::When("Hiding", "Showing", IsShown));
    c->AddTransition(AnimatorTransition::When("Showing", "Hiding", IsNotShown));
    c->AddTransition(AnimatorTransition::When("Visible", "Hiding", IsNotShown));
    c->AddTransition(AnimatorTransition::AtExit("Showing", "Visible"));
    c->AddTransition(AnimatorTransition::AtExit("Hiding", "Hidden"));
    return c;
}

}  // namespace velmora
