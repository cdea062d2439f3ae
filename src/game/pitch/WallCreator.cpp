/*
 * Builds the row of defenders once at start, then answers each kick with a delayed jump command
 * sent by tag.
 */
#include "game/pitch/WallCreator.h"

#include "engine/Scene.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/HumanWallScript.h"

namespace velmora {

void WallCreator::Start() {
    // Without a GameEngineScript the count keeps the value set on the component.
    if (GameEngineScript* rules = GameEngineScript::instance()) count = rules->GetDefender();
    const Vec3 p = transform().position();
    wallPosX = p.x;
    wallPosY = p.y;
    wallPosZ = p.z;
    MakeWall();
    Listen(ShootoutController::OnStartKick, this, &WallCreator::HandleOnStartKick);
}

void WallCreator::MakeWall() {
    const Quat rotation = transform().rotation();
    for (int i = 0; i < count; ++i) {
        // The row starts at the creator and grows towards +x: from x 1.0, three defenders stand at
        // 1.0, 1.8 and 2.6.
        const Vec3 at(wallPosX + DEFENDER_SPACING * static_cast<float>(i), wallPosY, wallPosZ);
        scene().Instantiate(defenderTemplate, at, rotation, &transform());
    }
}

void WallCreator::HandleOnStartKick(float, float) { StartRoutine(DoJumpCommand()); }

Routine WallCreator::DoJumpCommand() {
    co_await WaitForSeconds{JUMP_COMMAND_DELAY};
    JumpCommand();
}

void WallCreator::JumpCommand() {
    // Looked up by tag at jump time, so the command isn't limited to this wall's children.
    for (GameObject* o : scene().FindGameObjectsWithTag("wall"))
        if (HumanWallScript* defender = o->GetComponent<HumanWallScript>()) defender->JumpTrigger(true);
}

}  // namespace velmora
