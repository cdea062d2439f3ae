// UiKit: builders for the interface every screen is made of — canvases, nodes, panels,
// labels, buttons, icons, dialogs and the dim layer — all in the shared style (UiStyle)
// with the kit's pictures (UiPictures) and motion (UiAnimations). See docs/ui-style.md.
//
//   Canvas* canvas = UiKit::MakeCanvas(scene, "DialogCanvas", UiStyle::ORDER_DIALOGS);
//   UiDialog* d = UiKit::MakeDialog(canvas->gameObject(), "PauseDialog", {400, 520});
//   UiKit::KeyLabel(d->gameObject(), "Title", UiKit::Top({0, -40}, {360, 50}), "Pause.Title", UiStyle::FONT_TITLE);
//   Button* b = UiKit::MakeButton(d->gameObject(), "Resume", UiKit::Bottom({0, 40}, {260, 76}),
//                                 UiKit::ButtonKind::Primary, "Pause.Resume");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/EngineMath.h"
#include "engine/Text.h"
#include "game/uikit/UiStyle.h"

namespace velmora {

class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class Scene;
class UiDialog;

namespace UiKit {

// Where a node sits in its parent: an anchor point (0..1 of the parent), the pivot's
// offset from it, the size, and the pivot (0..1 of the node).
struct Box {
    Vec2 anchor{0.5f};
    Vec2 position{0.0f};
    Vec2 size{100.0f};
    Vec2 pivot{0.5f};
};
// Boxes anchored at the parent's middle, top, bottom, and corners; the pivot is the same
// side of the node, so `position` is the gap from that edge.
inline Box Center(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, position, size, {0.5f, 0.5f}}; }
inline Box Top(Vec2 position, Vec2 size) { return {{0.5f, 1.0f}, position, size, {0.5f, 1.0f}}; }
inline Box Bottom(Vec2 position, Vec2 size) { return {{0.5f, 0.0f}, position, size, {0.5f, 0.0f}}; }
inline Box TopLeft(Vec2 position, Vec2 size) { return {{0.0f, 1.0f}, position, size, {0.0f, 1.0f}}; }
inline Box TopRight(Vec2 position, Vec2 size) { return {{1.0f, 1.0f}, position, size, {1.0f, 1.0f}}; }
inline Box BottomLeft(Vec2 position, Vec2 size) { return {{0.0f, 0.0f}, position, size, {0.0f, 0.0f}}; }
inline Box BottomRight(Vec2 position, Vec2 size) { return {{1.0f, 0.0f}, position, size, {1.0f, 0.0f}}; }
inline Box Left(Vec2 position, Vec2 size) { return {{0.0f, 0.5f}, position, size, {0.0f, 0.5f}}; }
inline Box Right(Vec2 position, Vec2 size) { return {{1.0f, 0.5f}, position, size, {1.0f, 0.5f}}; }

enum class ButtonKind {
    Primary,    // green: play, continue, the way forward
    Secondary,  // blue: restart, other choices
    Danger,     // red: quit, close
    Gold,       // gold: spend gold balls or coins, watch a video
    Dark,       // navy: quiet choices on a coloured background
};
Color ButtonColor(ButtonKind kind);

// A screen-space canvas on the 540 x 960 reference, kept whole on any screen.
Canvas* MakeCanvas(Scene& scene, std::string_view name, int sortingOrder);

GameObject* Node(GameObject& parent, std::string_view name, const Box& box);
// A node that fills its parent (less `inset` on every side).
GameObject* Stretch(GameObject& parent, std::string_view name, float inset = 0.0f);

// A rounded panel (9-slice), tinted.
Image* Panel(GameObject& parent, std::string_view name, const Box& box, Color color = UiStyle::PANEL,
             std::string_view picture = "panels/panel");
// A meter's fill inside `track` (`inset` in from its edges), growing from the left or the
// bottom as its fill amount rises; starts empty.
Image* Fill(GameObject& track, std::string_view name, float inset, Color color, bool vertical = false);
// A picture from UiPictures (or one shipped under assets/ui/), keeping its aspect.
Image* Icon(GameObject& parent, std::string_view name, const Box& box, std::string_view picture,
            Color color = UiStyle::WHITE);

// A label in the game's bold face with the kit's outline and drop shadow.
Text* Label(GameObject& parent, std::string_view name, const Box& box, std::string text, int fontSize,
            Color color = UiStyle::WHITE, TextAnchor alignment = TextAnchor::MiddleCenter);
// The same, showing a text key in the current language (and again after a language change).
Text* KeyLabel(GameObject& parent, std::string_view name, const Box& box, std::string_view key, int fontSize,
               Color color = UiStyle::WHITE, TextAnchor alignment = TextAnchor::MiddleCenter);
// A one-line label that shrinks its font (down to FONT_TINY) to keep its text inside its
// width, whatever the language; `key` empty: a label whose text the code sets.
Text* FitLabel(GameObject& parent, std::string_view name, const Box& box, std::string_view key, int fontSize,
               Color color = UiStyle::WHITE, TextAnchor alignment = TextAnchor::MiddleCenter);
// Fitted labels (FitLabel, buttons' labels) that keep one size between them: a row of tabs
// or of a dialog's buttons takes the smallest size any of them needs.
void FitTogether(const std::vector<Text*>& labels);
// A paragraph: the key's text with its written line breaks (backslash-n in the strings), wrapped
// at spaces to the box and shrunk when it would still overflow it (TextWrap).
Text* Paragraph(GameObject& parent, std::string_view name, const Box& box, std::string_view key, int fontSize,
                Color color = UiStyle::WHITE, TextAnchor alignment = TextAnchor::MiddleCenter);
// The text of a key in the current language, or the key itself when it has no text.
std::string Tr(std::string_view key);
void SetGradient(Text& text, const UiStyle::Gradient& gradient);
// How wide a kit label draws `text` at `fontSize`: its widest line with the outline
// (TextMetrics: the real font in the window, an estimate headless).
float TextWidth(std::string_view text, int fontSize);
// The largest font size up to `maxSize` (and down to FONT_TINY) at which every line of
// `text` fits `width` units.
int FitFontSize(std::string_view text, float width, int maxSize);
void SetOutline(Text& text, Color color = UiStyle::OUTLINE, float width = UiStyle::OUTLINE_WIDTH);

// A button with a rounded face, a label showing `key` (empty: none) and an optional icon
// on its left; it sinks while held. The label is the child "Label", the icon "Icon".
Button* MakeButton(GameObject& parent, std::string_view name, const Box& box, ButtonKind kind,
                   std::string_view key, std::string_view icon = {});
// A round button showing only an icon.
Button* IconButton(GameObject& parent, std::string_view name, const Box& box, std::string_view icon,
                   ButtonKind kind = ButtonKind::Dark);
// The label of a button made above (null if it has none).
Text* ButtonLabel(const Button& button);

// A dialog: a centred panel of `size` under `parent` (a canvas) that pops in and out on
// real time (or slides up from below with `slide`). Starts hidden and switched off.
UiDialog* MakeDialog(GameObject& parent, std::string_view name, Vec2 size, bool slide = false);
// The full-screen dark layer behind dialogs: catches presses, fades in and out.
UiDialog* MakeDim(GameObject& parent, std::string_view name = "Dim");

// Gives a node an animator playing one of UiAnimations' models, with its current place as
// the rest point and a canvas group for its fades.
Animator* Animate(GameObject& node, std::string_view model, bool realTime = false);

}  // namespace UiKit
}  // namespace velmora
