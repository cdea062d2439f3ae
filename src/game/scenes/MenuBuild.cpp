/*
 * Builds the shared menu pieces from kit calls with fixed offsets, styles and text keys, adding
 * children to the parent it is given and keeping no state of its own. Title and close button need
 * a DialogHandler already on its panel, so StackDialog comes before them.
 */
#include "game/scenes/MenuBuild.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/ui/ButtonAction.h"
#include "game/uikit/UiPictures.h"

namespace velmora::MenuBuild {

// An image without a RectTransform is left as it is.
void StretchOver(Image& image) {
    if (auto* rt = image.GetComponent<RectTransform>()) rt->SetStretch();
}

void Logo(GameObject& parent, const UiKit::Box& box) {
    GameObject* logo = UiKit::Node(parent, "Logo", box);
    Text* name = UiKit::Label(*logo, "Name", UiKit::Top({0.0f, 0.0f}, {box.size.x, 110.0f}), "VELMORA", 88);
    UiKit::SetGradient(*name, UiStyle::GOLDEN);
    UiKit::SetOutline(*name, UiStyle::OUTLINE, 4.0f);
    // Starts 108 down under a 110-tall name box, so the two boxes overlap by 2.
    Text* line = UiKit::KeyLabel(*logo, "Subtitle", UiKit::Top({0.0f, -108.0f}, {box.size.x, 44.0f}),
                                 "MainMenu.Subtitle", UiStyle::FONT_BODY, UiStyle::TEXT_SOFT);
    (void)line;
}

Button* PriceButton(GameObject& parent, std::string_view name, const UiKit::Box& box, std::string_view icon, Text*& label) {
    Button* b = UiKit::MakeButton(parent, name, box, UiKit::ButtonKind::Gold, "", icon);
    // Shifted right to clear the icon: on a 200 by 60 button the label is 140 wide and centred 21
    // right of the middle, leaving 51 on the left.
    label = UiKit::Label(b->gameObject(), "Price",
                         UiKit::Center({box.size.y * 0.35f, 2.0f}, {box.size.x - box.size.y, box.size.y}), "",
                         UiStyle::FONT_LARGE);
    return b;
}

Text* Body(GameObject& parent, std::string_view name, const UiKit::Box& box, std::string_view key) {
    return UiKit::Paragraph(parent, name, box, key, UiStyle::FONT_BODY, UiStyle::TEXT_SOFT);
}

// The box is 360 wide whatever the dialog's own width.
Text* Title(DialogHandler& dialog, std::string_view key) {
    return UiKit::FitLabel(dialog.gameObject(), "Title", UiKit::Top({0.0f, -26.0f}, {360.0f, 52.0f}), key,
                           UiStyle::FONT_TITLE);
}

Button* CloseButton(DialogHandler& dialog) {
    // The positive offsets push the button 14 past the corner, up and to the right.
    Button* close = UiKit::IconButton(dialog.gameObject(), "Close", UiKit::TopRight({14.0f, 14.0f}, {56.0f, 56.0f}),
                                      UiPictures::ICON_CLOSE, UiKit::ButtonKind::Danger);
    // The click holds a handle, not the raw pointer, so it does nothing once the dialog is gone.
    Handle<DialogHandler> d(&dialog);
    ButtonAction::Set(close, [d] {
        if (DialogHandler* h = d.Get()) h->OnClose();
    });
    return close;
}

}  // namespace velmora::MenuBuild
