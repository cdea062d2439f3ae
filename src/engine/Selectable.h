// Selectable: the base of controls a player can operate (buttons, toggles, input
// fields). A control reacts only while it is interactable, enabled, active and every
// canvas group above it is interactable.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace velmora {

// An event held by a component: copying the component gives the copy an event with no
// handlers (the handlers belong to whoever subscribed to the original).
template <class... Args>
class ComponentEvent : public Event<Args...> {
public:
    ComponentEvent() = default;
    ComponentEvent(const ComponentEvent&) : Event<Args...>() {}
    ComponentEvent& operator=(const ComponentEvent&) { return *this; }
};

class Selectable : public Component, public IPointerClickHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    // Held down by a pointer right now (for the pressed look).
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnDisable() override { pressed_ = false; }

protected:
    bool pressed_ = false;
};

}  // namespace velmora
