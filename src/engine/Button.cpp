/*
 * Sends pointer clicks and scripted presses through one interactable check to onClick.
 */
#include "engine/Button.h"

namespace velmora {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace velmora
