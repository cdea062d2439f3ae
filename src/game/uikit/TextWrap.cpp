/*
 * Breaks text greedily, word by word, with a caller's test deciding whether a line still fits. Fit
 * runs that wrap at shrinking font sizes and writes the result back to the label. LateUpdate
 * compares the label with the last result, so the component's own line breaks don't count as a new
 * text.
 */
#include "game/uikit/TextWrap.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/uikit/UiKit.h"

namespace velmora {

std::string TextWrap::Wrap(std::string_view text, const std::function<bool(std::string_view line)>& fits) {
    std::string out;
    size_t lineStart = 0;  // where the current line begins in `out`
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            out += '\n';
            lineStart = out.size();
            ++at;
            continue;
        }
        size_t end = text.find_first_of(" \n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        // The first word of a line goes in untested, which is why a word that is too wide still
        // gets placed and the loop moves on.
        if (out.size() > lineStart) {
            std::string longer = out.substr(lineStart) + ' ' + std::string(word);
            if (fits(longer)) {
                out += ' ';
            } else {
                out += '\n';
                lineStart = out.size();
            }
        }
        out += word;
        at = end;
        if (at < text.size() && text[at] == ' ') ++at;
    }
    return out;
}

std::string TextWrap::Wrap(std::string_view text, size_t maxChars) {
    maxChars = std::max<size_t>(maxChars, 1);
    return Wrap(text, [maxChars](std::string_view line) { return InputField::CharacterCount(line) <= maxChars; });
}

void TextWrap::Fit() {
    Text* label = GetComponent<Text>();
    RectTransform* rt = GetComponent<RectTransform>();
    if (!label || !rt) return;
    // Remembered once, so a long text that shrank the font doesn't lower the starting size for the
    // next, shorter one.
    if (maxSize <= 0) maxSize = label->fontSize;
    const Rect box = rt->rect();
    const std::string text = label->text;
    int size = std::max(maxSize, UiStyle::FONT_TINY);
    std::string out;
    for (;; --size) {
        // Wrapped afresh at each size, since smaller letters let more words share a line.
        out = Wrap(text, [&](std::string_view line) { return UiKit::TextWidth(line, size) <= box.width; });
        const float lines = static_cast<float>(std::count(out.begin(), out.end(), '\n') + 1);
        // With a lineSpacing of 1, three lines at size 20 need 3 * 1.17 * 20 = 70.2 units of
        // height.
        const bool fits = UiKit::TextWidth(out, size) <= box.width &&
                          lines * LINE_HEIGHT * static_cast<float>(size) * label->lineSpacing <= box.height;
        if (fits || size <= UiStyle::FONT_TINY) break;
    }
    label->fontSize = size;
    wrapped_ = out;
    label->text = out;
}

void TextWrap::LateUpdate() {
    const Text* label = GetComponent<Text>();
    if (label && label->text != wrapped_) Fit();
}

}  // namespace velmora
