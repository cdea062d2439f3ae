#include "engine/Toggle.h"

#include "engine/ToggleGroup.h"

namespace velmora {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        RefreshGraphic();
        return;
    }
    isOn_ = on;
    RefreshGraphic();
    // Others in the group go off first, so a handler of this event sees a valid group.
    // An inactive toggle is not part of its group and leaves the others alone.
    if (on && isActiveAndEnabled())
        if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::RefreshGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = Handle<ToggleGroup>(group);
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this, true);
    }
}


void Toggle::OnPointerClick(const PointerEventData&) { Press(); }

void Toggle::Press() {
    if (!IsInteractable()) return;
    ToggleGroup* g = group_.Get();
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    RefreshGraphic();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::Start() { RefreshGraphic(); }

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::RemapReferences(const ReferenceMap& map) {
    map.Remap(graphic);
    map.Remap(group_);
}

}  // namespace velmora
