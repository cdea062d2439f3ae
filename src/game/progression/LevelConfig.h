// LevelConfig: the record of one level — rules variant, score scale, balls, where the
// spot, wall, keeper and camera stand, targets, extra objects, wind and excluded boosts.
// Level files (assets/levels/worldN.json) hold arrays of these records by field name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"
#include "game/common/BoostType.h"
#include "game/common/Level.h"

namespace velmora {

struct LevelConfig {
    enum class GameType { GoalShooting = 0, TargetShooting = 1, PinShooting = 2, EndlessMode = 10 };
    enum class WindDirection { Unrestricted = 0, OnlyFromLeft = 1, OnlyFromRight = 2, ConstantLeft = 3, ConstantRight = 4 };
    enum class EGoalieLevel { Week = 0, Medium = 1, Top = 2 };

    // x, y, width, height in world units.
    struct Rect {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        bool operator==(const Rect&) const = default;
    };
    struct TargetConfig {
        Rect spawnArea;       // the target appears and moves inside it
        float scale = 1.0f;   // multiplies the target's local scale on x and z
        int points = 8;       // the target's base points
        bool operator==(const TargetConfig&) const = default;
    };
    struct ExtraObjectConfig {
        Vec3 position{0.0f};
        std::string templatePath;
        Vec3 rotation{0.0f};  // Euler degrees
        bool operator==(const ExtraObjectConfig&) const = default;
    };

    int level = 0;  // 0-based inside its world; 100 and above is a special level
    int world = 0;
    GameType gameType = GameType::GoalShooting;
    std::string info = "Add info here";
    int maxPoints = 320;
    float starPercentage1 = 0.3f;
    float starPercentage2 = 0.5f;
    float starPercentage3 = 0.8f;
    int balls = 10;
    // -1 means half of `balls`; read it through _ballsMultiplayer().
    int ballsMultiplayer = -1;
    int maxTargets = 10;
    int constPointsBallsLeft = 8;
    std::vector<int> constTargetPoints;  // reserved; no rule reads it
    float turnTimeSec = 4.0f;
    Vec3 shootPosition{0.0f};
    float shootRotationY = 0.0f;
    Vec3 cameraPoseRotation{0.0f};
    int defenderCount = 0;  // 0: no wall
    Vec3 wallPosition{0.0f};
    float wallRotationY = 0.0f;
    bool enableGoalie = true;
    EGoalieLevel goalieLevel = EGoalieLevel::Top;
    int goalieAppearTurn = 0;
    bool enableDropoffs = true;
    std::vector<BoostType> excludedBoosts;
    Vec2 speedTarget{0.0f};
    Vec2 speedTargetVariation{0.0f};
    bool randomMovingStaticTargets = false;
    bool targetsRespawn = true;
    std::vector<TargetConfig> targets;
    bool delaySegments = false;
    float windMax = 6.0f;
    WindDirection windDirection = WindDirection::Unrestricted;
    std::vector<ExtraObjectConfig> extraObjects;
    int iconIndex = 0;
    std::string stringStartGame;

    int _ballsMultiplayer() const { return ballsMultiplayer == -1 ? balls / 2 : ballsMultiplayer; }
    Level GetLevel() const { return Level(world, level); }
    bool isSpecialLevel() const { return level >= Level::SPECIAL_LEVEL_START; }

    bool operator==(const LevelConfig&) const = default;
};

std::string_view GameTypeName(LevelConfig::GameType type);
std::string_view WindDirectionName(LevelConfig::WindDirection direction);
std::string_view GoalieLevelName(LevelConfig::EGoalieLevel level);

// Reads a level file: a JSON array of records, absent fields at their defaults,
// enumerations by member name. A record with a bad field is left out with an error
// naming the file, the record and the field; unknown fields are warned about. A file
// that is not a JSON array gives nullopt with an error naming the file.
std::optional<std::vector<LevelConfig>> ReadLevelConfigs(std::string_view json, std::string_view fileName);
// The same records as a level file (every field written).
std::string WriteLevelConfigs(const std::vector<LevelConfig>& levels);

}  // namespace velmora
