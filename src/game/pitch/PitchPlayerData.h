// The player data the pitch objects read and write: whether the courier duck was
// introduced, and whether any boost is open yet.
#pragma once

namespace velmora::PitchPlayerData {

bool DuckIntroduced();
void MarkDuckIntroduced();
bool AllBoostsLocked();

}  // namespace velmora::PitchPlayerData

namespace velmora::PitchPlayerData {

// Coins in a mystery box: from min up to but not including max.
struct BoxCoins {
    int min = 0;
    int max = 0;
};
BoxCoins MysteryBoxCoins();

}  // namespace velmora::PitchPlayerData
