#include "game/match/MatchAudio.h"

namespace velmora::MatchAudio {

// The level audio manager is not in the game yet; until it is, the cues are silent.
void SndTimer(bool) {}
void SndKick() {}
void SndWistle() {}

}  // namespace velmora::MatchAudio
