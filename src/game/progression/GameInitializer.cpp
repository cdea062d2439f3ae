#include "game/progression/GameInitializer.h"

#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"
#include "game/progression/GameData.h"
#include "game/progression/ResourceManager.h"

namespace velmora {

void GameInitializer::Start() {
    TolvaneLogger::Log("Initialize game");
    engine().targetFrameRate = TARGET_FRAME_RATE;
    InitDefaults();
}

bool GameInitializer::ApplyFirstRun() {
    // One save: a kill half-way would leave INIT set and the starting wallet never paid.
    TolvanePrefs::SaveGroup oneSave;
    if (!GameData::InitDefaults()) return false;
    // "gballs" reads 6 while absent, so a first run ends with 12 gold balls.
    ResourceManager::instance().AddCoins(FIRST_RUN_COINS, false);
    ResourceManager::instance().AddGoldBalls(FIRST_RUN_GOLD_BALLS);
    return true;
}

}  // namespace velmora
