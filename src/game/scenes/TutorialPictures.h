// TutorialPictures: the coach's portrait and the pointing hand, drawn in code, and the
// coach's motion ("TutorialCoach": pops in, and talks while the animator's "speaking" is set).
#pragma once

namespace velmora::TutorialPictures {

inline constexpr const char* COACH = "tutorial/coach";
inline constexpr const char* COACH_TALKING = "tutorial/coach_talking";
// The finger's picture; the tutorial's pointer asks for it by this name.
inline constexpr const char* HAND = "Tutorial-hand";
inline constexpr const char* COACH_MODEL = "TutorialCoach";

// Registers the pictures and the coach's model (also done at start-up; safe to call again).
void Register();

}  // namespace velmora::TutorialPictures
