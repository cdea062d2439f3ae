// The language page: it shows the current language and switches on a press.
#include "LocalizationFixture.h"

#include "engine/SilentAudioBackend.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/common/TolvanePrefs.h"
#include "game/localization/LanguageController.h"
#include "game/localization/LanguageDialog.h"

namespace velmora {
namespace {

class LanguagePage : public testing::LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        // Each offered language gets a text naming its own code, so a lookup after a press shows
        // which file was loaded.
        for (const char* code : LanguageController::LANGUAGES)
            WriteStrings(code, std::string("\"Hi\" = \"hi in ") + code + "\";\n");
        // The recording backend is in place before the audio manager is created, so its sounds can
        // be counted.
        engine().SetAudioBackend(&audio);
        engine().scene().CreateObject("Audio")->AddComponent<AudioManagerMenu>();
    }
    // Builds the page the way the menu scene does, with `stored` as the saved choice.
    void Open(const std::string& stored) {
        // The controller reads the stored choice when it is added, so the value has to be there
        // first.
        TolvanePrefs::SetString("lang", stored);
        Scene& scene = engine().scene();
        scene.CreateObject("Language")->AddComponent<LanguageController>();
        // The scope lasts until Open returns, so by the time it closes all toggles are in the
        // dialog's list.
        Scene::BuildScope build(scene);
        GameObject* page = scene.CreateObject("LanguageDialog");
        ToggleGroup* group = page->AddComponent<ToggleGroup>();
        dialog = page->AddComponent<LanguageDialog>();
        for (const char* code : LanguageController::LANGUAGES) {
            Toggle* t = scene.CreateObject(code, &page->transform())->AddComponent<Toggle>();
            t->SetGroup(group);
            // Toggles are added in the order of LANGUAGES. ToggleOf relies on the matching index.
            dialog->toggles.push_back(t);
            toggles.push_back(t);
        }
    }
    Toggle* ToggleOf(const std::string& code) {
        for (size_t i = 0; i < LanguageController::LANGUAGES.size(); ++i)
            if (code == LanguageController::LANGUAGES[i]) return toggles[i];
        return nullptr;
    }
    // Each toggle's object is named after its language code, so the result lists codes. A list of
    // one proves the others are off.
    std::vector<std::string> TogglesOn() const {
        std::vector<std::string> on;
        for (Toggle* t : toggles)
            if (t->isOn()) on.push_back(t->gameObject().name);
        return on;
    }

    SilentAudioBackend audio;
    LanguageDialog* dialog = nullptr;
    std::vector<Toggle*> toggles;
    int changes = 0;
    Subscription counting = LanguageController::OnChangeLanguage.Subscribe([this] { ++changes; });
};

TEST_F(LanguagePage, ShowsTheCurrentLanguageWithoutChoosingIt) {
    Open("de");
    engine().Frame(0.01f);
    EXPECT_EQ(TogglesOn(), std::vector<std::string>{"de"});
    EXPECT_EQ(audio.Count("SndButton"), 0);
    // The count also covers the controller's creation in Open, so neither loading the stored
    // language nor showing it may announce a change.
    EXPECT_EQ(changes, 0);
}

// No toggle belongs to "ja", so the page must fall back instead of showing none on.
TEST_F(LanguagePage, UnknownStoredLanguageShowsEnglish) {
    Open("ja");
    engine().Frame(0.01f);
    EXPECT_EQ(TogglesOn(), std::vector<std::string>{"en"});
}

// One press moves the toggle, saves the choice, loads the table, announces once and clicks once.
TEST_F(LanguagePage, PressingALanguageSwitchesToIt) {
    Open("en");
    engine().Frame(0.01f);
    ToggleOf("pt")->Press();
    EXPECT_EQ(TogglesOn(), std::vector<std::string>{"pt"});
    EXPECT_EQ(TolvanePrefs::GetString("lang"), "pt");
    EXPECT_EQ(LanguageController::GetString("Hi"), "hi in pt");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(audio.Count("SndButton"), 1);

    // The language that is on stays on: nothing to switch.
    ToggleOf("pt")->Press();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(audio.Count("SndButton"), 1);
}

}  // namespace
}  // namespace velmora
