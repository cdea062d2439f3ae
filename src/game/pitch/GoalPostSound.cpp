#include "game/pitch/GoalPostSound.h"

#include "engine/Collision.h"

namespace velmora {

void GoalPostSound::OnCollisionEnter(const Collision& collision) {
    if (collision.tag() != "ball") return;
    ++rings;
}

}  // namespace velmora
