// What the level loader sets on the pitch objects from the level record: the keeper's
// skill and appear turn, one target per record entry, delayed goal segments.
#pragma once

#include <string_view>

#include "game/progression/LevelConfig.h"

namespace velmora {

class GameObject;
class Scene;

namespace PitchLevelSetup {

// The keeper just created from "GoalieContainer".
void SetUpGoalie(GameObject* container, const LevelConfig& cfg);
// Targets are all static in a multiplayer match, so both players meet the same ones.
void CreateTargets(Scene& scene, std::string_view targetTemplate, const LevelConfig& cfg, bool multiplayer);
// After the level's extra objects exist: the segments row learns whether scored
// segments skip a turn.
void SetUpSegments(Scene& scene, const LevelConfig& cfg);

}  // namespace PitchLevelSetup
}  // namespace velmora
