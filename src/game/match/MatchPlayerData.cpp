#include "game/match/MatchPlayerData.h"

namespace velmora::MatchPlayerData {

// The stored player data is not in the game yet: until it is, a fresh player with
// nothing unlocked, no statistics kept, and the tuning defaults.
LevelConfig LevelRecord(Level level) {
    LevelConfig cfg;
    cfg.world = level.world;
    cfg.level = level.level;
    return cfg;
}
void DressLocalPlayer(GameEngineScript::Player&) {}
std::string OwnDisplayName() { return {}; }
GameEngineScript::Player Opponent() { return {}; }
int LevelHighScore(Level) { return 0; }
int GetBoosts(int) { return -1; }
void SetLevelStarted(Level) {}
void SetMultiplayerLevelStarted(Level) {}
void StatsAddHit() {}
void StatsAddKick() {}
void StatsAddScore(int) {}
void AddEnergy(int) {}
int CoinsLevelCollectable() { return 1; }

}  // namespace velmora::MatchPlayerData
