// Button: raises onClick when a press is released over it while it is interactable.
#pragma once

#include "engine/Selectable.h"

namespace velmora {

class Button : public Behaviour<Button, Selectable> {
public:
    ComponentEvent<> onClick;

    void OnPointerClick(const PointerEventData&) override;
    // What a click does, for scripted play and tests that don't go through a pointer.
    // Ignored while the button is not interactable, like a real press.
    void Press();
};

}  // namespace velmora
