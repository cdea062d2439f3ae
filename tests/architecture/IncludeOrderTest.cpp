// The include order written in docs/architecture.md holds for every file under src/:
// the engine below the game, the game below the renderer and the programs, and the
// game's folders in their listed order. A failure names the file and line to fix.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Rank by folder name; folders on one line of the list share a rank.
struct Order {
    // Ranks start at 1 at the bottom of the list. An include from one layer to another passes only
    // when the target's rank is strictly smaller, so folders that share a rank may not include
    // each other.
    std::map<std::string, int> layers;  // "engine", "game", ...
    // Consulted only when both ends of an include lie in game/; other pairs are judged by `layers`
    // alone.
    std::map<std::string, int> game;    // "common", "match", ...
    // Empty when both lists were found. Check it before trusting the maps, which can be empty or
    // half filled otherwise.
    std::string error;                  // why the document could not be read
};

// Reads the numbered lists under "## Layers" and "## Game folders": each item names its
// folders in backticks ("`app/`, `sim/`") before the dash that starts its description.
Order ReadOrder(const fs::path& doc) {
    Order order;
    std::ifstream in(doc);
    if (!in) {
        order.error = "can't read " + doc.string();
        return order;
    }
    // The written number only marks the line as a list item. Its value is never read, because the
    // rank is counted separately.
    const std::regex item(R"(^\s*(\d+)\.\s+(.*)$)");
    const std::regex folder(R"(`([A-Za-z0-9_]+)/`)");
    // Null while outside the two wanted sections, so numbered items under any other heading are
    // skipped.
    std::map<std::string, int>* list = nullptr;
    int rank = 0;
    std::string line;
    while (std::getline(in, line)) {
        // `rfind(text, 0) == 0` is a prefix test, so a heading may carry a suffix such as "(low →
        // high)". A "### " line does not match and leaves the current list open.
        if (line.rfind("## ", 0) == 0) {
            list = line.rfind("## Layers", 0) == 0         ? &order.layers
                   : line.rfind("## Game folders", 0) == 0 ? &order.game
                                                           : nullptr;
            rank = 0;
            continue;
        }
        std::smatch m;
        if (!list || !std::regex_match(line, m, item)) continue;
        std::string names = m[2].str();
        // Cutting at the first dash keeps a folder mentioned in an item's description from being
        // ranked. An item without a dash is searched whole.
        if (size_t dash = names.find(" — "); dash != std::string::npos) names.resize(dash);
        ++rank;
        // All folders of one item get the same rank: with "3. `app/`, `sim/`" as the third item,
        // both become 3. A folder listed twice keeps the later rank.
        for (std::sregex_iterator it(names.begin(), names.end(), folder), end; it != end; ++it)
            (*list)[(*it)[1].str()] = rank;
    }
    // If both lists are missing, the second check overwrites this message, so only the game
    // folders are named.
    if (order.layers.empty()) order.error = doc.string() + " has no numbered list under \"## Layers\"";
    if (order.game.empty()) order.error = doc.string() + " has no numbered list under \"## Game folders\"";
    return order;
}

// Where a path under src/ sits: its layer, and for the game its folder.
struct Place {
    std::string layer;
    // Empty outside game/, and also for a file that lies directly in game/.
    std::string folder;
};

// Works on the path's text alone, without touching the disk. "game/kick/Ball.h" gives game and
// kick, "engine/Core.h" gives engine and no folder, and an empty path gives two empty names.
Place PlaceOf(const fs::path& relative) {
    auto it = relative.begin();
    Place p;
    if (it == relative.end()) return p;
    p.layer = it->string();
    // The second part counts as a folder only if something follows it; in "game/Ball.h" it is the
    // file name. The order of the tests matters, since `it` must be advanced and checked against
    // the end before `std::next` looks past it.
    if (p.layer == "game" && ++it != relative.end() && std::next(it) != relative.end()) p.folder = it->string();
    return p;
}

// Every include under `src` that runs against `order`, as "file:line: why".
std::vector<std::string> Violations(const fs::path& src, const Order& order) {
    std::vector<std::string> out;
    // Only quoted includes match, and the anchor at the line's start passes over an include behind
    // `//`. The backslash before the last quote is needed: a bare quote after the closing
    // parenthesis would end the raw string there.
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    // An unlisted name gives nullopt instead of a number, so callers report it separately and
    // never compare it as a rank.
    auto rankOf = [](const std::map<std::string, int>& ranks, const std::string& name) -> std::optional<int> {
        auto it = ranks.find(name);
        return it == ranks.end() ? std::nullopt : std::optional<int>(it->second);
    };
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes the reports come out the same on each
    // run, which the tests that compare whole lists rely on.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const fs::path rel = fs::relative(file, src);
        const Place from = PlaceOf(rel);
        const std::string where = "src/" + rel.generic_string();
        std::optional<int> fromLayer = rankOf(order.layers, from.layer);
        // A file without a rank gets this one report and its includes are not read, as there is
        // nothing to compare them with.
        if (!fromLayer) {
            out.push_back(where + ": its folder " + from.layer + "/ is not among the layers");
            continue;
        }
        std::optional<int> fromFolder;
        if (from.layer == "game") {
            fromFolder = rankOf(order.game, from.folder);
            if (!fromFolder) {
                out.push_back(where + ": its folder game/" + from.folder + "/ is not among the game folders");
                continue;
            }
        }
        std::ifstream in(file);
        std::string line;
        // The count advances in the loop header, so lines skipped by `continue` still count and
        // the reported number is the real one, starting at 1.
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1].str();
            // Ours when it names a file under src/; anything else is a neighbour in the
            // same folder or not our code.
            if (!fs::exists(src / target)) continue;
            // `target` was just found relative to `src`, so it can be split in the same way as
            // `rel`.
            const Place to = PlaceOf(target);
            const std::string at = where + ":" + std::to_string(number) + ": includes " + target + ", but ";
            std::optional<int> toLayer = rankOf(order.layers, to.layer);
            if (!toLayer) {
                out.push_back(at + to.layer + "/ is not among the layers");
            } else if (to.layer != from.layer && *toLayer >= *fromLayer) {
                // Includes within one layer never get here. app/ including sim/ (3 and 3) is "side
                // by side"; engine/ including game/ (1 and 2) "sits higher".
                out.push_back(at + from.layer + "/ may not include " + to.layer + "/ (" +
                              (*toLayer == *fromLayer ? "they are side by side" : "it sits higher") + ")");
            } else if (to.layer == "game" && from.layer == "game" && to.folder != from.folder) {
                // `fromFolder` is set here, because a game file without a ranked folder was
                // dropped before its lines were read.
                std::optional<int> toFolder = rankOf(order.game, to.folder);
                if (!toFolder) {
                    out.push_back(at + "game/" + to.folder + "/ is not among the game folders");
                } else if (*toFolder >= *fromFolder) {
                    out.push_back(at + "game/" + from.folder + "/ sits " +
                                  (*toFolder == *fromFolder ? "beside" : "below") + " game/" + to.folder + "/");
                }
            }
        }
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST(IncludeOrder, EveryIncludeUnderSrcFollowsTheWrittenOrder) {
    const fs::path root(VELMORA_SOURCE_DIR);
    const Order order = ReadOrder(root / "docs" / "architecture.md");
    // Stops here on a bad document, since every later check depends on the ranks.
    ASSERT_TRUE(order.error.empty()) << order.error;
    for (const char* layer : {"engine", "game", "render", "app", "sim"})
        EXPECT_TRUE(order.layers.count(layer)) << layer << "/ is missing from the layers";
    // Guards the document itself: a list written top-down would otherwise turn the whole rule
    // around unnoticed.
    EXPECT_LT(order.layers.at("engine"), order.layers.at("game"));
    EXPECT_LT(order.layers.at("game"), order.layers.at("render"));
    const std::vector<std::string> faults = Violations(root / "src", order);
    EXPECT_TRUE(faults.empty()) << "includes against docs/architecture.md:\n" << Joined(faults);
}

// The checker itself, on a small tree: each kind of wrong include is caught, and the
// includes the order allows pass.
class IncludeChecker : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The test's name in the path keeps tests of this fixture apart, and the removal below
        // clears what an interrupted run left behind.
        dir = fs::temp_directory_path() /
              ("velmora_include_order_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Write("architecture.md",
              "# Order\n\n## Layers (low → high)\n\n1. `engine/` — the engine\n2. `game/` — the game\n"
              "3. `app/`, `sim/` — the programs\n\n## Game folders (low → high)\n\n"
              "1. `common/` — shared\n2. `kick/` — the ball\n3. `match/` — the rules\n\n## Other\n\n1. `misc/` — not a folder\n");
        // This tree must stay free of faults, because the tests add a wrong file and count the
        // reports. It includes downwards, within a folder, by bare neighbour name and from a
        // system header.
        Write("src/engine/Core.h", "#pragma once\n");
        Write("src/game/common/Level.h", "#include \"engine/Core.h\"\n");
        Write("src/game/kick/Ball.h", "#include \"game/common/Level.h\"\n#include <vector>\n");
        Write("src/game/match/Rules.h", "#include \"game/kick/Ball.h\"\n#include \"game/match/Rules2.h\"\n");
        Write("src/game/match/Rules2.h", "#include \"Rules.h\"\n");
        Write("src/sim/main.cpp", "#include \"game/match/Rules.h\"\n#include \"engine/Core.h\"\n");
        Write("src/app/main.cpp", "// #include \"sim/main.cpp\" in a comment is no include\n");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((dir / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // check reads it. An existing file is replaced.
        std::ofstream(dir / path) << text;
    }
    // Reads the document and the tree afresh on each call, so a test can change either in between.
    std::vector<std::string> Check() { return Violations(dir / "src", ReadOrder(dir / "architecture.md")); }
};

TEST_F(IncludeChecker, AllowedIncludesPass) {
    const Order order = ReadOrder(dir / "architecture.md");
    // `misc` must be absent: its heading, "## Other", closed the game list.
    EXPECT_EQ(order.layers, (std::map<std::string, int>{{"engine", 1}, {"game", 2}, {"app", 3}, {"sim", 3}}));
    EXPECT_EQ(order.game, (std::map<std::string, int>{{"common", 1}, {"kick", 2}, {"match", 3}}));
    EXPECT_TRUE(Check().empty()) << Joined(Check());
}

TEST_F(IncludeChecker, EachWrongIncludeIsNamedByFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;  // the start of the one report
    } cases[] = {
        {"src/game/kick/Spin.h", "#pragma once\n#include \"game/match/Rules.h\"\n",
         "src/game/kick/Spin.h:2: includes game/match/Rules.h, but game/kick/ sits below game/match/"},
        {"src/engine/Mesh.h", "#include \"game/common/Level.h\"\n",
         "src/engine/Mesh.h:1: includes game/common/Level.h, but engine/ may not include game/ (it sits higher)"},
        {"src/app/Window.cpp", "  #  include \"sim/main.cpp\"\n",
         "src/app/Window.cpp:1: includes sim/main.cpp, but app/ may not include sim/ (they are side by side)"},
        {"src/game/wind/Wind.h", "#include \"engine/Core.h\"\n",
         "src/game/wind/Wind.h: its folder game/wind/ is not among the game folders"},
        {"src/tools/Tool.cpp", "\n", "src/tools/Tool.cpp: its folder tools/ is not among the layers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        const std::vector<std::string> faults = Check();
        // Asserted, not expected, because the next line reads the first element.
        ASSERT_EQ(faults.size(), 1u) << Joined(faults);
        EXPECT_EQ(faults[0], c.expected);
        // Restores the clean tree, so the next case again yields exactly one report.
        fs::remove(dir / c.file);
    }
}

TEST_F(IncludeChecker, AFolderIncludingAnUnlistedOneIsReported) {
    Write("src/game/extra/Thing.h", "#pragma once\n");
    Write("src/game/match/Uses.h", "#include \"game/extra/Thing.h\"\n");
    // Two reports are due: one for the unlisted file itself and one for the listed file that
    // includes it.
    const std::vector<std::string> faults = Check();
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "src/game/extra/Thing.h: its folder game/extra/ is not among the game folders",
                          "src/game/match/Uses.h:1: includes game/extra/Thing.h, but game/extra/ is not among the "
                          "game folders"}));
}

TEST_F(IncludeChecker, ADocumentWithoutTheListsSaysSo) {
    // Replaces the fixture's document with one that has only the first list, so the error must
    // name the second.
    Write("architecture.md", "# Order\n\n## Layers\n\n1. `engine/` — the engine\n");
    EXPECT_EQ(ReadOrder(dir / "architecture.md").error,
              (dir / "architecture.md").string() + " has no numbered list under \"## Game folders\"");
    EXPECT_EQ(ReadOrder(dir / "missing.md").error, "can't read " + (dir / "missing.md").string());
}

}  // namespace
}  // namespace velmora
