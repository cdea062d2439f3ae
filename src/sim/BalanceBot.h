// The balance bot: plays a level as a strong player (a search over swipes, kick by kick,
// looking ahead in forked copies of the match), as a naive one (straight at the middle of
// the goal) and as careful and casual players whose swipes carry noise, and reports how
// each fares. `velmora-sim balance` prints it; docs/levels.md explains the figures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/common/BoostType.h"
#include "game/common/Level.h"
#include "game/progression/LevelConfig.h"

namespace velmora::sim {

struct BotKick {
    float dx = 0.0f, h = 0.2f, c = 0.0f;
    std::optional<BoostType> boost;  // pressed before the swipe
    float tapSeconds = -1.0f;        // multiball: the tap that splits the ball, after the kick
};

struct PlannedKick {
    BotKick kick;
    int points = 0;                  // what the kick scored in the strong run
    std::vector<std::string> hits;   // what it hit
};

struct StrongRun {
    int score = 0;
    int stars = 0;
    bool usedIntroducedBoost = false;
    std::vector<PlannedKick> kicks;
};

struct PlainRun {
    int score = 0;
    int stars = 0;
    int kicks = 0;
};

// A noisy player's runs over many seeds.
struct NoisyFigures {
    double oneStar = 0, twoStars = 0, threeStars = 0;  // chances, 0..1
    double medianScore = 0;
    double medianKicks = 0;      // endless: how long a run lasts
    double firstKickScores = 0;  // share of runs whose first kick scored
    std::vector<int> scores;     // every run's score, lowest first
};

struct Noise {
    float dx, h, c;
};
inline constexpr Noise CAREFUL_NOISE{0.02f, 0.015f, 0.1f};
inline constexpr Noise CASUAL_NOISE{0.04f, 0.03f, 0.2f};

struct BalanceOptions {
    int tries = 30;
    uint64_t seed = 1;
    int parallel = 1;  // forked look-ahead copies running at once
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir;  // a scratch folder; the player lives in memory
};

struct LevelBalance {
    Level level;
    LevelConfig config;
    std::vector<int> thresholds;            // points for one, two and three stars
    std::optional<BoostType> introduces;    // the boost this level unlocks
    std::vector<BoostType> owned;           // boosts a player has by this level
    StrongRun strong;
    PlainRun naive;
    NoisyFigures careful, casual;
};

// Every level record of the three level files, in play order (world by world, the
// endless level after world 2's levels), with the tuning the curve's rules read.
struct LevelSet {
    std::vector<LevelConfig> levels;
    std::vector<Level> boostUnlockLevels;  // boost type T at index T - 1
    int continueBallsBuy = 0;
};
LevelSet AllLevelConfigs(const std::filesystem::path& assetsDir);

LevelBalance BalanceLevel(const LevelConfig& config, const BalanceOptions& options);

}  // namespace velmora::sim
