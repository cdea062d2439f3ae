// MenuToast: the banner that slides down over the menu to announce a world or multiplayer
// just opened. A pending world announcement (kept in the save until shown) or a fresh
// multiplayer unlock slides in 1.2 s after the menu starts; buying a world announces it
// at once. It stays a few seconds and slides back up.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace velmora {

class RectTransform;
class Text;

class MenuToast : public Behaviour<MenuToast> {
public:
    static constexpr float START_DELAY = 1.2f;
    static constexpr float SHOWN_SECONDS = 3.0f;
    static constexpr float SLIDE_SECONDS = 0.35f;

    Handle<Text> text;
    Handle<RectTransform> panel;  // slides between hiddenY and shownY
    float shownY = -20.0f;
    float hiddenY = 160.0f;

    bool showing() const { return showing_; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

    // Shows a world's announcement now.
    void ShowWorld(int world);

private:
    Routine DoShowLater(float delay);
    void SlideIn();
    float slideTime_ = -1.0f;
    bool showing_ = false;
};

}  // namespace velmora
