/*
 * Connects the settings controls to the audio manager and opens the language, name and credits
 * dialogs. Start fills in the controls before it attaches the listeners. Refresh runs again on
 * each language change and reads the stored state back into the controls, while the toggle
 * listeners carry the player's changes the other way.
 */
#include "game/ui/SettingsDialog.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"  // Toggle.h alone leaves ToggleGroup incomplete
#include "game/audio/AudioManagerMenu.h"
#include "game/audio/AudioSettings.h"
#include "game/localization/LanguageController.h"
#include "game/localization/MyLocalization.h"
#include "game/online/SomeMediator.h"

namespace velmora {
namespace {
void ButtonSound() {
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndButton();
}
}  // namespace

void SettingsDialog::Start() {
    Refresh();
    Listen(LanguageController::OnChangeLanguage, this, &SettingsDialog::Refresh);
    if (Toggle* music = toggleMusic.Get()) {
        Listen(music->onValueChanged, [](bool on) {
            // The setting is changed before the click is requested, so the click is played under
            // the new setting. Without an audio manager a switch has no effect here beyond the
            // toggle itself.
            if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SetMusicSts(on);
            ButtonSound();
        });
    }
    if (Toggle* sound = toggleSound.Get()) {
        Listen(sound->onValueChanged, [](bool on) {
            if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SetSoundSts(on);
            ButtonSound();
        });
    }
}

void SettingsDialog::Refresh() {
    // Reads the current language each time, so the label follows a change made while this dialog
    // exists.
    if (Text* t = textLanguage.Get()) t->text = LanguageController::GetLanguageName(MyLocalization::instance().language());
    // Showing the stored settings is not switching them: no sound, no write-back.
    if (Toggle* music = toggleMusic.Get()) music->SetIsOnWithoutNotify(AudioSettings::IsOn(AudioSettings::MUSIC_KEY));
    if (Toggle* sound = toggleSound.Get()) sound->SetIsOnWithoutNotify(AudioSettings::IsOn(AudioSettings::SOUNDS_KEY));
    // The social row is shown only while the network is enabled; this is looked up at each
    // refresh, not followed in between.
    if (GameObject* row = socialRow.Get()) row->SetActive(SomeMediator::networkEnabled());
}

void SettingsDialog::OnLanguage() {
    // An unset or vanished dialog makes the press do nothing.
    if (DialogHandler* d = languageDialog.Get()) d->Open();
}

void SettingsDialog::OnName() {
    if (DialogHandler* d = nameDialog.Get()) d->Open();
}

void SettingsDialog::OnCredits() {
    // The click is requested here even when no credits dialog is set; the language and name
    // handlers request none themselves.
    ButtonSound();
    if (DialogHandler* d = credits.Get()) d->Open();
}

void SettingsDialog::RemapReferences(const ReferenceMap& map) {
    // The base class remaps its own references first; a handle added to this dialog needs its own
    // line below, or a copy would not have it remapped.
    DialogHandler::RemapReferences(map);
    map.Remap(textLanguage);
    map.Remap(toggleMusic);
    map.Remap(toggleSound);
    map.Remap(socialRow);
    map.Remap(languageDialog);
    map.Remap(nameDialog);
    map.Remap(credits);
}

}  // namespace velmora
