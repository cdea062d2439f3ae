#include "game/uikit/TextWrap.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace velmora {

std::string TextWrap::Wrap(std::string_view text, size_t maxChars) {
    maxChars = std::max<size_t>(maxChars, 1);
    std::string out;
    size_t lineChars = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            out += '\n';
            lineChars = 0;
            ++at;
            continue;
        }
        size_t end = text.find_first_of(" \n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        size_t chars = InputField::CharacterCount(word);
        if (lineChars > 0 && lineChars + 1 + chars > maxChars) {
            out += '\n';
            lineChars = 0;
        } else if (lineChars > 0) {
            out += ' ';
            ++lineChars;
        }
        out += word;
        lineChars += chars;
        at = end;
        if (at < text.size() && text[at] == ' ') ++at;
    }
    return out;
}

void TextWrap::LateUpdate() {
    Text* label = GetComponent<Text>();
    RectTransform* rt = GetComponent<RectTransform>();
    if (!label || !rt || label->text == wrapped_) return;
    float width = rt->rect().width;
    size_t maxChars = static_cast<size_t>(width / (GLYPH_WIDTH * static_cast<float>(label->fontSize)));
    wrapped_ = Wrap(label->text, maxChars);
    label->text = wrapped_;
}

}  // namespace velmora
