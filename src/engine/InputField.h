// InputField: a one-line text entry (the player's name). Pressing it gives it the focus;
// while focused it takes the characters typed each frame (Input::inputString),
// Backspace removes the last character and Return ends the edit, as does pressing
// anywhere else. `characterLimit` counts characters, not bytes (0: no limit).
#pragma once

#include <string>

#include "engine/Selectable.h"
#include "engine/Text.h"

namespace velmora {

class InputField : public Behaviour<InputField, Selectable>, public ISelectHandler {
public:
    Handle<Text> textComponent;   // shows the text
    Handle<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;
    ComponentEvent<const std::string&> onValueChanged;
    ComponentEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void RemapReferences(const ReferenceMap& map) override;

    // Number of characters (UTF-8 code points) in a text.
    static size_t CharacterCount(std::string_view s);

private:
    void Apply(std::string text, bool notify);
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace velmora
