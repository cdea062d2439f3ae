// FeelProbe: how the ball, the keeper and the wall feel, measured the way a player meets
// them. Kicks are aimed with the empty-pitch kick simulation and then played on the real
// level scene, one match per seed, so the keeper's dive noise and the defenders' jumps
// draw as they do in play. Used by `velmora-sim feel` and the feel tests; nothing here
// runs in a match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/progression/LevelConfig.h"

namespace velmora {

struct ProbeKick {
    float dx = 0.0f, h = 0.0f, c = 0.0f;  // the swipe, as SwipeEnd takes it
};

// The level's record with nothing on the pitch but its spot: no keeper, wall, targets,
// extra objects or wind, and enough balls for a long run of kicks.
LevelConfig BareRecord(const LevelConfig& level);

// Plays every kick on the scene built from `record`, once per seed from `firstSeed`;
// result[seed][kick] is whether that kick scored a goal.
std::vector<std::vector<bool>> PlayProbeKicks(const LevelConfig& record, const std::vector<ProbeKick>& kicks,
                                              int seeds, uint64_t firstSeed = 1, const EngineOptions& options = {});

// The straight kick from the record's spot whose flight crosses the goal line at (x, y);
// y below the ball's radius asks for a kick along the ground. Null when no swipe reaches.
std::optional<ProbeKick> AimAt(const LevelConfig& record, float x, float y);

// ---- The ball ----
struct BallFeel {
    float launchSpeed = 0.0f;   // the default kick (h 0.2), m/s
    float crossingY = 0.0f;     // where it crosses the goal line
    float crossingTime = 0.0f;  // seconds after the kick
    float bend = 0.0f;          // how far a full curl moves the crossing sideways, m
    struct Height {
        float h, crossingY, apexY, apexZ;
    };
    std::vector<Height> heights;  // straight kicks by swipe height
};
BallFeel MeasureBall(const LevelConfig& record);

// ---- The keeper ----
struct KeeperFeel {
    std::vector<float> crossX;  // distance from the goal's centre, m (kicks alternate sides by seed)
    std::vector<float> crossY;  // crossing heights; the first is along the ground
    // saves[skill][x][y] out of `seeds`, -1 where no straight kick reaches on target;
    // skills Week, Medium, Top
    std::vector<std::vector<std::vector<int>>> saves;
    int seeds = 0;
    struct Band {
        int saved = 0, kicks = 0;
    };
    // Saves of one skill among kicks crossing with |x| in [from, to).
    Band SavesBetween(int skill, float from, float to) const;
};
KeeperFeel MeasureKeeper(const LevelConfig& level, int seeds, uint64_t firstSeed = 1,
                         const EngineOptions& options = {});

// ---- The wall ----
struct WallFeel {
    struct Row {
        float h;
        int goals;
    };
    int seeds = 0;
    float distance = 0.0f;  // from the spot to the wall, m
    // Straight kicks at the goal's centre over the wall, by swipe height.
    std::vector<Row> over;
    // The best curled kick round the wall's end: its direction and curl, and goals by height.
    ProbeKick round;
    std::vector<Row> roundRows;
    // Ground kicks under the wall's centre, and just past its end.
    int underCentre = 0;
    int pastEnd = 0;
    ProbeKick pastEndKick;
    bool roomPastEnd = false;  // false: a line past either end misses the goal
    // The widest run of heights whose kicks score in at least `minGoals` of the seeds.
    static float Band(const std::vector<Row>& rows, int minGoals, float* from = nullptr, float* to = nullptr);
};
// The level's wall, or the same wall moved to `distance` metres from the spot when given.
// Null when the level has no wall.
std::optional<WallFeel> MeasureWall(const LevelConfig& level, int seeds, std::optional<float> distance = {},
                                    uint64_t firstSeed = 1, const EngineOptions& options = {});

// ---- Players ----
// A human's swipes carry noise: each swipe's direction, height and curl drawn around the
// plan with these spreads (a careful player 0.02 / 0.015 / 0.1, a casual one twice that).
struct SwipeNoise {
    float dx = 0.0f, h = 0.0f, c = 0.0f;
    static SwipeNoise Careful() { return {0.02f, 0.015f, 0.1f}; }
    static SwipeNoise Casual() { return {0.04f, 0.03f, 0.2f}; }
};
struct NoisyRun {
    int score = 0;
    int stars = 0;
};
// Plays the level's record with the plan's swipes, each blurred by `noise`, once per run.
// The game draws from `gameSeed` + run, or from `gameSeed` every run when `sameGame` (a
// plan recorded against one seed's moving targets).
std::vector<NoisyRun> PlayNoisy(const LevelConfig& record, const std::vector<ProbeKick>& plan, SwipeNoise noise,
                                int runs, uint64_t gameSeed, bool sameGame, const EngineOptions& options = {});

}  // namespace velmora
