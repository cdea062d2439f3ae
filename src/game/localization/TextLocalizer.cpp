/*
 * Puts the text of `key` on its object's label, once at start and again whenever the language
 * changes.
 */
#include "game/localization/TextLocalizer.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"

namespace velmora {

void TextLocalizer::Start() {
    // Called directly because the event reports only later changes; without it the label would
    // wait for one.
    Localize();
    Listen(LanguageController::OnChangeLanguage, this, &TextLocalizer::Localize);
}

void TextLocalizer::Localize() {
    Text* label = GetComponent<Text>();
    if (!label) {
        TolvaneLogger::Error("TextLocalizer on " + gameObject().name + " has no Text to show " + key + " in");
        return;
    }
    if (std::optional<std::string> text = LanguageController::GetString(key)) label->text = std::move(*text);
}

}  // namespace velmora
