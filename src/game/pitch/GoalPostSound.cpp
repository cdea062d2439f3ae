#include "game/pitch/GoalPostSound.h"

#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "game/pitch/PitchAudio.h"

namespace velmora {

void GoalPostSound::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("ball")) PitchAudio::SndGoalPost();
}

}  // namespace velmora
