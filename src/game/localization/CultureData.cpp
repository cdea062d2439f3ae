#include "game/localization/CultureData.h"

#include <array>
#include <cstdlib>

namespace velmora {
namespace {

constexpr std::array<CultureInfo, 7> CULTURES{{
    {"en", "English", "English"},
    {"pt", "Portuguese", "Português"},
    {"es", "Spanish", "Español"},
    {"ru", "Russian", "Русский"},
    {"fr", "French", "Français"},
    {"de", "German", "Deutsch"},
    {"it", "Italian", "Italiano"},
}};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The first locale setting that names a language, as gettext reads them: LANGUAGE is a
// colon-separated priority list, then LC_ALL overrides LC_MESSAGES overrides LANG.
std::string SystemLocale() {
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string_view rest(list);
        while (!rest.empty()) {
            size_t colon = rest.find(':');
            std::string_view first = rest.substr(0, colon);
            if (!first.empty()) return std::string(first);
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(name); v && *v) return v;
    }
    return {};
}

}  // namespace

std::span<const CultureInfo> CultureData::AllCultures() { return CULTURES; }

const CultureInfo* CultureData::FindByCode(std::string_view twoLetterCode) {
    for (const CultureInfo& c : CULTURES)
        if (c.twoLetterCode == twoLetterCode) return &c;
    return nullptr;
}

std::string CultureData::LanguageOfLocale(std::string_view locale) {
    // The C locale's messages are English.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "en";
    size_t end = locale.find_first_of("_-.@");
    std::string_view lang = locale.substr(0, end);
    if (lang.size() < 2 || lang.size() > 3) return {};
    std::string out;
    for (char c : lang) {
        if (!IsAsciiLetter(c)) return {};
        out += static_cast<char>(c | 0x20);  // lower case
    }
    return out;
}

SystemLanguageInfo CultureData::SystemLanguage() {
    std::string locale = SystemLocale();
    // No locale at all is how a bare desktop session or a container starts: English.
    if (locale.empty()) return {std::string(FindByCode("en")->englishName), {}};
    std::string code = LanguageOfLocale(locale);
    if (code.empty()) return {{}, "the locale '" + locale + "' names no language"};
    const CultureInfo* culture = FindByCode(code);
    return {std::string(culture ? culture->englishName : UNKNOWN_LANGUAGE), {}};
}

}  // namespace velmora
