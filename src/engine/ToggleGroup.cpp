/*
 * Keeps handles to the enabled toggles of one group and switches the others off when one goes on.
 * A Toggle registers when enabled, reports itself when it turns on, and unregisters when disabled.
 * Switching a toggle off from here cannot loop back, since a Toggle reports to its group only when
 * turning on.
 */
#include "engine/ToggleGroup.h"

#include "engine/Toggle.h"

namespace velmora {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& h : toggles_)
        if (h == toggle) return;
    toggles_.push_back(Handle<Toggle>(toggle));
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops handles that no longer lead to a toggle, so dead entries do not pile up.
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return h == toggle || !h; });
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Indexing: a handler of a toggle going off may add toggles to this group.
    for (size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i].Get();
        if (!t || t == toggle || !t->isOn()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i].Get();
        if (!t) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

}  // namespace velmora
