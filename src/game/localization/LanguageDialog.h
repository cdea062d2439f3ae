// LanguageDialog: the settings page where the player picks the game's language, one
// toggle per language in a toggle group.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace velmora {

class Toggle;

class LanguageDialog : public Behaviour<LanguageDialog> {
public:
    // One toggle per language, in the order of LanguageController::LANGUAGES (set in the scene).
    std::vector<Handle<Toggle>> toggles;

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

    // What turning a language's toggle on does.
    void SelectLanguage(const std::string& code);
};

}  // namespace velmora
