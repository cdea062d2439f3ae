// PinController: a pin or bucket that scores once when it is knocked over, whatever
// knocked it (the ball, another pin, a bucket). Its model stands with its own up axis
// horizontal, so it counts as down once that axis tilts out of the horizontal.
#pragma once

#include <cmath>
#include <string>

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

enum class PinType { Pin = 0, Bucket = 1 };

class PinController : public Behaviour<PinController> {
public:
    // |up . own up| above this is down.
    static constexpr float DOWN_TILT = 0.2f;
    static constexpr float DISPOSE_SECONDS = 3.5f;

    std::string hitParticleTemplate;
    int scoreAmount = 9;  // negative for a penalty object
    PinType pinType = PinType::Pin;
    bool pinDown = false;

    bool IsDown() const { return IsTilted(transform().up()); }
    static bool IsTilted(const Vec3& ownUp) { return std::abs(glm::dot(VEC3_UP, ownUp)) > DOWN_TILT; }
    void RunHitEffects(GameObject& pin, int points);
    void Dispose();

    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine DoDispose();
};

}  // namespace velmora
