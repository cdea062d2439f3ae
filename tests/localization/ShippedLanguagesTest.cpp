// The seven shipped strings files agree with each other: the same keys, each once, and
// every translation keeps the values its screen fills in (%d, %d0, %d1, ..., "dd") and
// the \n line breaks of the English text. A fault names the file, the line and the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/JsonText.h"
#include "game/localization/LanguageController.h"

namespace velmora {
namespace {

// What a screen fills in or breaks at, in order of appearance.
std::vector<std::string> Markers(const std::string& text) {
    // Digits after %d belong to the marker, so "%d10" is one marker and not "%d1" plus a 0. The
    // line break is matched as the two characters backslash and n, as they stand in the file. The
    // word boundaries keep the dd inside a word such as "add" from counting.
    static const std::regex MARKER(R"(%d[0-9]*|\\n|\bdd\b)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), MARKER); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    // Word order differs between languages, so only the set of markers has to match.
    std::sort(out.begin(), out.end());
    // Duplicates stay in the sorted list: "%d and %d" gives two entries, so a translation that
    // keeps only one of them does not match.
    return out;
}

// An empty list becomes "[]", which keeps a text without markers readable in a message; two
// markers become "[%d0 %d2]".
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
    return "[" + out + "]";
}

struct Entry {
    std::string text;
    // Counted from 1, as an editor shows it.
    size_t line = 0;
};

// Checks the files (name -> contents) against each other and against `reference`
// (whose texts set the markers); returns one message per fault.
std::vector<std::string> CheckLanguages(const std::map<std::string, std::string>& files,
                                        const std::string& reference) {
    // Works in three passes: the lines are parsed into one table per file, then the key sets are
    // compared, then the markers. Faults are collected and never stop the check. A line that
    // cannot be parsed does not enter its table, so its key can show up a second time as missing.
    std::vector<std::string> faults;
    std::map<std::string, std::map<std::string, Entry>> tables;
    for (const auto& [name, contents] : files) {
        // Creates the table even if the file turns out to be empty, so that file still counts
        // below and gets its missing keys reported.
        auto& table = tables[name];
        std::istringstream in(contents);
        std::string line;
        // The number goes up for skipped lines too, so it stays the true position in the file.
        for (size_t number = 1; std::getline(in, line); ++number) {
            const std::string at = name + " line " + std::to_string(number);
            if (line.empty()) continue;
            // Checked before the line is cut up. The message gives only the position, so the
            // broken bytes do not reach the output.
            if (!IsUtf8(line)) {
                faults.push_back(at + ": invalid UTF-8");
                continue;
            }
            const size_t eq = line.find("\" = \"");
            if (line.front() != '"' || eq == std::string::npos || !line.ends_with("\";") ||
                line.size() < eq + 7) {
                faults.push_back(at + ": not of the form \"key\" = \"text\";");
                continue;
            }
            std::string key = line.substr(1, eq - 1);
            // For "Hi" = "Hello"; eq is 3 and the size 15: the key is the 2 characters from index
            // 1, the text the 15 - 3 - 7 = 5 characters from index 8.
            Entry entry{line.substr(eq + 5, line.size() - eq - 7), number};
            // The first occurrence stays in the table, so later repeats all point back to its line
            // and its text is the one compared.
            if (auto it = table.find(key); it != table.end()) {
                faults.push_back(at + ": key " + key + " repeated (first on line " +
                                 std::to_string(it->second.line) + ")");
                continue;
            }
            table.emplace(std::move(key), std::move(entry));
        }
    }

    std::map<std::string, std::vector<std::string>> holders;  // key -> files that have it
    for (const auto& [name, table] : tables)
        for (const auto& [key, entry] : table) holders[key].push_back(name);
    for (const auto& [key, names] : holders) {
        if (names.size() == tables.size()) continue;
        // With two files the missing-key message alone tells the same story, so this one is added
        // only from three files on. It comes on top of the messages for the files that lack the
        // key.
        if (names.size() == 1 && tables.size() > 2) faults.push_back("key " + key + " is only in " + names[0]);
        for (const auto& [name, table] : tables)
            if (!table.contains(key)) faults.push_back(name + ": missing key " + key);
    }

    auto ref = tables.find(reference);
    // Without the reference there are no markers to compare with, but the faults found so far
    // still count.
    if (ref == tables.end()) return faults;
    for (const auto& [name, table] : tables) {
        if (name == reference) continue;
        for (const auto& [key, entry] : table) {
            auto original = ref->second.find(key);
            // A key the reference lacks was already reported as missing there.
            if (original == ref->second.end()) continue;
            std::vector<std::string> want = Markers(original->second.text), got = Markers(entry.text);
            if (want != got)
                faults.push_back(name + " line " + std::to_string(entry.line) + ": key " + key + " has " +
                                 Join(got) + " where " + reference + " has " + Join(want));
        }
    }
    return faults;
}

// Matches a part of a message, so a case can give just the beginning of the fault it expects.
bool HasFault(const std::vector<std::string>& faults, const std::string& part) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

std::string Describe(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += "\n  " + f;
    return out;
}

TEST(ShippedLanguages, EveryFileHasEveryKeyOnceWithTheSamePlaceholders) {
    std::map<std::string, std::string> files;
    const std::filesystem::path dir = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "strings";
    for (const char* code : LanguageController::LANGUAGES) {
        const std::string name = std::string(code) + ".strings";
        // Opened as binary because text mode on Windows would turn \r\n into \n and hide the
        // carriage returns looked for below.
        std::ifstream in(dir / name, std::ios::binary);
        // Stops the test at once, since an unreadable file would otherwise be reported as lacking
        // every key.
        ASSERT_TRUE(in) << "no " << name << " under " << dir;
        files[name] = std::string(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(files[name].find('\r'), std::string::npos) << name << " has carriage returns";
    }
    // A strings file nobody ships would be read by no one; one the game lacks plays in English.
    for (const auto& file : std::filesystem::directory_iterator(dir))
        EXPECT_TRUE(files.contains(file.path().filename().string())) << file.path() << " is not a shipped language";

    std::vector<std::string> faults = CheckLanguages(files, "en.strings");
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

// Each fault the shipped files could have, shown on a tiny set of files.
TEST(ShippedLanguages, TheCheckNamesFileAndKeyOfEachFault) {
    // One key for each kind of marker. The doubled backslash puts a backslash and an n into the
    // contents, as in a real strings file, not a line break.
    const std::string en =
        "\"Level\" = \"Level %d\";\n"
        "\"Share\" = \"%d0 scored %d1\";\n"
        "\"Hits\" = \"dd hits\";\n"
        "\"Welcome\" = \"Hi!\\nLet's play.\";\n";
    struct Case {
        const char* what;
        std::string de;
        // Empty means that no fault at all may be found. The clean case swaps %d0 and %d1 to show
        // that order is free.
        std::string fault;
    } cases[] = {
        {"a clean file", "\"Level\" = \"Level %d\";\n\"Share\" = \"%d1 von %d0\";\n\"Hits\" = \"dd Treffer\";\n"
                         "\"Welcome\" = \"Hallo!\\nLos geht's.\";\n",
         ""},
        {"a missing key", "\"Level\" = \"Level %d\";\n\"Share\" = \"%d0 hat %d1\";\n\"Hits\" = \"dd Treffer\";\n",
         "de.strings: missing key Welcome"},
        {"a lost placeholder",
         "\"Level\" = \"Level\";\n\"Share\" = \"%d0 hat %d1\";\n\"Hits\" = \"dd Treffer\";\n"
         "\"Welcome\" = \"Hallo!\\nLos.\";\n",
         "de.strings line 1: key Level has [] where en.strings has [%d]"},
        {"a renumbered placeholder",
         "\"Level\" = \"Level %d\";\n\"Share\" = \"%d0 hat %d2\";\n\"Hits\" = \"dd Treffer\";\n"
         "\"Welcome\" = \"Hallo!\\nLos.\";\n",
         "de.strings line 2: key Share has [%d0 %d2]"},
        {"a lost hit count",
         "\"Level\" = \"Level %d\";\n\"Share\" = \"%d0 hat %d1\";\n\"Hits\" = \"Treffer\";\n"
         "\"Welcome\" = \"Hallo!\\nLos.\";\n",
         "de.strings line 3: key Hits has []"},
        {"a lost line break",
         "\"Level\" = \"Level %d\";\n\"Share\" = \"%d0 hat %d1\";\n\"Hits\" = \"dd Treffer\";\n"
         "\"Welcome\" = \"Hallo! Los.\";\n",
         "de.strings line 4: key Welcome has []"},
        {"a repeated key",
         "\"Level\" = \"Level %d\";\n\"Share\" = \"%d0 hat %d1\";\n\"Hits\" = \"dd Treffer\";\n"
         "\"Welcome\" = \"Hallo!\\nLos.\";\n\"Level\" = \"Stufe %d\";\n",
         "de.strings line 5: key Level repeated (first on line 1)"},
        {"invalid UTF-8",
         "\"Level\" = \"Level %d\";\n\"Share\" = \"%d0 hat %d1\";\n\"Hits\" = \"dd Treffer\";\n"
         "\"Welcome\" = \"Hallo!\\nLos.\";\n\"Extra\" = \"M\xFCnzen\";\n",
         "de.strings line 5: invalid UTF-8"},
        {"a broken line",
         "\"Level\" = \"Level %d\";\n\"Share\" = \"%d0 hat %d1\";\n\"Hits\" = \"dd Treffer\";\n"
         "\"Welcome\" = \"Hallo!\\nLos.\"\n",
         "de.strings line 4: not of the form"},
    };
    for (const Case& c : cases) {
        // English is always intact, so a fault can come only from the German side.
        std::vector<std::string> faults = CheckLanguages({{"en.strings", en}, {"de.strings", c.de}}, "en.strings");
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << Describe(faults);
        } else {
            EXPECT_TRUE(HasFault(faults, c.fault)) << c.what << ": expected \"" << c.fault << "\" in" << Describe(faults);
        }
    }

    // A key that only one of several files has is named with its file.
    std::vector<std::string> faults = CheckLanguages(
        {{"en.strings", en}, {"fr.strings", en}, {"it.strings", en + "\"Stray\" = \"Ciao\";\n"}}, "en.strings");
    // Stray is in one of three files, which gives this message plus a missing-key message for each
    // of the other two.
    EXPECT_TRUE(HasFault(faults, "key Stray is only in it.strings")) << Describe(faults);
    EXPECT_TRUE(HasFault(faults, "fr.strings: missing key Stray")) << Describe(faults);
}

}  // namespace
}  // namespace velmora
