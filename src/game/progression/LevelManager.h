// LevelManager: the registry of every level record (built once from the level files)
// and the keeper of the player's progress through the worlds: results, stars, unlocks,
// world progress and world unlocking. The stored values live under GameData's keys.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "game/common/Level.h"
#include "game/common/Singleton.h"
#include "game/progression/LevelConfig.h"
#include "game/progression/World.h"

namespace velmora {

class MessageStore;
class Resources;
class Scene;

class LevelManager : public Singleton<LevelManager> {
public:
    using Level = velmora::Level;
    static constexpr int LEVELS_IN_WORLD = Level::LEVELS_IN_WORLD;
    static constexpr int WORLDS_COUNT = Level::WORLDS_COUNT;
    static constexpr int MAX_STARS_IN_WORLD = LEVELS_IN_WORLD * 3;
    // The level whose unlocking opens multiplayer: 1-4.
    static constexpr Level MULTIPLAYER_LEVEL{0, 3};
    static constexpr int DEFAULT_WORLD_PRICE = 5000;

    // The level file of a world: "levels/world1.json" for world 0.
    static std::string LevelFile(int world);
    // Reads the three level files (a missing or broken file logs an error and adds nothing).
    static std::vector<LevelConfig> LoadLevelFiles(const Resources& resources);

    // The records the registry is built from; replaces the level files (tests, tools).
    void SetLevelConfigs(std::vector<LevelConfig> configs);

    // Registry queries. Null when the slot is empty or the special level is unknown.
    const LevelConfig* GetLevelConfig(Level level);
    const LevelConfig* GetLevelConfig(int world, int level) { return GetLevelConfig(Level(world, level)); }
    const World& GetWorld(int world);
    int GetConfigCount();
    static bool HasLevel(Level level) { return level.level < LEVELS_IN_WORLD; }

    // Stored progress; these need no records.
    static bool IsLevelUnlocked(Level level);
    static int GetLevelStars(Level level);
    static int GetHighScore(Level level);
    static bool IsLevelPassed(Level level) { return GetLevelStars(level) > 0; }
    static int GetProgress(int world);
    // The next level to play in the furthest world reached; 1-1 with no progress.
    static Level GetMaxProgress();
    static int GetWorldStars(int world);
    // Stars of every normal level of the three worlds; special levels never count.
    static int GetStarsTotal();
    static int GetMaxStars(int /*world*/) { return MAX_STARS_IN_WORLD; }
    static int GetWorldStarsToUnlockNext(int world);
    static bool IsWorldLocked(int world);
    static bool IsMultiplayerLocked();
    struct LevelLess {
        bool operator()(const Level& a, const Level& b) const {
            return a.world != b.world ? a.world < b.world : a.level < b.level;
        }
    };
    // What the locked world's panel shows: the stars still missing for `world` (1 or 2).
    // Never below 0: a player past the mark who has not paid yet is missing no stars.
    static int GetStarsMissingToUnlock(int world) {
        return std::max(0, GetWorldStarsToUnlockNext(world - 1) - GetStarsTotal());
    }
    // The world grid's cell of the player's own marker: the world's progress, capped at
    // the last level, eight cells to a row.
    struct GridCell {
        int column = 0;
        int row = 0;
        bool operator==(const GridCell&) const = default;
    };
    static constexpr int GRID_COLUMNS = 8;
    static GridCell GetProgressCell(int progress);
    // Hands the level number to the level scene and names that world's scene ("LevelWorld1"...).
    static std::string GetLevelScene(Level level);
    // Every configured level, normal or special, whose high score is above 0.
    std::map<Level, int, LevelLess> GetAllHighScores();

    // Commands.
    void InitKeys();
    void SetLevelStarted(Level level);
    void SetLevelEnd(Level level, int score, int stars);
    void SetMultiplayerLevelStarted(Level /*level*/) {}
    void SetMultiplayerLevelEnd(Level level, int score, bool win, int trophiesReward);
    static void UnlockWorld(int world);
    // The coin price on a locked world's panel (world 1 or 2); 5000 when the tuning has none.
    static int GetWorldUnlockPrice(int world);
    // The panel's buy rule: false (nothing changes) when the wallet is short, and the
    // caller opens the coin shop; otherwise the world opens, its price is paid and an
    // immediate cloud sync is requested.
    static bool BuyWorld(int world);
    static void DebugUnlockWorldLevels(int world);

    // A persistent LevelManager for the run: the existing one, or a new one in `scene`.
    static LevelManager& Ensure(Scene& scene);

    static inline Event<int> OnWorldUnlocked;

private:
    void BuildWorlds();
    MessageStore& Messages();

    std::optional<std::vector<LevelConfig>> configs_;
    std::vector<World> worlds_;
    int configCount_ = 0;
    bool built_ = false;
};

}  // namespace velmora
