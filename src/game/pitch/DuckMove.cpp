/*
 * Moves a duck in a straight line and, with enableRotation on, reverses the x or y direction when
 * it passes an edge of the turning box. ResetDuck picks a start point and direction and starts a
 * timer; once that has armed the test, Update fires callbackOutOfScreen a single time when no
 * camera sees the duck. The callback must be set before ResetDuck runs, because without it no
 * timer starts.
 */
#include "game/pitch/DuckMove.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "game/common/MyRandom.h"

namespace velmora {

// Leaves callbackOutOfScreen, outOfScreenCheck and armRoutine_ at their defaults, so a copy starts
// disarmed and holds no handle to the original's timer. A new field is copied only if it is added
// to this list.
DuckMove::DuckMove(const DuckMove& other)
    : Behaviour<DuckMove>(other),
      minArea(other.minArea),
      maxArea(other.maxArea),
      speed(other.speed),
      flying(other.flying),
      enableRotation(other.enableRotation),
      randomYSpeed(other.randomYSpeed),
      speedVariance(other.speedVariance),
      spawnArea(other.spawnArea),
      spawnPoints(other.spawnPoints),
      rendererDuck(other.rendererDuck),
      moveDirection(other.moveDirection),
      rotationCountX(other.rotationCountX) {}

void DuckMove::Start() {
    if (!rendererDuck) rendererDuck = GetComponentInChildren<SpriteRenderer>(true);
    ResetDuck();
}

void DuckMove::ResetDuck() {
    outOfScreenCheck = false;
    Vec3 start = transform().position();
    if (!spawnPoints.empty()) {
        start = spawnPoints[static_cast<size_t>(Random::Range(0, static_cast<int>(spawnPoints.size())))];
    } else {
        start.x = Random::Range(spawnArea.xMin(), spawnArea.xMax());
        start.y = Random::Range(spawnArea.yMin(), spawnArea.yMax());
    }
    transform().SetPosition(start);
    float vertical = randomYSpeed ? Random::Range(speed.y, speed.y + speedVariance.y)
                                  : speed.y * static_cast<float>(MyRandom::RandomOneMinusOne());
    // Ducks starting on the left (+x) fly right, and the other way round.
    const float horizontal = start.x > 0.0f ? -speed.x : speed.x;
    rotationCountX = 0;
    Flip(horizontal < 0.0f);
    moveDirection = Vec3(horizontal, vertical, 0.0f);
    if (callbackOutOfScreen) {
        // A timer left from an earlier reset would arm the test too soon for this flight, so it is
        // stopped before the new one starts.
        if (!armRoutine_.IsNull()) StopRoutine(armRoutine_);
        armRoutine_ = StartRoutine(DoArmOutOfScreenCheck());
    }
}

Routine DuckMove::DoArmOutOfScreenCheck() {
    co_await WaitForSeconds{OUT_OF_SCREEN_ARM_SECONDS};
    armRoutine_ = {};
    EnableOutOfScreenCheck();
}

void DuckMove::DisarmOutOfScreenCheck() {
    outOfScreenCheck = false;
    if (!armRoutine_.IsNull()) StopRoutine(armRoutine_);
    armRoutine_ = {};
}

void DuckMove::Flip(bool flip) {
    transform().SetRotation(flip ? AngleAxis(180.0f, VEC3_UP) : QuatIdentity());
}

void DuckMove::RotateAroundX() {
    moveDirection.x = -moveDirection.x;
    Flip(moveDirection.x < 0.0f);
    ++rotationCountX;
}

void DuckMove::Update() {
    if (!flying) return;
    Vec3 p = transform().position() + moveDirection * time().deltaTime();
    transform().SetPosition(p);
    if (enableRotation) {
        // Testing the direction as well as the edge stops a duck still outside the box from
        // turning again every frame. With maxArea.x at 8, one at 8.05 flying +x turns once, then
        // flies back in undisturbed.
        if ((moveDirection.x > 0.0f && p.x > maxArea.x) || (moveDirection.x < 0.0f && p.x < minArea.x)) {
            RotateAroundX();
        }
        if ((moveDirection.y > 0.0f && p.y > maxArea.y) || (moveDirection.y < 0.0f && p.y < minArea.y)) {
            RotateAroundY();
        }
    }
    if (callbackOutOfScreen && outOfScreenCheck && !IsVisibleOnAnyCamera()) {
        outOfScreenCheck = false;
        callbackOutOfScreen();
    }
}

bool DuckMove::IsVisibleOnAnyCamera() const {
    const Vec3 p = transform().position();
    const Vec2 screen = engine().input().screenSize();
    for (Camera* cam : Camera::AllCameras(scene())) {
        const Vec3 s = cam->WorldToScreenPoint(p, screen);
        // A point behind a camera can still project inside the screen rectangle, hence the depth
        // test. Only the duck's position counts, not its size.
        if (s.z > 0.0f && s.x >= 0.0f && s.x <= screen.x && s.y >= 0.0f && s.y <= screen.y) return true;
    }
    return false;
}

}  // namespace velmora
