/*
 * Puts the text of `key` on its object's label at start and after each language change, with line
 * breaks in place of the written pairs.
 */
#include "game/localization/RichTextLocalizer.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"

namespace velmora {

void RichTextLocalizer::Start() {
    Localize();
    Listen(LanguageController::OnChangeLanguage, this, &RichTextLocalizer::Localize);
}

void RichTextLocalizer::Localize() {
    Text* label = GetComponent<Text>();
    if (!label) {
        TolvaneLogger::Error("RichTextLocalizer on " + gameObject().name + " has no Text to show " + key + " in");
        return;
    }
    // A key without text leaves the label as it was.
    if (std::optional<std::string> text = LanguageController::GetString(key)) label->text = WithLineBreaks(*text);
}

std::string RichTextLocalizer::WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound check comes before the look ahead, so a lone backslash at the end is copied
        // unchanged. The four characters A\nB become three.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace velmora
