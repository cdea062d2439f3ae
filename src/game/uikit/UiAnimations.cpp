/*
 * Builds the UI's animator models in code and registers them by name. A model is a set of states
 * whose functions take a time t and write the node's scale, alpha, position or picture directly;
 * bools, triggers and state ends move it between states. The dialog, fade and badge models share
 * the ShowHide machine, driven by the IS_VISIBLE bool, while the others build their own. Poses
 * that move a node work from the rest position stored by SetRest, so that has to be set for nodes
 * with a RectTransform.
 */
#include "game/uikit/UiAnimations.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/uikit/UiEasing.h"
#include "game/uikit/UiPictures.h"
#include "game/uikit/UiStyle.h"

namespace velmora::UiAnimations {

namespace {

using namespace UiEasing;

// Writes a whole pose at once, as an offset from the rest position, so nothing adds up from frame
// to frame. Alpha is clamped here, which lets callers pass ramps that run past 1, such as t * 4.
// Scale is not clamped, so overshooting curves show. A node without a CanvasGroup or RectTransform
// skips that part.
void Pose(Animator& a, float scale, float alpha, Vec2 offset = Vec2(0.0f)) {
    Transform& t = a.transform();
    t.localScale = Vec3(scale, scale, t.localScale.z);
    if (auto* g = a.GetComponent<CanvasGroup>()) g->alpha = Clamp(alpha);
    if (auto* rt = a.GetComponent<RectTransform>())
        rt->anchoredPosition = Vec2(a.GetFloat("restX"), a.GetFloat("restY")) + offset;
}

bool Shown(const Animator& a) { return a.GetBool(IS_VISIBLE); }
bool NotShown(const Animator& a) { return !a.GetBool(IS_VISIBLE); }

// The four-state show/hide machine every bool-driven model shares.
std::unique_ptr<AnimatorController> ShowHide(float showSeconds, float hideSeconds,
                                             std::function<void(Animator&, float)> showing,
                                             std::function<void(Animator&, float)> hiding,
                                             std::function<void(Animator&, float)> hidden,
                                             std::vector<AnimationEventMark> showEvents = {}) {
    auto c = std::make_unique<AnimatorController>("Hidden");
    c->AddState(AnimatorState::Make("Hidden", 1.0f, true, std::move(hidden)));
    c->AddState(AnimatorState::Make("Showing", showSeconds, false, std::move(showing))).events = std::move(showEvents);
    c->AddState(AnimatorState::Make("Visible", 1.0f, true, [](Animator& a, float) { Pose(a, 1.0f, 1.0f); }));
    c->AddState(AnimatorState::Make("Hiding", hideSeconds, false, std::move(hiding)));
    c->AddTransition(AnimatorTransition::When("Hidden", "Showing", Shown));
    // A change of the bool halfway turns the motion around: a dialog reopened while hiding goes
    // back to Showing without passing through Hidden.
    c->AddTransition(AnimatorTransition::When("Hiding", "Showing", Shown));
    c->AddTransition(AnimatorTransition::When("Showing", "Hiding", NotShown));
    c->AddTransition(AnimatorTransition::When("Visible", "Hiding", NotShown));
    c->AddTransition(AnimatorTransition::AtExit("Showing", "Visible"));
    c->AddTransition(AnimatorTransition::AtExit("Hiding", "Hidden"));
    return c;
}

// Grows from scale 0.7 to 1, swinging slightly past it on the way, and is fully opaque at t =
// 0.625 (1 / 1.6). Hiding takes 70% of the show time and shrinks back towards 0.7 while fading.
std::unique_ptr<IAnimatorController> PopDialog() {
    return ShowHide(
        DIALOG_SECONDS, DIALOG_SECONDS * 0.7f,
        [](Animator& a, float t) { Pose(a, 0.7f + 0.3f * OutBack(t, 2.2f), OutCubic(t * 1.6f)); },
        // The last frame drops to nothing so a closing dialog can't be pressed.
        [](Animator& a, float t) { Pose(a, t >= 1.0f ? 0.0f : 1.0f - 0.3f * InCubic(t), 1.0f - t); },
        [](Animator& a, float) { Pose(a, 0.0f, 0.0f); });
}

// Rises from one reference height below its rest position. OutBack passes 1 before settling, so
// the dialog goes a little too high and sinks back; InBack starts below 0, so on hiding it lifts
// slightly before it drops. As in PopDialog, the last hide frame sets scale 0, and the Hidden pose
// keeps it.
std::unique_ptr<IAnimatorController> SlideDialog() {
    constexpr float DROP = UiStyle::REF_HEIGHT;
    return ShowHide(
        SLIDE_SECONDS, SLIDE_SECONDS * 0.7f,
        [](Animator& a, float t) { Pose(a, 1.0f, OutCubic(t * 2.0f), Vec2(0.0f, -DROP * (1.0f - OutBack(t, 1.2f)))); },
        [](Animator& a, float t) {
            Pose(a, t >= 1.0f ? 0.0f : 1.0f, 1.0f - InCubic(t), Vec2(0.0f, -DROP * InBack(t, 1.2f)));
        },
        [](Animator& a, float) { Pose(a, 0.0f, 0.0f, Vec2(0.0f, -DROP)); });
}

// Showing, Hiding and Hidden touch alpha alone. Visible is still ShowHide's full Pose, which also
// writes scale 1 and the rest position, so a fading node with a RectTransform needs SetRest as
// well.
std::unique_ptr<IAnimatorController> Fade() {
    auto alphaOnly = [](Animator& a, float alpha) {
        if (auto* g = a.GetComponent<CanvasGroup>()) g->alpha = Clamp(alpha);
    };
    auto c = ShowHide(
        FADE_SECONDS, FADE_SECONDS, [alphaOnly](Animator& a, float t) { alphaOnly(a, OutCubic(t)); },
        [alphaOnly](Animator& a, float t) { alphaOnly(a, 1.0f - t); },
        [alphaOnly](Animator& a, float) { alphaOnly(a, 0.0f); });
    // The dim keeps its size; only the visible state needs its own pose.
    return c;
}

// Three one-shot text motions in one model, each started by a trigger with the same name as its
// state. The first two return to the transparent Idle; the intro ends in Shown, which has no timed
// exit, so that text stays up until another trigger.
std::unique_ptr<IAnimatorController> TextModel() {
    auto c = std::make_unique<AnimatorController>("Idle");
    c->AddState(AnimatorState::Make("Idle", 1.0f, true, [](Animator& a, float) { Pose(a, 1.0f, 0.0f); }));
    c->AddState(AnimatorState::Make(SHOOT_TEXT_IN, SHOOT_TEXT_SECONDS, false, [](Animator& a, float t) {
        // Back to seconds, so that the limits below are real times and not fractions of the clip.
        const float s = t * SHOOT_TEXT_SECONDS;
        if (s < 0.35f) {
            float k = OutBack(s / 0.35f, 1.1f);
            // Comes in from one reference width to the right in 0.35 s, and is already opaque
            // after 0.2 s; at 0.1 s its alpha is 0.5.
            Pose(a, 1.0f, s / 0.2f, Vec2(UiStyle::REF_WIDTH * (1.0f - k), 0.0f));
        } else if (s < SHOOT_TEXT_OUT_AT * SHOOT_TEXT_SECONDS) {
            Pose(a, 1.0f, 1.0f);
        } else {
            // k runs from 0 to 1 between the exit time and the end of the clip, carrying the text
            // one reference width to the left as it fades.
            float k = InCubic(Span(s, SHOOT_TEXT_OUT_AT * SHOOT_TEXT_SECONDS, SHOOT_TEXT_SECONDS));
            Pose(a, 1.0f, 1.0f - k, Vec2(-UiStyle::REF_WIDTH * k, 0.0f));
        }
    }));
    c->AddState(AnimatorState::Make(AFTER_SHOT_IN, AFTER_SHOT_SECONDS, false, [](Animator& a, float t) {
        const float s = t * AFTER_SHOT_SECONDS;
        // Pops up to 1.35 at 0.18 s, then gives back 0.35 to reach 1.0 at 0.3 s, exactly where the
        // constant takes over, so there is no jump.
        float scale = s < 0.3f ? 1.35f * OutCubic(s / 0.18f) - 0.35f * Span(s, 0.18f, 0.3f) : 1.0f;
        float up = 60.0f * OutCubic(Span(s, 1.0f, AFTER_SHOT_SECONDS));
        // The fade starts 0.1 s after the rise does, so the text is seen moving before it thins
        // out.
        float alpha = 1.0f - Span(s, 1.1f, AFTER_SHOT_SECONDS);
        Pose(a, std::max(scale, 0.0f), alpha * Clamp(s / 0.08f), Vec2(0.0f, up));
    }));
    c->AddState(AnimatorState::Make(TEXT_INTRO_IN, TEXT_INTRO_SECONDS, false, [](Animator& a, float t) {
        // Lands from above: scale falls from 2.2 to 1.0, dipping just under 1 before it settles,
        // and alpha is full two thirds of the way through.
        Pose(a, 2.2f - 1.2f * OutBack(t, 1.4f), OutCubic(t * 1.5f));
    }));
    c->AddState(AnimatorState::Make("Shown", 1.0f, true, [](Animator& a, float) { Pose(a, 1.0f, 1.0f); }));
    c->AddTransition(AnimatorTransition::OnTrigger("", SHOOT_TEXT_IN, SHOOT_TEXT_IN));
    c->AddTransition(AnimatorTransition::OnTrigger("", AFTER_SHOT_IN, AFTER_SHOT_IN));
    c->AddTransition(AnimatorTransition::OnTrigger("", TEXT_INTRO_IN, TEXT_INTRO_IN));
    c->AddTransition(AnimatorTransition::AtExit(SHOOT_TEXT_IN, "Idle"));
    c->AddTransition(AnimatorTransition::AtExit(AFTER_SHOT_IN, "Idle"));
    c->AddTransition(AnimatorTransition::AtExit(TEXT_INTRO_IN, "Shown"));
    return c;
}

// ShowHide with an elastic entrance, plus a Redo bump for a badge that is already up. Showing and
// Redo both carry an EVENT_SWAP mark, so a listener hears it whichever way the badge is refreshed.
std::unique_ptr<IAnimatorController> Badge() {
    auto c = ShowHide(
        BADGE_SECONDS, 0.2f, [](Animator& a, float t) { Pose(a, OutElastic(t), Clamp(t * 4.0f)); },
        [](Animator& a, float t) { Pose(a, 1.0f - InBack(t), 1.0f - t); },
        [](Animator& a, float) { Pose(a, 0.0f, 0.0f); }, {{0.05f, EVENT_SWAP}});
    c->AddState(AnimatorState::Make("Redo", BADGE_SECONDS, false, [](Animator& a, float t) {
        // Scale climbs from 1 to 1.4 at t = 0.4 and eases back to 1 at the end, meeting the
        // Visible pose.
        float bump = t < 0.4f ? OutCubic(t / 0.4f) : 1.0f - InOutCubic(Span(t, 0.4f, 1.0f));
        Pose(a, 1.0f + 0.4f * bump, 1.0f);
    })).events = {{0.4f, EVENT_SWAP}};
    // ShowHide knows nothing of Redo, so the state needs its own way out; without it a badge
    // hidden during the bump would finish the bump first.
    c->AddTransition(AnimatorTransition::When("Redo", "Hiding", NotShown));
    // Redo starts from Visible or Showing, so the trigger cannot bring up a badge that is hidden
    // or hiding.
    c->AddTransition(AnimatorTransition::OnTrigger("Visible", "Redo", REDO_TRIGGER));
    c->AddTransition(AnimatorTransition::OnTrigger("Showing", "Redo", REDO_TRIGGER));
    c->AddTransition(AnimatorTransition::AtExit("Redo", "Visible"));
    return c;
}

std::unique_ptr<IAnimatorController> Hat() {
    auto c = std::make_unique<AnimatorController>("Idle");
    c->AddState(AnimatorState::Make("Idle", 1.0f, true, [](Animator& a, float) { Pose(a, 1.0f, 1.0f); }));
    // Each half is one sine arch that begins and ends at 0: scale peaks at 1.55 at t = 0.25, is
    // back to 1 at 0.5, and peaks at 1.25 at 0.75.
    c->AddState(AnimatorState::Make("Show", HAT_SECONDS, false, [](Animator& a, float t) {
        // Two bounces, the second smaller.
        float b = t < 0.5f ? std::sin(t / 0.5f * 3.14159265f) * 0.55f : std::sin(Span(t, 0.5f, 1.0f) * 3.14159265f) * 0.25f;
        Pose(a, 1.0f + b, 1.0f);
    }));
    c->AddTransition(AnimatorTransition::OnTrigger("", "Show", SHOW));
    c->AddTransition(AnimatorTransition::AtExit("Show", "Idle"));
    return c;
}

std::unique_ptr<IAnimatorController> Attention() {
    auto c = std::make_unique<AnimatorController>("Still");
    c->AddState(AnimatorState::Make("Still", 1.0f, true, [](Animator& a, float) { Pose(a, 1.0f, 1.0f); }));
    // A double heartbeat, 72 a minute at 0.8333 s a loop. Scale peaks at 1.14 when k is 0.075 and
    // at about 1.08 when k is 0.225, then rests at 1 from 0.3 to the end of the loop.
    c->AddState(AnimatorState::Make("Beat", 0.8333f, true, [](Animator& a, float t) {
        float k = t - std::floor(t);
        float beat = k < 0.15f ? std::sin(k / 0.15f * 3.14159265f) : (k < 0.3f ? 0.6f * std::sin(Span(k, 0.15f, 0.3f) * 3.14159265f) : 0.0f);
        Pose(a, 1.0f + 0.14f * beat, 1.0f);
    }));
    c->AddTransition(AnimatorTransition::When("Still", "Beat", [](const Animator& a) { return a.GetBool(ATTENTION_ON); }));
    c->AddTransition(AnimatorTransition::When("Beat", "Still", [](const Animator& a) { return !a.GetBool(ATTENTION_ON); }));
    return c;
}

// Swaps the node's picture; the names are made once per model, and a swap copies into the
// string the picture already has, so a running animation allocates nothing.
void Picture(Animator& a, const std::string& sprite) {
    if (auto* img = a.GetComponent<Image>(); img && img->sprite != sprite) img->sprite = sprite;
}

// An arrow facing the side it points, drifting a few pixels that way and back.
std::unique_ptr<IAnimatorController> WindArrow() {
    // Makes the pose function for one side, +1 right or -1 left, with the picture's name stored
    // inside it. The swing is 4 units either way of restX: for the left arrow, k = 0.25 gives
    // restX - 4 and k = 0.75 gives restX + 4.
    auto facing = [](float side) {
        return [side, sprite = UiPictures::Picture(side > 0.0f ? UiPictures::ICON_ARROW : UiPictures::ICON_ARROW_LEFT)](
                   Animator& a, float t) {
            float k = t - std::floor(t);
            Picture(a, sprite);
            if (auto* rt = a.GetComponent<RectTransform>())
                rt->anchoredPosition =
                    Vec2(a.GetFloat("restX") + side * 4.0f * std::sin(k * 2.0f * 3.14159265f), a.GetFloat("restY"));
        };
    };
    auto c = std::make_unique<AnimatorController>("Right");
    c->AddState(AnimatorState::Make("Right", 1.2f, true, facing(1.0f)));
    c->AddState(AnimatorState::Make("Left", 1.2f, true, facing(-1.0f)));
    c->AddTransition(AnimatorTransition::When("Right", "Left", [](const Animator& a) { return a.GetBool(WIND_LEFT); }));
    c->AddTransition(AnimatorTransition::When("Left", "Right", [](const Animator& a) { return !a.GetBool(WIND_LEFT); }));
    return c;
}

// Three blades in three poses a third of a blade apart: a turn is nine pictures.
std::unique_ptr<IAnimatorController> Spin() {
    std::array<std::string, 3> frames = {UiPictures::Picture(UiPictures::ICON_PROPELLOR),
                                         UiPictures::Picture(UiPictures::ICON_PROPELLOR_2),
                                         UiPictures::Picture(UiPictures::ICON_PROPELLOR_3)};
    auto c = std::make_unique<AnimatorController>("Spin");
    c->AddState(AnimatorState::Make("Spin", 1.0f, true, [frames](Animator& a, float t) {
        float k = t - std::floor(t);
        // Nine steps a loop, cycling through the three pictures: k = 0.5 gives step 4, and 4 % 3
        // picks the second one. The modulo also keeps the index inside the array.
        Picture(a, frames[static_cast<size_t>(k * 9.0f) % 3]);
    }));
    return c;
}

}  // namespace

// Call this again whenever layout moves the node: the poses overwrite anchoredPosition from these
// two values, so a position set directly is lost on the next pose.
void SetRest(Animator& animator, Vec2 anchoredPosition) {
    animator.SetFloat("restX", anchoredPosition.x);
    animator.SetFloat("restY", anchoredPosition.y);
}

void Register() {
    // A function-local static is initialised once, so repeated calls to Register do nothing more.
    static const bool once = [] {
        AnimatorControllerRegistry::Register(POP_DIALOG, PopDialog);
        AnimatorControllerRegistry::Register(SLIDE_DIALOG, SlideDialog);
        AnimatorControllerRegistry::Register(FADE, Fade);
        AnimatorControllerRegistry::Register(TEXT, TextModel);
        AnimatorControllerRegistry::Register(BADGE, Badge);
        AnimatorControllerRegistry::Register(HAT, Hat);
        AnimatorControllerRegistry::Register(ATTENTION, Attention);
        AnimatorControllerRegistry::Register(WIND_ARROW, WindArrow);
        AnimatorControllerRegistry::Register(SPIN, Spin);
        return true;
    }();
    (void)once;
}

namespace {
// Registers the models during static initialisation. A linker may drop an object file from a
// static library when nothing refers to it, and this line with it; a direct call to Register()
// works in either case.
[[maybe_unused]] const bool registered = (Register(), true);
}

}  // namespace velmora::UiAnimations
