/*
 * Turns level ids into text and back, adding one on the way out and taking one off on the way in;
 * both parsers share one splitter and differ in how they treat bad input.
 */
#include "game/common/Level.h"

#include <charconv>

#include "game/common/TolvaneLogger.h"

namespace velmora {

std::string Level::ToString() const {
    // Level 100 gives "C-1" (100 - 100 + 1), and the world is left out of the text.
    if (IsSpecial()) return "C-" + std::to_string(level - SPECIAL_LEVEL_START + 1);
    return std::to_string(world + 1) + "-" + std::to_string(level + 1);
}

static bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Requiring the end of the text rejects "3x"; an overflowing number fails through ec.
    return ec == std::errc() && p == s.data() + s.size();
}

// The two numbers either side of the first "-".
static bool SplitNumbers(std::string_view text, int& w, int& l) {
    size_t dash = text.find('-');
    return dash != std::string_view::npos && ParseInt(text.substr(0, dash), w) && ParseInt(text.substr(dash + 1), l);
}

Level Level::Parse(std::string_view text) {
    int w = 0, l = 0;
    if (SplitNumbers(text, w, l)) return Level(w - 1, l - 1);
    TolvaneLogger::Warning("Warning : Parsing level failed " + std::string(text));
    return Level(0, 0);
}

std::optional<Level> Level::TryParse(std::string_view text) {
    int w = 0, l = 0;
    // "1--3" splits into 1 and -3, so the sign has to be caught here.
    if (!SplitNumbers(text, w, l) || w < 1 || l < 1) return std::nullopt;
    return Level(w - 1, l - 1);
}

}  // namespace velmora
