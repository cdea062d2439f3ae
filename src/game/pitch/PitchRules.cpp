/*
 * Looks up the match and its boost engine afresh on each call, so a missing one simply answers
 * null or false.
 */
#include "game/pitch/PitchRules.h"

#include "game/boosts/BoostEngine.h"
#include "game/match/GameEngineScript.h"

namespace velmora::PitchRules {

GameEngineScript* Rules() { return GameEngineScript::instance(); }

bool IsUsingBoost(BoostType boostType) {
    GameEngineScript* rules = Rules();
    BoostEngine* boosts = rules ? rules->boostEngine() : nullptr;
    return boosts && boosts->IsUsingBoost(boostType);
}

}  // namespace velmora::PitchRules
