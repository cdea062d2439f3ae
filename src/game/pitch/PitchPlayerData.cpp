/*
 * Passes the pitch objects' questions about saved progress and configuration on to GameData and
 * GConfig, keeping no state of its own.
 */
#include "game/pitch/PitchPlayerData.h"

#include "game/common/TolvanePrefs.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"

namespace velmora::PitchPlayerData {

bool DuckIntroduced() { return GameData::GetIsDuckDropIntroduced(); }

void MarkDuckIntroduced() {
    GameData::SetDuckDropIntroduction(true);
    // Saves at once instead of leaving the flag to a later save.
    TolvanePrefs::Save();
}

bool AllBoostsLocked() { return GameData::IsAllBoostsLocked(); }

BoxCoins MysteryBoxCoins() {
    const GConfigData& config = GConfig::Get();
    return BoxCoins{config.mysteryBoxCoinsRewardMin, config.mysteryBoxCoinsRewardMax};
}

}  // namespace velmora::PitchPlayerData
