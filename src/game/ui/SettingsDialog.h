// SettingsDialog: music and sound switches, the language (its name, and the button to
// the language dialog), the player's name, the credits, and the social network's
// log-in row — hidden while no network implementation is installed.
#pragma once

#include "game/uikit/DialogHandler.h"

namespace velmora {

class Text;
class Toggle;

class SettingsDialog : public Behaviour<SettingsDialog, DialogHandler> {
public:
    Handle<Text> textLanguage;
    Handle<Toggle> toggleMusic;
    Handle<Toggle> toggleSound;
    Handle<GameObject> socialRow;  // the connect button and its caption
    Handle<DialogHandler> languageDialog;
    Handle<DialogHandler> nameDialog;
    Handle<DialogHandler> credits;

    void OnLanguage();
    void OnName();
    void OnCredits();
    void Refresh();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnOpened() override { Refresh(); }
};

}  // namespace velmora
