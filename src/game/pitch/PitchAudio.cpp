/*
 * Runs each cue as a small lambda through one helper that looks up the level audio manager and
 * passes it in, so the null check sits in a single place.
 */
#include "game/pitch/PitchAudio.h"

#include "game/audio/AudioManagerLevels.h"

namespace velmora::PitchAudio {

namespace {
// Looks the manager up on every call instead of keeping a pointer, so a cue follows whichever
// instance exists at that moment. With none, the cue is dropped, not queued for later.
template <class F>
void Play(F&& cue) {
    if (AudioManagerLevels* audio = AudioManagerLevels::instance()) cue(*audio);
}
}  // namespace

void SndGoalieAppear() { Play([](AudioManagerLevels& a) { a.SndGoalieAppear(); }); }
void SndHitWall() { Play([](AudioManagerLevels& a) { a.SndHitWall(); }); }
void SndHitTarget() { Play([](AudioManagerLevels& a) { a.SndHitTarget(); }); }
void SndHitSegment() { Play([](AudioManagerLevels& a) { a.SndHitSegment(); }); }
void SndHitPin() { Play([](AudioManagerLevels& a) { a.SndHitPin(); }); }
void SndHitBucket() { Play([](AudioManagerLevels& a) { a.SndHitBucket(); }); }
void SndGoalPost() { Play([](AudioManagerLevels& a) { a.SndGoalPost(); }); }
void SndDuck(int times) { Play([times](AudioManagerLevels& a) { a.SndDuck(times); }); }
void SndDuckHit() { Play([](AudioManagerLevels& a) { a.SndDuckHit(); }); }
void SndAirdrop() { Play([](AudioManagerLevels& a) { a.SndAirdrop(); }); }
void SndCollectCoin() { Play([](AudioManagerLevels& a) { a.SndCollectCoin(); }); }
void SndCollectMysteryBox() { Play([](AudioManagerLevels& a) { a.SndCollectMysteryBox(); }); }
void SndGiftCollected() { Play([](AudioManagerLevels& a) { a.SndGiftCollected(); }); }

}  // namespace velmora::PitchAudio
