// TextWrap: breaks a label's text into lines that fit its width, at spaces, each time the
// text changes (a new language, a new tip). Labels draw one line per "\n" and never wrap
// by themselves. When the lines still do not fit — a word wider than the label, or more
// lines than its height holds — the font steps down (to FONT_TINY at the least) until
// they do. Widths come from TextMetrics: the real font in the window, an estimate headless.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace velmora {

class TextWrap : public Behaviour<TextWrap> {
public:
    // Line height of the game's face, in font sizes.
    static constexpr float LINE_HEIGHT = 1.17f;

    // The largest size the label is drawn at; 0 takes the label's size when first wrapped.
    int maxSize = 0;

    // `text` with line breaks at spaces so that every line passes `fits` (a word that
    // does not fit alone stays whole on a line of its own). Existing breaks are kept.
    static std::string Wrap(std::string_view text, const std::function<bool(std::string_view line)>& fits);
    // The same with lines of at most `maxChars` characters.
    static std::string Wrap(std::string_view text, size_t maxChars);

    // Wraps (and shrinks) the label now; also done on every text change before it is drawn.
    void Fit();
    void LateUpdate() override;

private:
    std::string wrapped_;
};

}  // namespace velmora
