// ToggleGroup: at most one of its toggles is on. Unless `allowSwitchOff`, a press on
// the toggle that is on leaves it on (a tab bar always shows one page).
#pragma once

#include <vector>

#include "engine/Component.h"

namespace velmora {

class Toggle;

class ToggleGroup : public Behaviour<ToggleGroup> {
public:
    ToggleGroup() = default;
    // A copied group starts empty; the copied toggles join it when they are enabled.
    ToggleGroup(const ToggleGroup& o) : Behaviour(o), allowSwitchOff(o.allowSwitchOff) {}

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    // Turns every toggle off, whatever allowSwitchOff says (a page that opens blank).
    void SetAllTogglesOff(bool notify = true);

    // Used by Toggle.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace velmora
