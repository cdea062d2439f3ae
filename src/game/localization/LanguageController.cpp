/*
 * Fetches texts in the current language, fills in their placeholders and keeps the player's
 * language choice. The choice lives in two places, the stored preference and MyLocalization's
 * current language, and SetLanguage updates both. At creation the supported languages are
 * registered first, then the stored or default language is loaded. A missing text is logged as a
 * warning, and the formatting methods then return an empty string.
 */
#include "game/localization/LanguageController.h"

#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"
#include "game/localization/CultureData.h"
#include "game/localization/MyLocalization.h"

namespace velmora {
namespace {

constexpr const char* KEY_LANG = "lang";
constexpr std::string_view PLACEHOLDER = "%d";

// One pass over `text`: inserted values are never scanned again, so a player name that
// happens to contain "%d" stays as typed.
std::string ReplaceAll(std::string_view text, std::string_view value) {
    std::string out;
    // Sized for one placeholder; more of them only make the string grow.
    out.reserve(text.size() + value.size());
    size_t pos = 0;
    while (true) {
        size_t at = text.find(PLACEHOLDER, pos);
        if (at == std::string_view::npos) break;
        out.append(text.substr(pos, at - pos));
        out.append(value);
        pos = at + PLACEHOLDER.size();
    }
    out.append(text.substr(pos));
    return out;
}

// "%d" followed by the index of a value. With ten or more values "%d12" means value 12,
// not value 1 followed by a "2": the longest run of digits that names a value wins.
std::string ReplaceIndexed(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t at = text.find(PLACEHOLDER, pos);
        if (at == std::string_view::npos) break;
        size_t digits = at + PLACEHOLDER.size();
        // At most nine digits are taken, so the number is no greater than 999999999 and std::stoul
        // cannot overflow.
        size_t end = digits;
        while (end < text.size() && end - digits < 9 && text[end] >= '0' && text[end] <= '9') ++end;
        size_t used = 0;
        size_t index = 0;
        // Tries the longest run first and drops a digit each time. With 5 values "%d12" fails as
        // 12, then matches as 1, giving value 1 followed by "2"; with 13 values it is value 12.
        for (size_t len = end - digits; len > 0; --len) {
            size_t candidate = std::stoul(std::string(text.substr(digits, len)));
            // "%d01" is not placeholder 1: numbers in placeholders have no leading zeros.
            bool leadingZero = len > 1 && text[digits] == '0';
            if (candidate < values.size() && !leadingZero) {
                used = len;
                index = candidate;
                break;
            }
        }
        // No digits named a value, so "%d" is copied as it stands and the search resumes right
        // after it. With two values "%d7" therefore comes out unchanged.
        if (used == 0) {
            out.append(text.substr(pos, digits - pos));
            pos = digits;
            continue;
        }
        out.append(text.substr(pos, at - pos));
        out.append(values[index]);
        pos = digits + used;
    }
    if (pos < text.size()) out.append(text.substr(pos));
    return out;
}

}  // namespace

void LanguageController::OnSingletonCreate() {
    MyLocalization& loc = MyLocalization::instance();
    // Must come before GetLanguage, which may choose a default and checks it against the supported
    // languages.
    for (const char* code : LANGUAGES) loc.AddSupportedLanguage(code);
    std::string code = GetLanguage();
    // GetLanguage has already read the table when it had to choose and store a language.
    if (loc.currentLang != code || loc.parsedLanguage() != code) loc.SetLanguage(code);
}

std::optional<std::string> LanguageController::GetString(std::string_view key) {
    if (const std::string* text = MyLocalization::instance().GetString(key)) return *text;
    TolvaneLogger::Warning("String not localized " + std::string(key));
    return std::nullopt;
}

std::string LanguageController::FormatStringInt(std::string_view key, int value) {
    return FormatStringText(key, std::to_string(value));
}

std::string LanguageController::FormatStringText(std::string_view key, std::string_view value) {
    std::optional<std::string> text = GetString(key);
    return text ? ReplaceAll(*text, value) : std::string();
}

std::string LanguageController::FormatStringText2(std::string_view key, const std::vector<std::string>& values) {
    std::optional<std::string> text = GetString(key);
    return text ? ReplaceIndexed(*text, values) : std::string();
}

std::string LanguageController::GetLanguage() {
    // A stored choice wins; the system language is looked at only while nothing is stored.
    if (TolvanePrefs::HasKey(KEY_LANG)) return TolvanePrefs::GetString(KEY_LANG, "");
    std::string code = GetDefaultLang();
    TolvaneLogger::Log("Language initialized " + code);
    // Storing the choice makes later calls take the branch above, so a change of the system
    // language no longer has an effect.
    SetLanguage(code);
    return code;
}

void LanguageController::SetLanguage(const std::string& code) {
    // Stored and saved even when the language is already current, since at first start the
    // preference may still be missing.
    TolvanePrefs::SetString(KEY_LANG, code);
    TolvanePrefs::Save();
    MyLocalization& loc = MyLocalization::instance();
    if (loc.currentLang != code) {
        // The table switches before the listeners run, so texts they fetch are asked for in the
        // new language.
        loc.SetLanguage(code);
        OnChangeLanguage.Invoke();
    }
}

std::string LanguageController::GetSystemLanguageCode() {
    SystemLanguageInfo system = CultureData::SystemLanguage();
    // Stays English when no row matches, which covers "Unknown" and an empty name.
    std::string code = LANG_EN;
    for (const CultureInfo& culture : CultureData::AllCultures()) {
        if (culture.englishName == system.englishName) {
            code = std::string(culture.twoLetterCode);
            TolvaneLogger::Log("LANGK: system language " + code);
            break;
        }
    }
    return code;
}

std::string LanguageController::GetDefaultLang() {
    SystemLanguageInfo system = CultureData::SystemLanguage();
    // Checked here because GetSystemLanguageCode ignores the error and would return English
    // without logging it.
    if (!system.error.empty()) {
        TolvaneLogger::Error("Error reading default language: " + system.error);
        return LANG_EN;
    }
    std::string code = GetSystemLanguageCode();
    TolvaneLogger::Log("Language system lang: " + code);
    // A language in the culture table may still lack support in the game; English takes its place.
    return MyLocalization::instance().IsLanguageSupported(code) ? code : std::string(LANG_EN);
}

std::string LanguageController::GetLanguageName(std::string_view code) {
    const CultureInfo* culture = CultureData::FindByCode(code);
    // A code outside the culture table gets the fixed label "Change".
    return culture ? std::string(culture->nativeName) : std::string("Change");
}

std::string LanguageController::GetBoostName(int kind) {
    // Kinds count from 1 and the names from 0: kind 1 reads entry 0, while 0 and anything past the
    // last entry are refused.
    if (kind < 1 || kind > static_cast<int>(BOOST_NAMES.size())) {
        TolvaneLogger::Error("LanguageController - no boost of kind " + std::to_string(kind));
        return {};
    }
    return GetString(BOOST_NAMES[kind - 1]).value_or("");
}

std::string LanguageController::GetBoostDescription(int kind) {
    if (kind < 1 || kind > static_cast<int>(BOOST_DESCRIPTIONS.size())) {
        TolvaneLogger::Error("LanguageController - no boost of kind " + std::to_string(kind));
        return {};
    }
    return GetString(BOOST_DESCRIPTIONS[kind - 1]).value_or("");
}

std::string LanguageController::GetShirtGroupName(int group) {
    switch (group) {
        case SHIRT_GROUP_LEGENDS: return GetString("ShopShirt.TabLegends").value_or("");
        case SHIRT_GROUP_NATIONAL: return GetString("ShopShirt.TabNational").value_or("");
        // Any other group number gets the basic tab's name.
        default: return GetString("ShopShirt.TabBasic").value_or("");
    }
}

std::string LanguageController::GetLocalizedResourceName(std::string_view name) {
    const std::string& lang = MyLocalization::instance().currentLang;
    // English resources carry no suffix, and an unset language counts as English. With "pt"
    // current, "logo" becomes "logo-pt".
    if (lang.empty() || lang == LANG_EN) return std::string(name);
    return std::string(name) + "-" + lang;
}

}  // namespace velmora
