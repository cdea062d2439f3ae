// ShootPositionController: in endless mode, moves the shooting spot from kick to kick
// over a round of 11 rows of three spots (centre, left, right), each row further back.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class ShootPositionController : public Behaviour<ShootPositionController> {
public:
    static constexpr int ROUNDS = 11;
    static constexpr int GRIP_POS_COUNT = 3;
    static constexpr int ROUND_COUNT = 33;
    static constexpr float Z_INCREASE = 1.5f;

    int gridPos = 0;
    std::array<float, 3> grid{0.0f, -3.0f, 3.0f};
    Vec3 startPos{0.0f};

    int round() const { return _round; }
    bool IsRoundOver() const { return gridPos == -1; }
    void UpdateNextShootPosition();

    void Start() override { startPos = transform().position(); }

    int _round = 0;
};

}  // namespace velmora
