// BallController: the ball's operations. It takes the kick (an impulse and a spin),
// carries the curl and the wind as forces, goes back to the spot between turns,
// answers contacts (hit sound, hit effect), and shows the looks of the boosts that
// act on the ball: the burning power shot, the multiball split and the giant ball.
#pragma once

#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class AudioSource;
class MeshRenderer;
class MultiBallController;
class Rigidbody;
class SpinController;
class TrailRenderer;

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
    Handle<MeshRenderer> m_renderer;
    Handle<MultiBallController> multiballBoost;
    Handle<SpinController> controlSpin;
    Handle<TrailRenderer> trailRenderer;
    Vec3 originalScale{1.0f};
    bool activeBeachball = false;
    bool activeMultiBall = false;
    // Quick at first, a little past full size, then settling: something inflating.
    AnimationCurve curveGrowBall{{0.0f, 0.0f, 0.0f, 3.0f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    float animationLenghtGrowBall = 0.5f;
    // The boosts' colours, far apart so a glance tells them: a violet ball waits to split,
    // a glowing orange one burns.
    Color multiballColor{0.72f, 0.38f, 1.0f, 1.0f};
    Color fireColor{1.0f, 0.55f, 0.22f, 1.0f};
    Handle<AudioSource> audioSource;

    Rigidbody* body() const;
    void SetEnabled(bool enable);
    void ResetBall();

    void AddForce(const Vec3& f);
    void AddImpulse(const Vec3& f);
    void AddTorque(const Vec3& f);
    void AddSpin(float f);
    // The topspin of a kick of this height (as the ball gets it); call after AddSpin.
    void AddTopspin(float kickHeight);
    void EnableSpin(bool enable);
    bool AddControlTap(Vec2 tapPositionScreen);

    void EnableFire(bool enable);
    void EnableMultiball(bool enable, bool updateColor);
    void EnableGrowBall(bool enable);
    void SetColor(const Color& c);
    bool burning() const { return burning_; }

    void SetScaleZero();
    void RunPopupAnimation();
    Vec3 GetBallScale() const;
    void EnableTrail();
    void EnableUnscaledTimeForParticles(bool enable);

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoGrow(Vec3 from, Vec3 to);
    Routine DoShowTrailAfter(float seconds);
    // The burning look wins over the multiball's colour; each comes back when the other goes.
    void ShowBoostColor();
    bool burning_ = false;
    RoutineHandle growRoutine_;
    RoutineHandle trailRoutine_;
};

}  // namespace velmora
