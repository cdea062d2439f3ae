#include "game/match/MatchPlayerData.h"

#include "engine/Engine.h"
#include "game/common/BoostType.h"
#include "game/common/DateTime.h"
#include "game/common/TolvaneLogger.h"
#include "game/multiplayer/Match.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataCustomize.h"
#include "game/progression/LevelManager.h"
#include "game/progression/PlayerPrefUtils.h"
#include "game/progression/StatsCollector.h"

namespace velmora::MatchPlayerData {

namespace {
LevelManager* Registry() {
    if (LevelManager* lm = LevelManager::instance()) return lm;
    Engine* engine = Engine::Current();
    return engine ? &LevelManager::Ensure(engine->scene()) : nullptr;
}
}  // namespace

LevelConfig LevelRecord(Level level) {
    if (LevelManager* lm = Registry())
        if (const LevelConfig* cfg = lm->GetLevelConfig(level)) return *cfg;
    // An empty slot still plays: the record's defaults from the spot the scene gives.
    TolvaneLogger::Warning("Level " + level.ToString() + " has no record; playing the default one");
    LevelConfig cfg;
    cfg.world = level.world;
    cfg.level = level.level;
    return cfg;
}

namespace {
// A timed special item has time left while its stored UTC expiry is at least a whole
// second away; absent means expired.
bool HasTimeLeft(int item) {
    DateTime now = DateTime::UtcNow();
    DateTime expiry =
        PlayerPrefUtils::GetDateTime(GameDataCustomize::GenerateSpecialItemKey(item), now).ToUniversalTime();
    return expiry.SecondsSince(now) >= 1.0;
}
}  // namespace

// The flags are taken once, as the match begins, and hold for the whole match.
void DressLocalPlayer(GameEngineScript::Player& player) {
    player.shirt = GameDataCustomize::GetEquippedShirt();
    player.hat = static_cast<int>(GameDataCustomize::GetEquippedHat());
    player.hasWindPropellor = HasTimeLeft(SPECIAL_WIND_PROPELLOR);
    player.hasCoinDoubler = HasTimeLeft(SPECIAL_COIN_CAPTAIN_BANNER);
    player.hasComboMax = HasTimeLeft(SPECIAL_COMBO_BELT);
}

std::string OwnDisplayName() {
    std::string name = GameData::GetPlayerNameUser();
    return name.empty() ? GameData::GetPlayerNameGenerated() : name;
}

// The opponent matchmaking stored last: name, look and the timed items of their recording.
// Without one (or with one that can't be read) a nameless opponent in shirt 0, no hat.
GameEngineScript::Player Opponent() {
    GameEngineScript::Player opponent;
    std::optional<Match> match = Match::LoadStored();
    if (!match) return opponent;
    opponent.name = match->name;
    opponent.fbid = match->fbid;
    opponent.shirt = match->avatar.shirtId();
    opponent.hat = static_cast<int>(match->avatar.hatId());
    opponent.hasCoinDoubler = match->record.hasCaptainBanner();
    opponent.hasComboMax = match->record.hasComboBelt();
    opponent.hasWindPropellor = match->record.hasWindPropellor();
    return opponent;
}

int LevelHighScore(Level level) { return GameData::GetLevelHighScore(level.world, level.level); }

int GetBoosts(BoostType boostKind) { return GameData::GetBoosts(boostKind); }

void SetLevelStarted(Level level) {
    if (LevelManager* lm = Registry()) lm->SetLevelStarted(level);
}

void SetMultiplayerLevelStarted(Level level) {
    if (LevelManager* lm = Registry()) lm->SetMultiplayerLevelStarted(level);
}

void StatsAddHit() { StatsCollector::instance().AddHit(1); }
void StatsAddKick() { StatsCollector::instance().AddKick(1); }
void StatsAddScore(int points) { StatsCollector::instance().AddScore(points); }

// A mystery box's energy goes into the pool at once.
void AddEnergy(int amount) {
    EnergyManager* pool = EnergyManager::instance();
    if (!pool)
        if (Engine* engine = Engine::Current()) pool = &EnergyManager::Ensure(engine->scene());
    if (pool) pool->AddEnergy(static_cast<float>(amount), 0.0f);
}

int CoinsLevelCollectable() { return GConfig::Get().coinsLevelCollectable; }

}  // namespace velmora::MatchPlayerData
