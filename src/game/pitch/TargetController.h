// TargetController: a target that stands or moves inside its rectangle and comes back
// at a new place every turn. One hit per turn scores its points times the combo; a
// target that does not respawn is gone the turn after its hit.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "game/progression/LevelConfig.h"

namespace velmora {

class Collider;
class MeshRenderer;
class ParticleSystem;
class PointEffect;
class Rigidbody;
class TextMesh;

class TargetController : public Behaviour<TargetController> {
public:
    // The level record's rectangle: x, y, width, height in world units.
    using SpawnRect = decltype(LevelConfig::TargetConfig::spawnArea);

    static constexpr Vec3 FREEZE_EFFECT_OFFSET{0.0f, 0.0f, 0.5f};
    static constexpr Color FROZEN_TINT{0.56f, 0.9f, 1.0f, 1.0f};
    // A hit target spins unless it already turns this fast about the vertical axis.
    static constexpr float HIT_SPIN_LIMIT = 2.0f;
    static constexpr Vec3 HIT_TORQUE{0.0f, 200.0f, 0.0f};
    // Each finished endless round shrinks the targets to this share of their size.
    static constexpr float ENDLESS_RESCALE = 0.8f;
    static constexpr float POINT_TEXT_SECONDS = 1.2f;
    // The "+N" floats over the target, a little towards the kicker.
    static constexpr Vec3 POINT_TEXT_OFFSET{0.0f, 0.8f, 0.3f};

    Handle<ParticleSystem> hitParticles;
    Handle<ParticleSystem> hitFireParticles;
    Handle<GameObject> pointText;
    Handle<GameObject> target;
    Handle<TextMesh> pointTextMesh;
    bool respawnable = true;
    int scoreAmount = 8;
    SpawnRect spawnArea;
    Vec2 speed{0.0f};
    Vec2 speedVariation{0.0f};
    bool randomBetweenMovingAndStatic = false;
    Vec3 movedirection{0.0f};
    Quat targetOriginalRotation = QuatIdentity();
    Handle<PointEffect> pointEffect;
    Handle<Rigidbody> targetRigidbody;
    Handle<Collider> targetCollider;
    Handle<MeshRenderer> targetRenderer;
    bool isHit = false;
    float zPos = 0.0f;
    bool frozen = false;

    bool isMovingTarget() const { return speed != Vec2(0.0f); }

    void SetConfig(const LevelConfig::TargetConfig& conf);
    void SetSpeed(Vec2 speed, Vec2 speedVariation, bool randomBetweenMovingAndStatic);
    void UpdateSpeed(Vec2 newSpeed) { movedirection = Vec3(newSpeed.x, newSpeed.y, 0.0f); }
    void UpdateSpeed();
    void ResetTarget();
    void OnResetTarget();
    void HandleOnStartPlayerSet();
    void OnChildTriggerEnter(Collider& other);
    void ShowCollisionEffects();
    void PlayParticles();
    Routine RunPointAnimation(int points);
    Vec3 GetRandomPosition() const;
    void Rescale(float factor);
    void Freeze();
    void UnFreeze();

    // One frame of movement inside the rectangle: advances, then turns back on each
    // axis that has left the rectangle while still heading out. Never clamps.
    static void Move(Vec3& position, Vec3& velocity, const SpawnRect& area, float dt);

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoFreeze();
    Transform& targetTransform() const;
};

}  // namespace velmora
