// DuckMove: the flight both kinds of duck share — across the sky inside a turning box,
// flipping to face where they go, and (when asked) telling when they have left every
// camera's view.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Rect.h"

namespace velmora {

class DuckMove : public Behaviour<DuckMove> {
public:
    // The out-of-screen test is armed this long after a reset, once the duck is in view.
    static constexpr float OUT_OF_SCREEN_ARM_SECONDS = 1.5f;

    Vec2 minArea{-8.0f, 2.0f};
    Vec2 maxArea{8.0f, 6.0f};
    Vec2 speed{3.0f, 0.5f};
    bool flying = true;
    bool enableRotation = true;
    bool randomYSpeed = false;
    Vec2 speedVariance{0.0f};
    Rect spawnArea;
    std::vector<Vec3> spawnPoints;
    std::function<void()> callbackOutOfScreen;
    bool outOfScreenCheck = false;
    Handle<Component> rendererDuck;
    Vec3 moveDirection{0.0f};
    int rotationCountX = 0;

    DuckMove() = default;
    // A copy never calls back into the original's owner.
    DuckMove(const DuckMove& other);

    int countRotatedX() const { return rotationCountX; }
    void ResetDuck();
    void Flip(bool flip);
    void EnableOutOfScreenCheck() { outOfScreenCheck = true; }
    // Disarms the test and cancels an arming still to come.
    void DisarmOutOfScreenCheck();
    void RotateAroundX();
    void RotateAroundY() { moveDirection.y = -moveDirection.y; }
    // Whether any enabled camera of the scene sees the duck.
    bool IsVisibleOnAnyCamera() const;

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override { map.Remap(rendererDuck); }

private:
    Routine DoArmOutOfScreenCheck();
    RoutineHandle armRoutine_;
};

}  // namespace velmora
