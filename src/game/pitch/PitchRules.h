// What the pitch objects ask of the match: the rules engine of the level scene and
// the boost running now. Headless scenes without a match read as "no boost".
#pragma once

#include "game/common/BoostType.h"

namespace velmora {

class GameEngineScript;

namespace PitchRules {

GameEngineScript* Rules();
bool IsUsingBoost(BoostType boostType);

}  // namespace PitchRules
}  // namespace velmora
