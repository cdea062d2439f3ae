// UiAnimations: the interface's motion, as animator models the kit's nodes play. Each
// reacts to the parameter names the screens use:
//
//   model          parameter (kind)          what a player sees
//   "UiPopDialog"  "isVisible" (bool)        pops up from 70 % with a small overshoot and fades in; shrinks away
//   "UiSlideDialog" "isVisible" (bool)       slides up from below the screen and settles; drops back down
//   "UiFade"       "isVisible" (bool)        fades in and out (the dim layer)
//   "UiText"       "shoottextin" (trigger)   sweeps in from the right, holds, sweeps out to the left
//                  "aftershotin" (trigger)   pops up big, settles, floats up and fades
//                  "textintroin" (trigger)   zooms down from twice its size and stays
//   "UiBadge"      "isVisible" (bool)        springs up from nothing; shrinks away
//                  "redoTrigger" (trigger)   pulses again while shown
//   "UiHat"        "show" (trigger)          a double bounce, then rests
//   "UiAttention"  "attention" (bool)        a steady heartbeat pulse while set
//   "UiWindArrow"  "windLeft" (bool)         the arrow picture faces left while set, and sways
//                                            the way it points
//   "UiSpin"       (the animator's speed)    the propellor's pictures in turn: a full turn a second at speed 1
//
// Positions move around a rest point kept in the animator's floats "restX"/"restY"
// (SetRest); alphas go through the node's CanvasGroup; sizes through its scale. Dialogs
// and the dim run on real time so they work in a paused game.
#pragma once

#include "engine/EngineMath.h"

namespace velmora {
class Animator;
}

namespace velmora::UiAnimations {

inline constexpr const char* POP_DIALOG = "UiPopDialog";
inline constexpr const char* SLIDE_DIALOG = "UiSlideDialog";
inline constexpr const char* FADE = "UiFade";
inline constexpr const char* TEXT = "UiText";
inline constexpr const char* BADGE = "UiBadge";
inline constexpr const char* HAT = "UiHat";
inline constexpr const char* ATTENTION = "UiAttention";
inline constexpr const char* WIND_ARROW = "UiWindArrow";
inline constexpr const char* SPIN = "UiSpin";

inline constexpr const char* IS_VISIBLE = "isVisible";
inline constexpr const char* SHOOT_TEXT_IN = "shoottextin";
inline constexpr const char* AFTER_SHOT_IN = "aftershotin";
inline constexpr const char* TEXT_INTRO_IN = "textintroin";
inline constexpr const char* REDO_TRIGGER = "redoTrigger";
inline constexpr const char* SHOW = "show";
inline constexpr const char* ATTENTION_ON = "attention";
inline constexpr const char* WIND_LEFT = "windLeft";

// Sent halfway through a badge's pop or pulse: the moment to swap its picture unseen.
inline constexpr const char* EVENT_SWAP = "Swap";

// Lengths in seconds.
inline constexpr float DIALOG_SECONDS = 0.3f;
inline constexpr float SLIDE_SECONDS = 0.45f;
inline constexpr float FADE_SECONDS = 0.2f;
inline constexpr float SHOOT_TEXT_SECONDS = 1.8f;
// Where through the turn text's motion it starts sweeping out (normalised time).
inline constexpr float SHOOT_TEXT_OUT_AT = 1.4f / SHOOT_TEXT_SECONDS;
inline constexpr float AFTER_SHOT_SECONDS = 1.5f;
inline constexpr float TEXT_INTRO_SECONDS = 0.45f;
inline constexpr float BADGE_SECONDS = 0.4f;
inline constexpr float HAT_SECONDS = 0.8f;

// Where the node rests; the motion is drawn around this point.
void SetRest(Animator& animator, Vec2 anchoredPosition);

// Registers the models (also done at start-up; safe to call again).
void Register();

}  // namespace velmora::UiAnimations
