// MyLocalization: the table of texts of the current language, read from
// assets/strings/<code>.strings. One static instance for the run; LanguageController
// is the only caller screens should use.
//
// A strings file holds one entry per line, separated by "\n" only:
//     "Key" = "Text";
// A text may hold the two characters \n, which rich-text labels turn into a line break.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

class MyLocalization {
public:
    static MyLocalization& instance();

    // Back to the state of a fresh run (tests, and nothing else).
    void Reset();

    void AddSupportedLanguage(const std::string& code);
    bool IsLanguageSupported(std::string_view code) const;
    // In registration order.
    const std::vector<std::string>& supportedLanguages() const { return supportedLanguages_; }

    // Makes `code` current and reads its file.
    void SetLanguage(const std::string& code);
    // Reads strings/<code>.strings through the running engine's resources. A missing
    // file is logged and the English table is used instead, so the game never shows keys.
    void Parse(const std::string& code);
    // Replaces the table with the entries of `text`; `resourceName` only names it in the log.
    void ParseText(std::string_view resourceName, std::string_view text);
    // Adds one entry. Empty lines are skipped; a line with no " = " is skipped with an error.
    void ParseLine(std::string_view line);

    // The text of `key`, or null when the table has none. The pointer is valid until the
    // next Parse: copy it rather than keep it.
    const std::string* GetString(std::string_view key) const;

    const std::string& language() const { return currentLang; }
    // The language whose file the table was last read for ("" before any).
    const std::string& parsedLanguage() const { return parsedLang_; }

    // Lookups by string_view without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> strings;
    std::string currentLang;

    static constexpr const char* FALLBACK_LANG = "en";

private:
    MyLocalization() = default;
    void ParseLine(std::string_view line, std::string_view resourceName, size_t lineNumber);

    std::vector<std::string> supportedLanguages_;
    std::string parsedLang_;
};

}  // namespace velmora
