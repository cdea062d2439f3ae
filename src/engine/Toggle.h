// Toggle: an on/off control (sound and music switches, page tabs, language choice).
// A press flips it; in a ToggleGroup turning one on turns the others off.
// `graphic` (the check mark) is shown exactly while the toggle is on.
#pragma once

#include "engine/Graphic.h"
#include "engine/Selectable.h"

namespace velmora {

class ToggleGroup;

class Toggle : public Behaviour<Toggle, Selectable> {
public:
    Handle<Graphic> graphic;
    ComponentEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes (and lets the group react).
    void SetIsOn(bool on);
    // For code that shows a stored setting: no event, so no button sound or write-back.
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData&) override;
    // What a press does, for scripted play; ignored while not interactable.
    void Press();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void Set(bool on, bool notify);
    void RefreshGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace velmora
