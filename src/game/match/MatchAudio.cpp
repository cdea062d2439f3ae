/*
 * Looks the level audio manager up afresh for each cue, so one sent while there is none is
 * dropped, not queued.
 */
#include "game/match/MatchAudio.h"

#include "game/audio/AudioManagerLevels.h"

namespace velmora::MatchAudio {

void SndTimer(bool on) {
    if (AudioManagerLevels* a = AudioManagerLevels::instance()) a->SndTimer(on);
}
void SndKick() {
    if (AudioManagerLevels* a = AudioManagerLevels::instance()) a->SndKick();
}
void SndWistle() {
    if (AudioManagerLevels* a = AudioManagerLevels::instance()) a->SndWistle();
}

}  // namespace velmora::MatchAudio
