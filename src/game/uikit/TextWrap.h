// TextWrap: breaks a label's text into lines that fit its width, at spaces, each time the
// text changes (a new language, a new tip). Labels draw one line per "\n" and never wrap
// by themselves; the width of a character is taken as an average of the game's bold face.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace velmora {

class TextWrap : public Behaviour<TextWrap> {
public:
    // Average advance of a character of the bold face, in font sizes.
    static constexpr float GLYPH_WIDTH = 0.58f;

    // `text` with line breaks at spaces so no line holds more than `maxChars` characters
    // (a longer word stays whole on a line of its own). Existing breaks are kept.
    static std::string Wrap(std::string_view text, size_t maxChars);

    void LateUpdate() override;

private:
    std::string wrapped_;
};

}  // namespace velmora
