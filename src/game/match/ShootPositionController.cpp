#include "game/match/ShootPositionController.h"

#include "game/common/TolvaneLogger.h"
#include "game/match/UIManager.h"

namespace velmora {

void ShootPositionController::UpdateNextShootPosition() {
    int g = gridPos + 1;
    float x = grid[static_cast<size_t>(g % GRIP_POS_COUNT)];
    int r = g / GRIP_POS_COUNT;
    // Outer columns move outwards by half a unit per row; the centre stays on the axis.
    if (x > 1.0f) x += static_cast<float>(r) * 0.5f;
    if (x < -1.0f) x -= static_cast<float>(r) * 0.5f;

    Transform& t = transform();
    Vec3 e = t.eulerAngles();
    t.SetEulerAngles(Vec3(e.x, x / 5.0f * 15.0f, e.z));
    t.SetPosition(Vec3(x, t.position().y, startPos.z + static_cast<float>(r) * Z_INCREASE));
    gridPos = g;

    if (g == ROUND_COUNT - 1) {
        TolvaneLogger::Log("Shootposition : mark round over");
        gridPos = -1;
        if (UIManager* pm = UIManager::instance()) pm->runPoseFaceNext = true;
        ++_round;
    }
}

}  // namespace velmora
