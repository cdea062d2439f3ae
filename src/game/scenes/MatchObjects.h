// The level scene's match objects: the central object (level loader, rules, boosts,
// shot controller, input mode, presentation), the kicker and its ball on the spot,
// the two cameras and the touch input. The pitch builder places the ground and goal;
// this adds what plays on it.
#pragma once

#include <optional>

#include "game/common/LevelRequest.h"
#include "game/progression/LevelConfig.h"

namespace velmora {

class GameObject;
class Scene;

struct MatchObjectsDef {
    LevelRequest request;  // the level to play (its world is the scene's) and how
    // A record to play instead of the registry's (tools and tests).
    std::optional<LevelConfig> record;
};

// Returns the central object. Finds the pitch's "ShootPosition" spot and its "ball"-tagged
// ball when the pitch made them, and makes its own otherwise.
GameObject* BuildMatchObjects(Scene& scene, const MatchObjectsDef& def);

}  // namespace velmora
