/*
 * Builds interface nodes in layers: a bare child object gets its place from Node or Stretch, then
 * a picture or text from Panel, Fill, Icon or Label. Buttons and dialogs are put together from
 * those and given their behaviour components. Nothing is remembered between calls; callers get a
 * pointer to what was just built and may adjust it. Order counts in places: a node is placed
 * before Animate reads its rest point, and a dialog is switched off last.
 */
#include "game/uikit/UiKit.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/TextMetrics.h"
#include "game/localization/LanguageController.h"
#include "game/localization/MyLocalization.h"
#include "game/localization/RichTextLocalizer.h"
#include "game/localization/TextLocalizer.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiButtonFeel.h"
#include "game/uikit/UiCanvasScaler.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiPictures.h"
#include "game/uikit/TextWrap.h"
#include "game/uikit/UiTextFit.h"

namespace velmora::UiKit {

namespace {
constexpr const char* BOLD_FONT = "DejaVuSans-Bold";

// The child has no RectTransform yet; Node and Stretch each add one and place it their own way.
GameObject* Make(GameObject& parent, std::string_view name) {
    return parent.scene().CreateObject(std::string(name), &parent.transform());
}
}  // namespace

Color ButtonColor(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return UiStyle::GREEN;
        case ButtonKind::Secondary: return UiStyle::BLUE;
        case ButtonKind::Danger: return UiStyle::RED;
        case ButtonKind::Gold: return UiStyle::GOLD;
        case ButtonKind::Dark: return UiStyle::NAVY_LIGHT;
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new kind lacks a colour.
    return UiStyle::GREEN;
}

Canvas* MakeCanvas(Scene& scene, std::string_view name, int sortingOrder) {
    GameObject* o = scene.CreateObject(std::string(name));
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Added after the Canvas, because the scaler looks for it on the same object when it wakes.
    o->AddComponent<UiCanvasScaler>();
    return canvas;
}

GameObject* Node(GameObject& parent, std::string_view name, const Box& box) {
    GameObject* o = Make(parent, name);
    o->AddComponent<RectTransform>()->SetAnchored(box.anchor, box.position, box.size, box.pivot);
    return o;
}

GameObject* Stretch(GameObject& parent, std::string_view name, float inset) {
    GameObject* o = Make(parent, name);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetStretch();
    // On a stretched node sizeDelta is added to the parent's size, so an inset of 5 gives -10 on
    // both axes: 5 off each side.
    rt->sizeDelta = Vec2(-2.0f * inset);
    return o;
}

Image* Panel(GameObject& parent, std::string_view name, const Box& box, Color color, std::string_view picture) {
    auto* img = Node(parent, name, box)->AddComponent<Image>();
    img->sprite = UiPictures::Picture(picture);
    img->type = Image::Type::Sliced;
    // The border has to match the picture's corners or they stretch. A picture not named here gets
    // the panel's border, so one with other corners needs its own case.
    img->border = picture == UiPictures::BUTTON ? UiPictures::BUTTON_BORDER
                  : picture == UiPictures::PILL ? UiPictures::PILL_BORDER
                  : picture == UiPictures::BAR  ? UiPictures::BAR_BORDER
                                                : UiPictures::PANEL_BORDER;
    img->color = color;
    // Only buttons and dialogs take presses; a HUD panel must not swallow the swipe behind it.
    img->raycastTarget = false;
    return img;
}

Image* Fill(GameObject& track, std::string_view name, float inset, Color color, bool vertical) {
    auto* fill = Stretch(track, name, inset)->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = vertical ? Image::FillMethod::Vertical : Image::FillMethod::Horizontal;
    // One constant serves both directions: left for a horizontal fill, bottom for a vertical one.
    fill->fillOrigin = Image::ORIGIN_LEFT_OR_BOTTOM;
    fill->color = color;
    fill->raycastTarget = false;
    fill->SetFillAmount(0.0f);
    return fill;
}

Image* Icon(GameObject& parent, std::string_view name, const Box& box, std::string_view picture, Color color) {
    auto* img = Node(parent, name, box)->AddComponent<Image>();
    img->sprite = UiPictures::Picture(picture);
    img->preserveAspect = true;
    img->color = color;
    // A press on a button's icon must go to the button's face behind it, not stop at the icon.
    img->raycastTarget = false;
    return img;
}

void SetGradient(Text& text, const UiStyle::Gradient& gradient) {
    text.useGradient = true;
    text.gradientTop = gradient.top;
    text.gradientBottom = gradient.bottom;
}

void SetOutline(Text& text, Color color, float width) {
    text.outlineColor = color;
    text.outlineWidth = width;
}

Text* Label(GameObject& parent, std::string_view name, const Box& box, std::string text, int fontSize, Color color,
            TextAnchor alignment) {
    auto* t = Node(parent, name, box)->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->font = BOLD_FONT;
    t->color = color;
    t->alignment = alignment;
    // The kit's default outline; a caller can change it afterwards, as MakeButton does.
    SetOutline(*t);
    t->shadowColor = UiStyle::SHADOW;
    t->shadowOffset = UiStyle::SHADOW_OFFSET;
    return t;
}

float TextWidth(std::string_view text, int fontSize) {
    float widest = 0.0f;
    size_t at = 0;
    // With <= an empty last line is measured too, and empty text runs the loop once. For "ab\ncde"
    // the lines start at 0 and 3, then at becomes 7, past the size of 6, and the loop ends.
    while (at <= text.size()) {
        size_t end = std::min(text.find('\n', at), text.size());
        widest = std::max(widest, TextMetrics::LineWidth(text.substr(at, end - at), fontSize));
        at = end + 1;
    }
    // The outline rings the glyphs on both sides.
    return widest > 0.0f ? widest + 2.0f * UiStyle::OUTLINE_WIDTH : 0.0f;
}

int FitFontSize(std::string_view text, float width, int maxSize) {
    const float atMax = TextWidth(text, maxSize);
    if (atMax <= width) return maxSize;
    // Widths grow about in step with the size: start from that guess, then step down
    // while the font's hinting still leaves the line too wide.
    int size = static_cast<int>(static_cast<float>(maxSize) * width / atMax);
    // A text 250 wide at size 30 that must fit 200 starts from 24. The outline doesn't shrink with
    // the font, which is another reason the guess can be too wide. At FONT_TINY the search stops
    // even if the text still doesn't fit. maxSize must not be below FONT_TINY, since std::clamp
    // needs its bounds in order.
    size = std::clamp(size, UiStyle::FONT_TINY, maxSize);
    while (size > UiStyle::FONT_TINY && TextWidth(text, size) > width) --size;
    return size;
}

std::string Tr(std::string_view key) {
    if (std::optional<std::string> s = LanguageController::GetString(key)) return *s;
    return std::string(key);
}

Text* KeyLabel(GameObject& parent, std::string_view name, const Box& box, std::string_view key, int fontSize,
               Color color, TextAnchor alignment) {
    // The tables may not be read yet while a scene is being built: the label then fills in
    // before its first frame, through its localizer.
    const std::string* now = MyLocalization::instance().GetString(key);
    // Unlike Tr, a key without text leaves the label empty here instead of showing the key.
    Text* t = Label(parent, name, box, now ? *now : std::string(), fontSize, color, alignment);
    t->gameObject().AddComponent<TextLocalizer>()->key = std::string(key);
    return t;
}

Text* Paragraph(GameObject& parent, std::string_view name, const Box& box, std::string_view key, int fontSize,
                Color color, TextAnchor alignment) {
    const std::string* now = MyLocalization::instance().GetString(key);
    // The line breaks are converted here as well as the localizer being added below, so text that
    // is already loaded starts out in its broken-up form.
    Text* t = Label(parent, name, box, now ? RichTextLocalizer::WithLineBreaks(*now) : std::string(), fontSize, color,
                    alignment);
    t->gameObject().AddComponent<RichTextLocalizer>()->key = std::string(key);
    t->gameObject().AddComponent<TextWrap>();
    return t;
}

Text* FitLabel(GameObject& parent, std::string_view name, const Box& box, std::string_view key, int fontSize,
               Color color, TextAnchor alignment) {
    // Without a key no localizer is added, so nothing tied to a key competes with the text the
    // code sets.
    Text* t = key.empty() ? Label(parent, name, box, "", fontSize, color, alignment)
                          : KeyLabel(parent, name, box, key, fontSize, color, alignment);
    auto* fit = t->gameObject().AddComponent<UiTextFit>();
    // The cap goes in before Fit() runs, so the first fit already works from the requested size.
    fit->maxSize = fontSize;
    fit->Fit();
    return t;
}

void FitTogether(const std::vector<Text*>& labels) {
    // Handles rather than raw pointers, because the row stays in the fitters after this call and a
    // label may be destroyed before the others.
    std::vector<Handle<Text>> row;
    for (Text* t : labels)
        if (t) row.emplace_back(t);
    // Each fitter gets the whole row, its own label included. Labels without a fitter are passed
    // over here but stay in the row.
    for (Text* t : labels)
        if (auto* fit = t ? t->GetComponent<UiTextFit>() : nullptr) fit->together = row;
    // Only the first label's fitter is run here; if that entry is null or has no fitter, this call
    // runs no fit.
    if (!labels.empty() && labels.front())
        if (auto* fit = labels.front()->GetComponent<UiTextFit>()) fit->Fit();
}

Button* MakeButton(GameObject& parent, std::string_view name, const Box& box, ButtonKind kind, std::string_view key,
                   std::string_view icon) {
    Image* face = Panel(parent, name, box, ButtonColor(kind), UiPictures::BUTTON);
    // Panel switched presses off; the face needs them for the button to work.
    face->raycastTarget = true;
    GameObject& o = face->gameObject();
    auto* button = o.AddComponent<Button>();
    o.AddComponent<UiButtonFeel>();
    const float h = box.size.y;
    float labelLeft = 0.0f;
    if (!icon.empty()) {
        float s = h * 0.56f;
        Icon(o, "Icon", Left({h * 0.32f, h * 0.04f}, {s, s}), icon);
        // For a height of 100 the icon is 56 wide and spans 32 to 88 from the left, and labelLeft
        // becomes 76.8.
        labelLeft = h * 0.32f + s * 0.8f;
    }
    if (!key.empty()) {
        // The label sits on the face, above the lip at the bottom.
        int size = h >= 70.0f ? UiStyle::FONT_LARGE : UiStyle::FONT_BODY;
        // Moving the centre by half of labelLeft keeps a 12 unit margin on the right. On a 300 x
        // 100 button with an icon the label is 199.2 wide and runs from 88.8 to 288, just clear of
        // the icon; without one it runs from 12 to 288.
        Text* label = FitLabel(o, "Label", Center({labelLeft * 0.5f, h * 0.05f}, {box.size.x - labelLeft - 24.0f, h}),
                               key, size);
        label->outlineColor = UiStyle::OUTLINE.WithAlpha(0.55f);
    }
    return button;
}

Button* IconButton(GameObject& parent, std::string_view name, const Box& box, std::string_view icon,
                   ButtonKind kind) {
    Image* face = Panel(parent, name, box, ButtonColor(kind), UiPictures::BUTTON);
    face->raycastTarget = true;
    GameObject& o = face->gameObject();
    auto* button = o.AddComponent<Button>();
    o.AddComponent<UiButtonFeel>();
    // The shorter side decides, so the icon also fits an oblong button: 80 x 60 gives an icon of
    // 33.
    float s = std::min(box.size.x, box.size.y) * 0.55f;
    Icon(o, "Icon", Center({0.0f, box.size.y * 0.04f}, {s, s}), icon);
    return button;
}

Text* ButtonLabel(const Button& button) {
    // Looks at direct children only and goes by name, so the label must stay named "Label" and
    // directly under the button.
    for (Transform* c : button.transform().children())
        if (c->gameObject().name == "Label") return c->gameObject().GetComponent<Text>();
    return nullptr;
}

Animator* Animate(GameObject& node, std::string_view model, bool realTime) {
    // The models have to be registered before SetController asks for one by name.
    UiAnimations::Register();
    // An existing group or animator is reused, so a second call on a node changes its model
    // instead of adding components.
    if (!node.GetComponent<CanvasGroup>()) node.AddComponent<CanvasGroup>();
    auto* a = node.GetComponent<Animator>();
    if (!a) a = node.AddComponent<Animator>();
    a->SetController(model);
    // False leaves the mode as it is; it doesn't put a real-time animator back on game time.
    if (realTime) a->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The place is read once, now. Code that moves the node later must call SetRest again, or the
    // motion keeps using the old point.
    if (auto* rt = node.GetComponent<RectTransform>()) UiAnimations::SetRest(*a, rt->anchoredPosition);
    return a;
}

UiDialog* MakeDialog(GameObject& parent, std::string_view name, Vec2 size, bool slide) {
    Image* panel = Panel(parent, name, Center({0.0f, 0.0f}, size));
    GameObject& o = panel->gameObject();
    // The panel catches presses so a tap on the dialog never reaches what lies behind it.
    panel->raycastTarget = true;
    // UiDialog tests for states named "Visible" and "Hidden", so a model used for a dialog must
    // have both; otherwise Hide() would never finish.
    Animate(o, slide ? UiAnimations::SLIDE_DIALOG : UiAnimations::POP_DIALOG, true);
    auto* dialog = o.AddComponent<UiDialog>();
    // Switched off directly, not through Hide(): the dialog was never open, so no motion plays and
    // onHidden isn't raised.
    o.SetActive(false);
    return dialog;
}

UiDialog* MakeDim(GameObject& parent, std::string_view name) {
    GameObject* o = Stretch(parent, name);
    // Made without Panel, which would turn presses off; the dim has to catch them.
    auto* img = o->AddComponent<Image>();
    img->color = UiStyle::DIM;
    Animate(*o, UiAnimations::FADE, true);
    // The same component as a dialog's, so the dim is shown, hidden and waited for in the same
    // way.
    auto* dialog = o->AddComponent<UiDialog>();
    o->SetActive(false);
    return dialog;
}

}  // namespace velmora::UiKit
