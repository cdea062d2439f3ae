// MultiBallController: the multiball split. A tap in flight makes two copies of the
// ball, one ball-width to each side, moving apart; once per turn, undone at reset.
#pragma once

#include <list>

#include "engine/EngineMath.h"
#include "game/common/Singleton.h"

namespace velmora {

class BallController;
class Rigidbody;

class MultiBallController : public Singleton<MultiBallController> {
public:
    // Extra sideways impulse each copy gets on top of the ball's velocity.
    static constexpr float SPLIT_IMPULSE = 2.0f;

    Handle<Rigidbody> rigidBody;
    std::list<Handle<BallController>> clones;
    bool consumed = false;

    MultiBallController() = default;
    // A copy (a split ball is a copy of the whole ball) has no copies of its own.
    MultiBallController(const MultiBallController& o) : Singleton<MultiBallController>(o) {}

    bool isConsumed() const { return consumed; }
    void Apply();
    void SplitTo3Balls();
    BallController* CloneBall(const Vec3& position);
    // At every ball reset: the copies go, and the split can be used again.
    void Cleanup();

    void Start() override;
};

}  // namespace velmora
