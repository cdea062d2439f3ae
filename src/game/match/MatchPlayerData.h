// What the match reads from and reports to the player's stored data: the equipped
// look, the high score, boost stock, statistics, level starts, energy, tuning.
// One place, so the rules engine stays plain rules.
#pragma once

#include <string>

#include "game/common/BoostType.h"
#include "game/common/Level.h"
#include "game/match/GameEngineScript.h"
#include "game/progression/LevelConfig.h"

namespace velmora::MatchPlayerData {

// The registry's record of a level.
LevelConfig LevelRecord(Level level);
// The timed special items' numbers in the player data ("SP_" + number).
constexpr int SPECIAL_WIND_PROPELLOR = 1;
constexpr int SPECIAL_COIN_CAPTAIN_BANNER = 2;
constexpr int SPECIAL_COMBO_BELT = 3;

// Equipped shirt and hat, and the timed special items that have time left.
void DressLocalPlayer(GameEngineScript::Player& player);
std::string OwnDisplayName();
// The recorded opponent of the current multiplayer match.
GameEngineScript::Player Opponent();
int LevelHighScore(Level level);
// Stored stock of a boost kind; -1 when it was never unlocked.
int GetBoosts(BoostType boostKind);
void SetLevelStarted(Level level);
void SetMultiplayerLevelStarted(Level level);
void StatsAddHit();
void StatsAddKick();
void StatsAddScore(int points);
void AddEnergy(int amount);
int CoinsLevelCollectable();

}  // namespace velmora::MatchPlayerData
