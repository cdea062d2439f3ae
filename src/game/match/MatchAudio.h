// The level's sound cues as the match code plays them. Forwards to the level audio
// manager when the scene has one; headless scenes without it stay silent.
#pragma once

namespace velmora::MatchAudio {

void SndTimer(bool on);
void SndKick();
void SndWistle();

}  // namespace velmora::MatchAudio
