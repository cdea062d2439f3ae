// ButtonAction: what a menu button does, set when its scene is built. The action should
// reach other objects through handles (they may be gone by the time it is pressed).
#pragma once

#include <functional>

#include "engine/Component.h"

namespace velmora {

class Button;

class ButtonAction : public Behaviour<ButtonAction> {
public:
    std::function<void()> action;

    void Start() override;

    // Gives `button` an action (replacing one it had).
    static void Set(Button* button, std::function<void()> action);
    // Switches a button on or off for presses; one that is off stays in place, faded, so
    // the player sees it is there but can't be used now.
    static void SetUsable(Button* button, bool usable);
};

}  // namespace velmora
