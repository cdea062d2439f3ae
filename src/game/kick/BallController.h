// BallController: the ball's operations. It takes the kick (an impulse and a spin),
// carries the curl and the wind as forces, goes back to the spot between turns,
// answers contacts (hit sound, hit effect), and shows the looks of the boosts that
// act on the ball: the burning power shot, the multiball split and the giant ball.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class MultiBallController;
class Rigidbody;
class SpinController;

class BallController : public Behaviour<BallController> {
public:
    static constexpr float MAX_ANGULAR_SPEED = 70.0f;
    // Contacts slower than this are a touch, not a hit: no sound, the trail stays.
    static constexpr float HIT_SPEED = 5.0f;
    static constexpr float GIANT_SCALE = 3.0f;

    Handle<GameObject> fireEffect;
    Handle<GameObject> tornadoEffect;
    std::string hitParticleTemplate;  // spawned where the ball hits the wall, the keeper or the goal
    Handle<GameObject> fireGroundEffect;
    Handle<GameObject> multiballSplitEffect;
    Vec3 startPosition{0.0f};
    Handle<Rigidbody> rigidBody;
    Handle<MultiBallController> multiballBoost;
    Handle<SpinController> controlSpin;
    Vec3 originalScale{1.0f};
    bool activeBeachball = false;
    bool activeMultiBall = false;
    float animationLenghtGrowBall = 0.5f;
    Color multiballColor{1.0f, 0.55f, 0.1f, 1.0f};
    Color color = Color::White();  // the colour last given to the ball's material

    Rigidbody* body() const;
    void SetEnabled(bool enable);
    void ResetBall();

    void AddForce(const Vec3& f);
    void AddImpulse(const Vec3& f);
    void AddTorque(const Vec3& f);
    void AddSpin(float f);
    void EnableSpin(bool enable);
    bool AddControlTap(Vec2 tapPositionScreen);

    void EnableFire(bool enable);
    void EnableMultiball(bool enable, bool updateColor);
    void EnableGrowBall(bool enable);
    void SetColor(const Color& c);

    void SetScaleZero();
    void RunPopupAnimation();
    Vec3 GetBallScale() const;
    void EnableTrail();
    void EnableUnscaledTimeForParticles(bool enable);

    // The grow animation's shape over time 0..1 (ease out: quick at first, settling).
    static float GrowCurve(float t);

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void RemapReferences(const ReferenceMap& map) override;

    // Seconds the trail stays hidden after a reset, so no streak is drawn from the old place.
    float trailTime = 0.3f;
    bool trailVisible = true;

private:
    Routine DoGrow(Vec3 from, Vec3 to);
    Routine DoShowTrailAfter(float seconds);
    RoutineHandle growRoutine_;
    RoutineHandle trailRoutine_;
};

}  // namespace velmora
