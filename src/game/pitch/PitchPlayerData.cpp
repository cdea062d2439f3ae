/*
 * Passes the pitch objects' questions straight to the game data and the config, keeping no copy of
 * its own.
 */
#include "game/pitch/PitchPlayerData.h"

#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/TolvanePrefs.h"

namespace velmora::PitchPlayerData {

bool DuckIntroduced() { return GameData::GetIsDuckDropIntroduced(); }

void MarkDuckIntroduced() {
    GameData::SetDuckDropIntroduction(true);
    // Saves at once instead of leaving the flag to some later save.
    TolvanePrefs::Save();
}

bool AllBoostsLocked() { return GameData::IsAllBoostsLocked(); }

BoxCoins MysteryBoxCoins() {
    const GConfigData& config = GConfig::Get();
    return BoxCoins{config.mysteryBoxCoinsRewardMin, config.mysteryBoxCoinsRewardMax};
}

}  // namespace velmora::PitchPlayerData
