#include "game/match/KickViewAim.h"

#include <cmath>

#include "engine/Transform.h"

namespace velmora {

void KickViewAim::Aim() {
    const Transform* spot = transform().parent();
    if (!spot) return;
    const Vec3 g = spot->InverseTransformPoint(goal);
    if (g.x * g.x + g.z * g.z < 1e-4f) return;
    // The view's own frame looks along -z: straight at a goal dead ahead needs no turn.
    const float yaw = std::atan2(g.x, g.z) * RAD2DEG - 180.0f;
    transform().localRotation = AngleAxis(yaw, VEC3_UP);
}

}  // namespace velmora
