// The built-in show/hide motion of dialogs, toasts and badges, registered as the model
// "Dialog": the animator bool "isVisible" drives it. Showing grows the node from
// SHOWN_FROM_SCALE to full size while its canvas group (if it has one) fades in, over
// DURATION seconds; hiding plays the same backwards and ends at scale 0, so a hidden
// dialog that is still active neither shows nor catches presses. Dialogs give their
// animator updateMode UnscaledTime so they open and close in a paused game.
//
// States: "Hidden" (default), "Showing", "Visible", "Hiding".
#pragma once

#include <memory>

#include "engine/AnimatorController.h"

namespace velmora {

class DialogAnimatorController {
public:
    static constexpr const char* MODEL = "Dialog";
    static constexpr const char* IS_VISIBLE = "isVisible";
    static constexpr float DURATION = 0.25f;
    static constexpr float SHOWN_FROM_SCALE = 0.6f;

    static std::unique_ptr<IAnimatorController> Build();
};

}  // namespace velmora
