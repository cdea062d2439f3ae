// CultureData: what the game needs to know about languages from the platform — the
// system's language and, for each language, its English name, its own name and its
// two-letter code. Phones ask the operating system; here it is our own small table of
// the game's seven languages, and the system language comes from the POSIX locale
// variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that order of precedence).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmora {

struct CultureInfo {
    std::string_view twoLetterCode;  // ISO 639-1: "pt"
    std::string_view englishName;    // "Portuguese"
    std::string_view nativeName;     // "Português"
};

// The system language as the platform reports it: an English name ("Portuguese"), or
// "Unknown" for a language the table doesn't hold. `error` is set, and the name left
// empty, when the locale variable can't be read as a language at all.
struct SystemLanguageInfo {
    std::string englishName;
    std::string error;
};

class CultureData {
public:
    static constexpr std::string_view UNKNOWN_LANGUAGE = "Unknown";

    static std::span<const CultureInfo> AllCultures();
    static const CultureInfo* FindByCode(std::string_view twoLetterCode);

    static SystemLanguageInfo SystemLanguage();
    // The language part of one locale value ("pt_BR.UTF-8" -> "pt"; "C" -> "en"); empty
    // when the value is not a locale name.
    static std::string LanguageOfLocale(std::string_view locale);
};

}  // namespace velmora
