// Choosing the language, switching it, and the text operations screens use.
#include "LocalizationFixture.h"

#include "engine/Log.h"
#include "game/common/TolvanePrefs.h"
#include "game/localization/CultureData.h"
#include "game/localization/LanguageController.h"

namespace velmora {
namespace {

// The language state of a fresh install: nothing stored under "lang".
class LanguageFixture : public testing::LocalizationFixture {
protected:
    // The tests read the language straight after this returns, with no frame run in between, so
    // the choice has to be made while the component is being added.
    LanguageController* CreateController() {
        return engine().scene().CreateObject("Language")->AddComponent<LanguageController>();
    }
};

// The three tables hold the same key with a different text each, so what GetString("Hi") returns
// tells which file is loaded.
class LanguageChoice : public LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        WriteStrings("en", "\"Hi\" = \"Hello\";\n");
        WriteStrings("pt", "\"Hi\" = \"Olá\";\n");
        WriteStrings("de", "\"Hi\" = \"Hallo\";\n");
    }
    int changes = 0;
    // Declared after `changes`, so the counter exists before the callback can touch it and is
    // destroyed after the subscription.
    Subscription counting = LanguageController::OnChangeLanguage.Subscribe([this] { ++changes; });
};

// Only the language part of a locale matters: pt_BR and pt_PT both give pt, and anything without a
// match gives en. The rows also fix the precedence LANGUAGE, LC_ALL, LC_MESSAGES, LANG. In
// ":de:pt" the empty entry before the first colon is skipped, so de is chosen even though LC_ALL
// says pt_PT.
TEST_F(LanguageChoice, FirstRunTakesTheSystemLanguageWhenTheGameHasIt) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> env;
        const char* chosen;
    } rows[] = {
        {"Portuguese", {{"LANG", "pt_BR.UTF-8"}}, "pt"},
        {"Japanese is not offered", {{"LANG", "ja_JP.UTF-8"}}, "en"},
        {"no locale at all", {}, "en"},
        {"C locale", {{"LANG", "C.UTF-8"}}, "en"},
        {"LC_ALL over LANG", {{"LANG", "pt_PT.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, "de"},
        {"LC_ALL over LC_MESSAGES", {{"LC_MESSAGES", "pt_PT"}, {"LC_ALL", "de_AT"}}, "de"},
        {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "pt_PT"}, {"LANG", "de_DE"}}, "pt"},
        {"LANGUAGE list first entry", {{"LANGUAGE", ":de:pt"}, {"LC_ALL", "pt_PT"}}, "de"},
        {"modifier", {{"LANG", "de_DE@euro"}}, "de"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The localization is a singleton that outlives the row's controller, so the previous
        // row's language must be cleared here or it could pass for this row's result.
        MyLocalization::instance().Reset();
        // A stored choice wins over the system, so the value saved by the previous row would
        // otherwise decide this one.
        TolvanePrefs::DeleteKey("lang");
        // A row sets only the variables it is about. The LC_ALL=de_AT of one row, left in place,
        // would beat the LC_MESSAGES=pt_PT of the next and turn its pt into de.
        for (const char* name : LOCALE_VARIABLES) unsetenv(name);
        for (const auto& [k, v] : r.env) setenv(k.c_str(), v.c_str(), 1);

        LanguageController* controller = CreateController();
        EXPECT_EQ(LanguageController::instance(), controller);
        // The first run also saves what it chose. The stored value, the controller and the loaded
        // table must all name the same language.
        EXPECT_EQ(TolvanePrefs::GetString("lang", ""), r.chosen);
        EXPECT_EQ(LanguageController::GetLanguage(), r.chosen);
        EXPECT_EQ(MyLocalization::instance().language(), r.chosen);
        engine().scene().Destroy(&controller->gameObject());
        // A frame runs after the destroy, so the engine can process the removal before the next
        // row creates its own controller and checks instance().
        engine().Frame(0.01f);
    }
}

TEST_F(LanguageChoice, UnreadableLocaleIsLoggedAndEnglishUsed) {
    // Digits cannot be a language code, so this is a read error with a log line, unlike ja_JP
    // above, which is well formed but not offered. Both end in English.
    setenv("LANG", "12_34", 1);
    // The capture has to exist before the controller, because the locale is read during its
    // creation.
    LogCapture logs;
    CreateController();
    EXPECT_TRUE(logs.Contains("Error reading default language: "));
    EXPECT_EQ(TolvanePrefs::GetString("lang", ""), "en");
    EXPECT_EQ(LanguageController::GetString("Hi"), "Hello");
}

TEST_F(LanguageChoice, StoredChoiceWinsOverTheSystem) {
    // Stored before the controller is created, since that is when the choice is made.
    TolvanePrefs::SetString("lang", "de");
    setenv("LANG", "pt_BR.UTF-8", 1);
    CreateController();
    EXPECT_EQ(LanguageController::GetLanguage(), "de");
    EXPECT_EQ(LanguageController::GetString("Hi"), "Hallo");
}

TEST_F(LanguageChoice, SwitchingReloadsAndAnnouncesOnlyARealChange) {
    CreateController();
    ASSERT_EQ(LanguageController::GetString("Hi"), "Hello");
    // Counting starts here, so anything announced while the controller was created does not blur
    // the count of the switch.
    changes = 0;

    LanguageController::SetLanguage("pt");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LanguageController::GetString("Hi"), "Olá");
    EXPECT_EQ(TolvanePrefs::GetString("lang", ""), "pt");
    EXPECT_EQ(store.pendingChanges(), 0u);  // saved, not just set

    // Same language again: stored again, but the table stays and nobody is told.
    MyLocalization::instance().strings["Marker"] = "kept";
    // With a different value in the store, a second save becomes visible: if SetLanguage returned
    // early for the same language, "tampered" would still be there.
    TolvanePrefs::SetString("lang", "tampered");
    LanguageController::SetLanguage("pt");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TolvanePrefs::GetString("lang", ""), "pt");
    EXPECT_EQ(store.pendingChanges(), 0u);
    // The marker was put into the table in memory only, so reloading the pt file would have lost
    // it.
    EXPECT_EQ(LanguageController::GetString("Marker"), "kept");
}

TEST_F(LanguageChoice, MissingKeyIsNoneWithAWarning) {
    CreateController();
    LogCapture logs;
    EXPECT_EQ(LanguageController::GetString("Nope"), std::nullopt);
    EXPECT_TRUE(logs.Contains("String not localized Nope"));
    // The formatting calls turn a missing text into an empty string, so unlike with GetString the
    // caller has no optional to check.
    EXPECT_EQ(LanguageController::FormatStringInt("Nope", 3), "");
    EXPECT_EQ(LanguageController::FormatStringN("Nope", 1, "a"), "");
}

// The texts cover a plain %d, a repeated one, numbered ones, and numbers with more than one digit.
class Formatting : public LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        WriteStrings("en",
                     "\"Level\" = \"Level %d\";\n"
                     "\"Twice\" = \"%d and %d\";\n"
                     "\"Indexed\" = \"%d0 beat %d1 on %d2\";\n"
                     "\"Many\" = \"%d10/%d1/%d01\";\n");
        CreateController();
    }
};

TEST_F(Formatting, PlaceholdersTakeTheirValues) {
    using LC = LanguageController;
    // A plain %d has no number of its own, so each occurrence takes the same single value, as the
    // -3 below shows.
    EXPECT_EQ(LC::FormatStringInt("Level", 12), "Level 12");
    EXPECT_EQ(LC::FormatStringInt("Twice", -3), "-3 and -3");
    EXPECT_EQ(LC::FormatStringText("Level", "1-3"), "Level 1-3");
    // Two values: placeholders 0 and 1 are filled, 2 is left for nobody.
    EXPECT_EQ(LC::FormatStringText2("Indexed", {"Ana", "you"}), "Ana beat you on %d2");
    // Arguments of different types are turned into text and matched by position: "Ana" is 0, 120
    // is 1 and 2.5 is 2.
    EXPECT_EQ(LC::FormatStringN("Indexed", "Ana", 120, 2.5), "Ana beat 120 on 2.5");
    // Big numbers are written out, never in exponent form.
    EXPECT_EQ(LC::FormatStringN("Indexed", true, 1500000.0, 0.1f), "True beat 1500000 on 0.1");
}

// The template is filled in a single pass. If the result were scanned again, the inserted "%d1"
// would become "you" and the line would read "you beat you on 1-1".
TEST_F(Formatting, InsertedValuesAreNeverFormattedAgain) {
    using LC = LanguageController;
    // A player may well call themselves "%d1".
    EXPECT_EQ(LC::FormatStringText2("Indexed", {"%d1", "you", "1-1"}), "%d1 beat you on 1-1");
    EXPECT_EQ(LC::FormatStringText("Twice", "%d"), "%d and %d");
}

// %d01 comes out as "v01", which is placeholder 0 followed by a literal 1; read as placeholder 1
// it would give "v1". Eleven values are needed so that index 10 exists.
TEST_F(Formatting, TwoDigitPlaceholdersNameTheirOwnValue) {
    std::vector<std::string> values;
    for (int i = 0; i < 11; ++i) values.push_back("v" + std::to_string(i));
    EXPECT_EQ(LanguageController::FormatStringText2("Many", values), "v10/v1/v01");
}

// Each boost text is its own key behind "N:" for a name or "D:" for a description, so a result
// shows both the list and the entry it came from.
class TextHelpers : public LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        std::string en;
        for (const char* key : LanguageController::BOOST_NAMES) en += "\"" + std::string(key) + "\" = \"N:" + key + "\";\n";
        for (const char* key : LanguageController::BOOST_DESCRIPTIONS)
            en += "\"" + std::string(key) + "\" = \"D:" + key + "\";\n";
        en += "\"ShopShirt.TabBasic\" = \"Basic\";\n\"ShopShirt.TabNational\" = \"National\";\n"
              "\"ShopShirt.TabLegends\" = \"Legends\";\n";
        WriteStrings("en", en);
        WriteStrings("de", en);
        CreateController();
    }
};

TEST_F(TextHelpers, BoostTextsByKind) {
    // Kinds count from 1, so kind 1 is the wind boost and 5 the giant ball. Kinds 0 and 6 lie just
    // outside the range: each gives an empty text and one log line.
    EXPECT_EQ(LanguageController::GetBoostName(1), "N:Boost.NameWind");
    EXPECT_EQ(LanguageController::GetBoostName(5), "N:Boost.NameGiantball");
    EXPECT_EQ(LanguageController::GetBoostDescription(3), "D:Boost.DescFreeze");
    LogCapture logs;
    EXPECT_EQ(LanguageController::GetBoostName(0), "");
    EXPECT_EQ(LanguageController::GetBoostDescription(6), "");
    EXPECT_EQ(logs.Count("no boost of kind"), 2u);
}

TEST_F(TextHelpers, ShirtGroupsAndLanguageNames) {
    EXPECT_EQ(LanguageController::GetShirtGroupName(0), "Basic");
    EXPECT_EQ(LanguageController::GetShirtGroupName(1), "National");
    EXPECT_EQ(LanguageController::GetShirtGroupName(2), "Legends");
    // An unknown group falls back to the first tab's text instead of an empty one.
    EXPECT_EQ(LanguageController::GetShirtGroupName(7), "Basic");
    EXPECT_EQ(LanguageController::GetLanguageName("de"), "Deutsch");
    EXPECT_EQ(LanguageController::GetLanguageName("ru"), "Русский");
    EXPECT_EQ(LanguageController::GetLanguageName("ja"), "Change");
    // Every offered language needs a culture entry, so a code added to LANGUAGES fails here until
    // CultureData knows it.
    for (const char* code : LanguageController::LANGUAGES)
        EXPECT_NE(CultureData::FindByCode(code), nullptr) << code;
}

TEST_F(TextHelpers, LocalizedResourcesFallBackToTheEnglishOne) {
    std::vector<std::string> asked;
    // The loader records each name it is asked for, so the order and number of attempts can be
    // checked. The banner exists only without a suffix, the logo also as a German one.
    auto load = [&](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        if (name == "share-banner" || name == "logo" || name == "logo-de") return name;
        return std::nullopt;
    };
    EXPECT_EQ(LanguageController::GetLocalizedResourceName("share-banner"), "share-banner");
    EXPECT_EQ(LanguageController::LoadLocalizedResource("share-banner", load), "share-banner");
    // In English the localized name is the plain name, so there is one attempt and no fallback.
    EXPECT_EQ(asked, std::vector<std::string>{"share-banner"});

    LanguageController::SetLanguage("de");
    asked.clear();
    EXPECT_EQ(LanguageController::GetLocalizedResourceName("share-banner"), "share-banner-de");
    EXPECT_EQ(LanguageController::LoadLocalizedResource("share-banner", load), "share-banner");
    // The suffixed name is tried first, and the plain one only after it was not found.
    EXPECT_EQ(asked, (std::vector<std::string>{"share-banner-de", "share-banner"}));
    EXPECT_EQ(LanguageController::LoadLocalizedResource("logo", load), "logo-de");
}

}  // namespace
}  // namespace velmora
