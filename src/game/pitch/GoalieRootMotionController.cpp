#include "game/pitch/GoalieRootMotionController.h"

namespace velmora {

Vec3 GoalieRootMotionController::MotionStep(const Vec3& d, float motionX, float motionY, float frameTime) const {
    const float sx = mirrored ? 1.0f : -1.0f;
    return Vec3(d.x + sx * factorMotionX * motionX * frameTime * 8.0f, d.y + factorMotionY * motionY * frameTime * 3.0f,
                d.z);
}

}  // namespace velmora
