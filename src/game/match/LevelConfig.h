// BRANCH-ONLY STUB (match): stands in for the level record until the playerdata
// developer's LevelConfig lands on main; drop it at that merge.
#pragma once

#include <string>
#include <vector>

#include "engine/EngineMath.h"
#include "game/common/Level.h"

namespace velmora {

// Holds one level's settings as plain data, with defaults so that a record setting few fields is
// still complete. The methods derive the ball count for multiplayer, the level's identity and
// whether it is a special level.
struct LevelConfig {
    // The numbers have a gap, EndlessMode being 10, so they do not suit use as an array index.
    enum class GameType { GoalShooting = 0, TargetShooting = 1, PinShooting = 2, EndlessMode = 10 };
    enum class WindDirection { Unrestricted = 0, OnlyFromLeft = 1, OnlyFromRight = 2, ConstantLeft = 3, ConstantRight = 4 };
    enum class EGoalieLevel { Week = 0, Medium = 1, Top = 2 };
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct TargetConfig {
        Rect spawnArea;
        float scale = 1.0f;
        int points = 8;
    };
    // Position and rotation both zero mean the template's own placement, not the world origin.
    struct ExtraObjectConfig {
        Vec3 position{0.0f};
        std::string templatePath;
        Vec3 rotation{0.0f};
    };

    int level = 0;
    int world = 0;
    GameType gameType = GameType::GoalShooting;
    std::string info = "Add info here";
    int maxPoints = 320;
    float starPercentage1 = 0.3f;
    float starPercentage2 = 0.5f;
    float starPercentage3 = 0.8f;
    int balls = 10;
    int ballsMultiplayer = -1;
    int maxTargets = 10;
    int constPointsBallsLeft = 8;
    std::vector<int> constTargetPoints;
    float turnTimeSec = 4.0f;
    Vec3 shootPosition{0.0f};
    float shootRotationY = 0.0f;
    Vec3 cameraPoseRotation{0.0f};
    // Zero hides the wall, and its position and rotation are then not applied.
    int defenderCount = 0;
    Vec3 wallPosition{0.0f};
    float wallRotationY = 0.0f;
    bool enableGoalie = true;
    EGoalieLevel goalieLevel = EGoalieLevel::Top;
    int goalieAppearTurn = 0;
    bool enableDropoffs = true;
    std::vector<int> excludedBoosts;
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

    // Only -1 means unset; a 0 is returned as it is. Half of the balls is rounded down: 10 gives 5
    // and 7 gives 3.
    int _ballsMultiplayer() const { return ballsMultiplayer == -1 ? balls / 2 : ballsMultiplayer; }
    Level GetLevel() const { return Level(world, level); }
    // Looks at the level number alone; the world plays no part.
    bool isSpecialLevel() const { return level >= Level::SPECIAL_LEVEL_START; }
};

}  // namespace velmora
