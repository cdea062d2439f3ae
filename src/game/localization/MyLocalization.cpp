/*
 * Loads one language's strings file into a hash table and answers lookups from it. SetLanguage
 * records the code and calls Parse, which reads that file or the English one; ParseText then
 * empties the table and refills it line by line. When English stands in, currentLang and
 * parsedLanguage still name the requested code, so they don't tell which file the texts came from.
 * A malformed line is logged and does not stop the lines after it.
 */
#include "game/localization/MyLocalization.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/common/TolvaneLogger.h"

namespace velmora {
namespace {

// The spaces are part of the delimiter, so an entry written with a bare "=" is not recognised.
constexpr std::string_view DELIMITER = " = ";

// Codes come from the stored "lang" value; only plain language tags may become a file name.
bool IsPlainCode(std::string_view code) {
    // Dots and slashes are outside the accepted set, so a code like "../de" never becomes part of
    // a path.
    if (code.empty() || code.size() > 16) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

std::string ResourceNameOf(std::string_view code) { return std::string(code) + ".strings"; }

std::string Quote(std::string_view line) {
    constexpr size_t MAX = 80;
    std::string out(line.substr(0, MAX));
    if (line.size() > MAX) out += "...";
    return out;
}

}  // namespace

MyLocalization& MyLocalization::instance() {
    static MyLocalization s;
    return s;
}

void MyLocalization::Reset() {
    // The supported languages go too and must be registered again, or IsLanguageSupported is false
    // for every code.
    strings.clear();
    currentLang.clear();
    supportedLanguages_.clear();
    parsedLang_.clear();
}

void MyLocalization::AddSupportedLanguage(const std::string& code) {
    if (!IsLanguageSupported(code)) supportedLanguages_.push_back(code);
}

bool MyLocalization::IsLanguageSupported(std::string_view code) const {
    return std::find(supportedLanguages_.begin(), supportedLanguages_.end(), code) != supportedLanguages_.end();
}

void MyLocalization::SetLanguage(const std::string& code) {
    currentLang = code;
    Parse(code);
}

void MyLocalization::Parse(const std::string& code) {
    // Recorded before anything is read, so it is set even when reading fails; LanguageController
    // compares it at start to avoid a second read of the same code.
    parsedLang_ = code;
    Engine* engine = Engine::Current();
    if (!engine) {
        TolvaneLogger::Error("MyLocalication - no engine is running, can't read " + ResourceNameOf(code));
        // An empty table is preferred to keeping the texts of the previous language under the new
        // code.
        strings.clear();
        return;
    }
    std::optional<std::string> text;
    if (IsPlainCode(code)) {
        text = engine->resources().LoadText("strings/" + ResourceNameOf(code));
    } else {
        TolvaneLogger::Error("MyLocalication - '" + Quote(code) + "' is not a language code");
    }
    if (text) {
        ParseText(ResourceNameOf(code), *text);
        return;
    }
    // English is tried only when it wasn't the language that just failed; otherwise control goes
    // straight to the final error.
    if (code != FALLBACK_LANG) {
        TolvaneLogger::Warning("MyLocalication - no texts for language '" + Quote(code) + "', using English");
        if ((text = engine->resources().LoadText("strings/" + ResourceNameOf(FALLBACK_LANG)))) {
            ParseText(ResourceNameOf(FALLBACK_LANG), *text);
            return;
        }
    }
    TolvaneLogger::Error("MyLocalication - can't read strings/" + ResourceNameOf(FALLBACK_LANG) +
                         " under " + engine->assetsDir().string() + "; every text is missing");
    strings.clear();
}

void MyLocalization::ParseText(std::string_view resourceName, std::string_view text) {
    // Some editors start UTF-8 files with a byte-order mark; it would end up in the first key.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Split at "\n" keeping empty pieces, so line numbers in messages match an editor's.
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (true) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            // The rest after the last "\n" is a line too: "a\nb\n" gives three pieces, and
            // ParseLine skips the empty third.
            lines.push_back(text.substr(begin));
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    TolvaneLogger::Log("MyLocalication - use " + std::string(resourceName) + " lines found " +
                       std::to_string(lines.size()));
    strings.clear();
    strings.reserve(lines.size());
    // Numbers start at 1 because ParseLine takes 0 to mean that the line has no known position.
    for (size_t i = 0; i < lines.size(); ++i) ParseLine(lines[i], resourceName, i + 1);
}

void MyLocalization::ParseLine(std::string_view line) { ParseLine(line, "", 0); }

void MyLocalization::ParseLine(std::string_view line, std::string_view resourceName, size_t lineNumber) {
    if (line.empty()) return;
    auto where = [&]() {
        if (lineNumber == 0) return " (" + Quote(line) + ")";
        return " (" + std::string(resourceName) + " line " + std::to_string(lineNumber) + ": " + Quote(line) + ")";
    };
    // The first " = " splits the line, so a text may contain another one but a key may not.
    const size_t eq = line.find(DELIMITER);
    if (eq == std::string_view::npos) {
        TolvaneLogger::Error("MyLocalication - No = delimeter found" + where());
        return;
    }
    // The key sits between the first character and the one before " = "; the text starts
    // after " = " and its opening quote and stops before the last two characters ("; ).
    const size_t textStart = eq + DELIMITER.size() + 1;
    // These bounds keep the unsigned subtractions below from wrapping. The shortest line that
    // passes has eight characters, with an empty key and an empty text.
    if (eq < 2 || line.size() < textStart + 2) {
        TolvaneLogger::Error("MyLocalication - line too short for \"key\" = \"text\";, skipped" + where());
        return;
    }
    // For "A" = "B"; the delimiter is at 3 and textStart is 7. The key is one character from 1, A;
    // the line has 10 characters, so the text is 10 - 2 - 7 = 1 character, B.
    std::string key(line.substr(1, eq - 2));
    std::string value(line.substr(textStart, line.size() - 2 - textStart));

    // Still taken as the format defines it, but said out loud: these lines show stray quotes.
    if (line.back() == '\r') {
        // The two characters cut from the end are then the semicolon and the carriage return, so
        // the text keeps its closing quote.
        TolvaneLogger::Warning("MyLocalication - carriage return at the end of a line; save strings files with "
                               "line feeds only" + where());
    } else if (line.front() != '"' || line[eq - 1] != '"' || line[eq + DELIMITER.size()] != '"' ||
               !line.ends_with("\";")) {
        TolvaneLogger::Warning("MyLocalication - line is not of the form \"key\" = \"text\";" + where());
    }
    auto [it, inserted] = strings.try_emplace(std::move(key), std::move(value));
    if (!inserted) {
        TolvaneLogger::Warning("MyLocalication - key " + it->first + " appears twice, the later text wins" + where());
        it->second = std::move(value);  // try_emplace leaves its arguments alone when the key exists
    }
}

const std::string* MyLocalization::GetString(std::string_view key) const {
    auto it = strings.find(key);
    // Null means the key is absent; a key with an empty text gives a pointer to an empty string.
    return it == strings.end() ? nullptr : &it->second;
}

}  // namespace velmora
