/*
 * Shows the current language as the selected toggle and turns a later switch-on into a language
 * change. Start pairs toggles with LANGUAGES by index and marks the current one before listening
 * to it. SelectLanguage then leaves storing, loading and notifying to LanguageController.
 */
#include "game/localization/LanguageDialog.h"

#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"  // Toggle.h alone leaves ToggleGroup incomplete
#include "game/audio/AudioManagerMenu.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"
#include "game/localization/MyLocalization.h"

namespace velmora {

void LanguageDialog::Start() {
    const std::string& current = MyLocalization::instance().language();
    size_t shown = 0;  // English when the current code is none of ours
    for (size_t i = 0; i < LanguageController::LANGUAGES.size(); ++i)
        if (current == LanguageController::LANGUAGES[i]) shown = i;

    // Stops at the shorter of the two lists; an empty handle is skipped without shifting the
    // pairing of those after it.
    for (size_t i = 0; i < toggles.size() && i < LanguageController::LANGUAGES.size(); ++i) {
        Toggle* toggle = toggles[i].Get();
        if (!toggle) continue;
        // Showing the choice is not making one: no sound, no store.
        if (i == shown) toggle->SetIsOnWithoutNotify(true);
        std::string code = LanguageController::LANGUAGES[i];
        // The code is captured by value because the local is gone when the toggle fires. Switching
        // off is ignored, so only the newly chosen toggle sets a language.
        Listen(toggle->onValueChanged, [this, code](bool on) {
            if (on) SelectLanguage(code);
        });
    }
    if (toggles.size() != LanguageController::LANGUAGES.size()) {
        TolvaneLogger::Error("LanguageDialog - " + std::to_string(toggles.size()) + " toggles for " +
                             std::to_string(LanguageController::LANGUAGES.size()) + " languages");
    }
}

void LanguageDialog::RemapReferences(const ReferenceMap& map) {
    for (Handle<Toggle>& t : toggles) map.Remap(t);
}

void LanguageDialog::SelectLanguage(const std::string& code) {
    TolvaneLogger::Log("Language switch - " + code);
    // Without a menu audio manager the click is silent, but the language still changes.
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndButton();
    LanguageController::SetLanguage(code);
}

}  // namespace velmora
