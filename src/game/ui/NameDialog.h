// NameDialog: the player types the name other players will see. It starts with the
// current display name (cut to the field's limit); OK is usable only while the text is a
// name we can show others: not empty, at most MAX_NAME_CHARACTERS characters, valid
// UTF-8 and free of control characters.
#pragma once

#include <string>
#include <string_view>

#include "game/uikit/DialogHandler.h"

namespace velmora {

class Button;
class InputField;

class NameDialog : public Behaviour<NameDialog, DialogHandler> {
public:
    static constexpr int MAX_NAME_CHARACTERS = 16;

    Handle<InputField> input;
    Handle<Button> okButton;

    // The name others would see, or why not: empty when it is fine.
    static std::string Problem(std::string_view name);
    static bool IsValidName(std::string_view name) { return Problem(name).empty(); }
    // The typed name when there is one, else the generated one.
    static std::string DisplayName();
    // A name cut to `characters` characters, never inside a character.
    static std::string Cut(std::string_view name, size_t characters);

    void OnOk();
    void RefreshOk();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnOpened() override;
};

}  // namespace velmora
