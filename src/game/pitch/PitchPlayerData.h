// The player data the pitch objects read and write: whether the courier duck was
// introduced, whether any boost is open yet, and what a mystery box may hold.
#pragma once

namespace velmora::PitchPlayerData {

bool DuckIntroduced();
void MarkDuckIntroduced();
bool AllBoostsLocked();

// Coins in a mystery box: from min up to but not including max.
struct BoxCoins {
    int min = 0;
    int max = 0;
};
BoxCoins MysteryBoxCoins();

}  // namespace velmora::PitchPlayerData
