// MenuBuild: pieces the menu scenes share — a picture stretched over its parent, the
// game's logo, a dialog that sits on the dialog stack (the kit's panel and dim with a
// DialogHandler on it), its title and close button, and a counter pill.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "game/uikit/DialogHandler.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"

namespace velmora {

class Image;
class Text;

namespace MenuBuild {

void StretchOver(Image& image);
void Logo(GameObject& parent, const UiKit::Box& box);

// The kit's dialog of `size` on `canvas` with its own dim, running T (a DialogHandler).
template <class T>
T* StackDialog(GameObject& canvas, std::string_view name, Vec2 size) {
    GameObject* dim = &UiKit::MakeDim(canvas, std::string(name) + "Dim")->gameObject();
    GameObject& panel = UiKit::MakeDialog(canvas, name, size)->gameObject();
    T* dialog = panel.AddComponent<T>();
    dialog->dim = dim;
    return dialog;
}

// A gold button showing an icon and a price or amount (`label`, set by the caller).
Button* PriceButton(GameObject& parent, std::string_view name, const UiKit::Box& box, std::string_view icon, Text*& label);
// A paragraph of a dialog or page: localized, broken into lines that fit.
Text* Body(GameObject& parent, std::string_view name, const UiKit::Box& box, std::string_view key);
// A title across the top of a dialog.
Text* Title(DialogHandler& dialog, std::string_view key);
// The round close button in a dialog's top-right corner: closes it.
Button* CloseButton(DialogHandler& dialog);

}  // namespace MenuBuild
}  // namespace velmora
