// TutorialPictures: the coach's portrait and the pointing hand, drawn in code, and the
// coach's motion ("TutorialCoach": pops in, and talks while the animator's "speaking" is set).
#pragma once

#include <string_view>

#include "game/uikit/UiKit.h"

namespace velmora {
class CoachController;
}

namespace velmora::TutorialPictures {

inline constexpr const char* COACH = "tutorial/coach";
inline constexpr const char* COACH_TALKING = "tutorial/coach_talking";
// The finger's picture; the tutorial's pointer asks for it by this name.
inline constexpr const char* HAND = "Tutorial-hand";
inline constexpr const char* COACH_MODEL = "TutorialCoach";

// Registers the pictures and the coach's model (also done at start-up; safe to call again).
void Register();

// The coach's portrait in `box` under `parent`: a node with the coach controller and its
// animator (on real time), and the portrait as the figure it shows and hides.
CoachController* BuildCoach(GameObject& parent, const UiKit::Box& box, std::string_view name = "Coach");

}  // namespace velmora::TutorialPictures
