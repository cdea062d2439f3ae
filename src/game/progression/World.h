// World: one world's level records — 24 slots by level number (a slot may be empty
// while the level set is being written) and its special levels in the order found.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/common/Level.h"
#include "game/progression/LevelConfig.h"

namespace velmora {

struct World {
    int world = 0;
    std::array<std::optional<LevelConfig>, Level::LEVELS_IN_WORLD> levels;
    std::vector<LevelConfig> specials;
};

}  // namespace velmora
