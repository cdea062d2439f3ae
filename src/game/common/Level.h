// Level: the identifier of a level, two 0-based numbers (world, level).
// Integer form world * 24 + level; text form 1-based "W-L" ("1-3" is world 0,
// level 2). Levels numbered 100 and above are special levels, shown as "C-1"...
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct Level {
    static constexpr int LEVELS_IN_WORLD = 24;
    static constexpr int WORLDS_COUNT = 3;
    static constexpr int SPECIAL_LEVEL_START = 100;

    int world = 0;
    int level = 0;

    constexpr Level() = default;
    constexpr Level(int w, int l) : world(w), level(l) {}

    static constexpr Level Null() { return Level(0, -1); }
    // The endless game: world index 1, level number 100.
    static constexpr Level Endless() { return Level(1, SPECIAL_LEVEL_START); }

    constexpr bool IsNull() const { return level == -1; }
    constexpr bool IsSpecial() const { return level >= SPECIAL_LEVEL_START; }
    constexpr int ToInt() const { return world * LEVELS_IN_WORLD + level; }
    static constexpr Level FromInt(int v) { return Level(v / LEVELS_IN_WORLD, v % LEVELS_IN_WORLD); }

    // "1-3", or "C-1" for a special level.
    std::string ToString() const;
    // Splits at "-" and takes one from each number. On failure logs
    // "Warning : Parsing level failed <text>" and gives world 0, level 0.
    static Level Parse(std::string_view text);
    // Strict "W-L" for input that must be a level: two whole numbers from 1, nothing
    // else. Empty on anything else, and logs nothing; the caller checks the ranges.
    static std::optional<Level> TryParse(std::string_view text);

    constexpr bool operator==(const Level&) const = default;
};

}  // namespace velmora
