#include "game/pitch/PitchPlayerData.h"

namespace velmora::PitchPlayerData {

// The stored player data is not in the game yet: until it is, the introduction flag
// lives for the run, no boost is open, and the box holds the tuning defaults.
namespace {
bool duckIntroduced = false;
}

bool DuckIntroduced() { return duckIntroduced; }
void MarkDuckIntroduced() { duckIntroduced = true; }
void ResetForTests() { duckIntroduced = false; }
bool AllBoostsLocked() { return true; }

BoxCoins MysteryBoxCoins() { return BoxCoins{20, 60}; }

}  // namespace velmora::PitchPlayerData
