/*
 * Counts each ball contact and plays the post sound; the count rises even without an audio
 * manager.
 */
#include "game/pitch/GoalPostSound.h"

#include "engine/Collision.h"
#include "game/audio/AudioManagerLevels.h"

namespace velmora {

void GoalPostSound::OnCollisionEnter(const Collision& collision) {
    if (collision.tag() != "ball") return;
    ++rings;
    if (AudioManagerLevels* a = AudioManagerLevels::instance()) a->SndGoalPost();
}

}  // namespace velmora
