// WallCreator: builds the level's wall of defenders from a template and makes them jump
// at every kick. Defenders stand 0.8 apart along the world x axis whatever the wall's
// rotation; the rotation only turns each defender.
#pragma once

#include <string>

#include "engine/Component.h"

namespace velmora {

class WallCreator : public Behaviour<WallCreator> {
public:
    static constexpr float DEFENDER_SPACING = 0.8f;
    // The defenders go up a little after the kicker starts his run-up.
    static constexpr float JUMP_COMMAND_DELAY = 0.25f;

    std::string defenderTemplate = "Defender";
    float wallPosX = 0.0f, wallPosY = 0.0f, wallPosZ = 0.0f;
    int count = 0;

    bool isActive() const { return gameObject().activeInHierarchy(); }
    void MakeWall();
    void HandleOnStartKick(float directionX, float height);
    void JumpCommand();

    void Start() override;

private:
    Routine DoJumpCommand();
};

}  // namespace velmora
