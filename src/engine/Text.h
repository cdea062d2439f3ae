// Text: a label in a node's rectangle. "\n" breaks lines; with `useGradient` the glyphs
// blend from `gradientTop` to `gradientBottom` (multiplied by `color`). An outline
// (`outlineColor` with alpha above 0) rings the glyphs `outlineWidth` canvas units wide,
// and a shadow is drawn `shadowOffset` away below everything; both fade with the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Graphic.h"

namespace velmora {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Behaviour<Text, Graphic> {
public:
    Text() { raycastTarget = false; }  // labels rarely take presses; their button does

    std::string text;
    int fontSize = 14;
    std::string font;  // empty: the default font
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool useGradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();
    Color outlineColor = Color::Clear();
    float outlineWidth = 2.0f;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0.0f, -3.0f};

    // The lines as drawn; a trailing "\n" gives a last empty line. Split once and kept
    // until `text` changes, so a label drawn every frame costs a compare, not a split.
    const std::vector<std::string_view>& Lines() const;
    // Colour at a height through the text, 0 at the bottom and 1 at the top.
    Color ColorAt(float height01) const;

private:
    // The split of `text`, viewing a private copy of it. A copied or moved label starts
    // with an empty cache: the views point into the cache they were made from.
    struct LineCache {
        std::string of;
        std::vector<std::string_view> lines;
        bool valid = false;
        LineCache() = default;
        LineCache(const LineCache&) {}
        LineCache& operator=(const LineCache&) {
            lines.clear();
            valid = false;
            return *this;
        }
    };
    mutable LineCache lineCache_;
};

}  // namespace velmora
