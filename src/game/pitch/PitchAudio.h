// The level's sound cues as the pitch objects play them. Forwards to the level audio
// manager when the scene has one; headless scenes without it stay silent.
#pragma once

namespace velmora::PitchAudio {

void SndGoalieAppear();
void SndHitWall();
void SndHitTarget();
void SndHitSegment();
void SndHitPin();
void SndHitBucket();
void SndGoalPost();
void SndDuck(int times);
void SndDuckHit();
void SndAirdrop();
void SndCollectCoin();
void SndCollectMysteryBox();
void SndGiftCollected();

}  // namespace velmora::PitchAudio
