/*
 * Runs a pitch target through its turns: placing it, moving it inside its spawn area, scoring a
 * hit and resetting it. Start caches the parts of the target object, places it and subscribes to
 * the turn start, after which OnResetTarget either resets a respawnable target or destroys a hit
 * one that does not respawn. Between turns' starts, Update moves it by movedirection until a hit
 * or a freeze stops it. The target's collider doubles as the once-per-turn guard: a hit switches
 * it off and ResetTarget switches it on.
 */
#include "game/pitch/TargetController.h"

#include <algorithm>
#include <string>

#include "engine/Collider.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"
#include "game/boosts/BoostEngine.h"
#include "game/common/MyRandom.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootPositionController.h"
#include "game/match/ShootoutController.h"
#include "game/multiplayer/MatchRecorder.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchRules.h"
#include "game/pitch/PointEffect.h"

namespace velmora {

namespace {
// A spawn rectangle may have a negative width or height, so the edges are sorted here: x 3 with
// width -5 spans -2 to 3.
float MinX(const TargetController::SpawnRect& r) { return std::min(r.x, r.x + r.width); }
float MaxX(const TargetController::SpawnRect& r) { return std::max(r.x, r.x + r.width); }
float MinY(const TargetController::SpawnRect& r) { return std::min(r.y, r.y + r.height); }
float MaxY(const TargetController::SpawnRect& r) { return std::max(r.y, r.y + r.height); }

// Any missing link in the chain counts as not over, so targets then keep their size.
bool EndlessRoundOver() {
    GameEngineScript* rules = PitchRules::Rules();
    if (!rules || !rules->isEndless()) return false;
    ShootoutController* shots = rules->GetShootoutController();
    ShootPositionController* spot = shots ? shots->shootposController.Get() : nullptr;
    return spot && spot->IsRoundOver();
}
}  // namespace

// Falls back to this object's own transform when no separate target object is set or it is gone.
Transform& TargetController::targetTransform() const {
    GameObject* t = target.Get();
    return t ? t->transform() : transform();
}

void TargetController::SetConfig(const LevelConfig::TargetConfig& conf) {
    // The rectangle's origin corner is where a target that never respawns stays.
    const Vec3 p = transform().position();
    transform().SetPosition(Vec3(conf.spawnArea.x, conf.spawnArea.y, p.z));
    spawnArea = conf.spawnArea;
    Transform& t = targetTransform();
    // Multiplies the present scale, so applying a config twice compounds: 0.5 and 0.5 leave a
    // quarter of the size.
    t.localScale.x *= conf.scale;
    t.localScale.z *= conf.scale;
    // The label is written in Start, so points set after that score but do not show on it.
    scoreAmount = conf.points;
}

void TargetController::SetSpeed(Vec2 newSpeed, Vec2 variation, bool randomMovingStatic) {
    speed = newSpeed;
    speedVariation = variation;
    randomBetweenMovingAndStatic = randomMovingStatic;
}

void TargetController::Start() {
    if (GameObject* t = target.Get()) {
        if (!pointTextMesh) pointTextMesh = t->GetComponentInChildren<TextMesh>(true);
        targetCollider = t->GetComponent<Collider>();
        targetRigidbody = t->GetComponent<Rigidbody>();
        targetRenderer = t->GetComponent<MeshRenderer>();
    }
    if (TextMesh* label = pointTextMesh.Get()) label->text = std::to_string(scoreAmount);
    if (GameObject* pt = pointText.Get()) pointEffect = pt->GetComponent<PointEffect>();
    // Rotation and depth are taken before the first ResetTarget, which turns the target back to
    // this rotation and places it at this depth.
    targetOriginalRotation = targetTransform().rotation();
    zPos = targetTransform().position().z;
    ResetTarget();
    Listen(ShootoutController::OnStartTurn, this, &TargetController::OnResetTarget);
    Listen(GameEngineScript::OnStartingPlayerSet, this, &TargetController::HandleOnStartPlayerSet);
}

void TargetController::ResetTarget() {
    if (Rigidbody* body = targetRigidbody.Get()) body->SetAngularVelocity(Vec3(0.0f));
    targetTransform().SetRotation(targetOriginalRotation);
    // This branch skips both the new place and the new speed, so movedirection keeps its last
    // value until the freeze or after it.
    if (isMovingTarget() && PitchRules::IsUsingBoost(BoostType::KBoostFreeze)) {
        // A frozen target keeps last turn's place; the freeze look comes a moment later.
        StartRoutine(DoFreeze());
    } else {
        UnFreeze();
        if (respawnable) {
            MatchRecorder* rec = MatchRecorder::instance();
            // During playback the recorded place replaces the random one.
            if (rec && rec->ShouldReadRecording()) {
                targetTransform().SetPosition(rec->GetTargetPosition());
            } else {
                targetTransform().SetPosition(GetRandomPosition());
            }
        }
        if (isMovingTarget()) {
            // A draw of 501 or more, about half of them, makes the target stand still for this
            // turn.
            if (randomBetweenMovingAndStatic && Random::Range(0, 1000) >= 501) {
                movedirection = Vec3(0.0f);
            } else {
                UpdateSpeed();
            }
        }
    }
    // Undoes the switch-off made by a hit; without it the target could not be hit again.
    if (Collider* c = targetCollider.Get()) c->SetEnabled(true);
    if (respawnable)
        if (MatchRecorder* rec = MatchRecorder::instance()) rec->RecordTargetPosition(targetTransform().position());
}

Routine TargetController::DoFreeze() {
    co_await WaitForSeconds{0.01f};
    Freeze();
}

Vec3 TargetController::GetRandomPosition() const {
    const float x = Random::Range(MinX(spawnArea), MaxX(spawnArea));
    const float y = Random::Range(MinY(spawnArea), MaxY(spawnArea));
    return Vec3(x, y, zPos);
}

// Picks a direction for each axis and then adds the variation, so the variation is not mirrored
// with the sign: speed 2, sign -1 and variation 0.5 give -1.5. The draws run x sign, x variation,
// y sign, y variation, and reordering them changes the outcome of a given random sequence.
void TargetController::UpdateSpeed() {
    const float sx = static_cast<float>(MyRandom::RandomOneMinusOne());
    float vx = 0.0f, vy = 0.0f;
    const bool varies = speedVariation != Vec2(0.0f);
    if (varies) vx = Random::Range(-speedVariation.x, speedVariation.x);
    const float sy = static_cast<float>(MyRandom::RandomOneMinusOne());
    if (varies) vy = Random::Range(-speedVariation.y, speedVariation.y);
    movedirection = Vec3(speed.x * sx + vx, speed.y * sy + vy, 0.0f);
}

// Lets the target overshoot an edge and turns it only while it is heading outwards, so it cannot
// flip back and forth while still outside. With the edge at 3, x 2.9, velocity 2 and a step of
// 0.1, it reaches 3.1, turns to -2 and is back at 2.9 next step.
void TargetController::Move(Vec3& position, Vec3& velocity, const SpawnRect& area, float dt) {
    position += velocity * dt;
    if ((position.x < MinX(area) && velocity.x < 0.0f) || (position.x > MaxX(area) && velocity.x > 0.0f))
        velocity.x = -velocity.x;
    if ((position.y < MinY(area) && velocity.y < 0.0f) || (position.y > MaxY(area) && velocity.y > 0.0f))
        velocity.y = -velocity.y;
}

void TargetController::Update() {
    MeshRenderer* r = targetRenderer.Get();
    if ((r && !r->enabled()) || frozen || movedirection == Vec3(0.0f)) return;
    Vec3 p = targetTransform().position();
    // Passes movedirection by reference, so a bounce carries over to the next frame.
    Move(p, movedirection, spawnArea, time().deltaTime());
    targetTransform().SetPosition(p);
}

void TargetController::OnChildTriggerEnter(Collider&) {
    Collider* c = targetCollider.Get();
    // A trigger entry and a contact can both arrive from one touch: only the first counts.
    if (c && !c->enabled()) return;
    if (c) c->SetEnabled(false);
    // Adds spin only while the turn rate about y is below the limit, so a target already spinning
    // fast gets no more.
    if (Rigidbody* body = targetRigidbody.Get())
        if (body->angularVelocity().y < HIT_SPIN_LIMIT) body->AddTorque(HIT_TORQUE, ForceMode::Force);
    movedirection = Vec3(0.0f);
    PitchAudio::SndHitTarget();
    ShowCollisionEffects();
    // Read at the next turn start, where it decides whether a target that does not respawn is
    // removed.
    isHit = true;
}

void TargetController::ShowCollisionEffects() {
    GameEngineScript* rules = PitchRules::Rules();
    // The floating text shows what AddTargetHit returns, or the plain score when there are no
    // rules.
    const int points = rules ? rules->AddTargetHit(scoreAmount) : scoreAmount;
    StartRoutine(RunPointAnimation(points));
    PlayParticles();
}

void TargetController::PlayParticles() {
    const bool fire = PitchRules::IsUsingBoost(BoostType::KBoostPowerShot);
    if (ParticleSystem* p = (fire ? hitFireParticles : hitParticles).Get()) {
        // The target may have moved far from where the effects were built.
        p->transform().SetPosition(targetTransform().position());
        p->Play();
    }
}

Routine TargetController::RunPointAnimation(int points) {
    if (PointEffect* fx = pointEffect.Get()) fx->SetText("+" + std::to_string(points));
    if (GameObject* pt = pointText.Get()) {
        // The place must be set before activation, because PointEffect takes its starting point
        // for the rise when it is enabled.
        pt->transform().SetPosition(targetTransform().position() + POINT_TEXT_OFFSET);
        pt->SetActive(true);
    }
    co_await WaitForSeconds{POINT_TEXT_SECONDS};
    // The handle is looked up again, as the object may have gone during the wait.
    if (GameObject* pt = pointText.Get()) pt->SetActive(false);
}

void TargetController::OnResetTarget() {
    if (respawnable) {
        if (EndlessRoundOver()) {
            TolvaneLogger::Log("Endless re-scale targets");
            // Done before the reset and on top of earlier rounds: a factor of 0.9 applied twice
            // would leave 0.81 of the width.
            Rescale(ENDLESS_RESCALE);
        }
        isHit = false;
        ResetTarget();
    } else if (isHit) {
        scene().Destroy(&gameObject());
    }
}

// Moves the target to its recorded place only; rotation, motion and collider are left to
// ResetTarget.
void TargetController::HandleOnStartPlayerSet() {
    if (!respawnable) return;
    MatchRecorder* rec = MatchRecorder::instance();
    if (rec && rec->ShouldReadRecording()) targetTransform().SetPosition(rec->GetTargetPosition());
}

void TargetController::Rescale(float factor) {
    Transform& t = targetTransform();
    t.localScale.x *= factor;
    t.localScale.z *= factor;
}

void TargetController::Freeze() {
    // Keeps a target that stays frozen over several turns from spawning the effect again each
    // time.
    if (frozen) return;
    scene().Instantiate("FreezeElectric", targetTransform().position() + FREEZE_EFFECT_OFFSET);
    if (MeshRenderer* r = targetRenderer.Get()) r->material().SetColor(FROZEN_TINT);
    frozen = true;
}

void TargetController::UnFreeze() {
    if (!frozen) return;
    // Sets the tint to white, not to a remembered colour, so a material tinted otherwise before
    // freezing would not get that tint back.
    if (MeshRenderer* r = targetRenderer.Get()) r->material().SetColor(Color::White());
    frozen = false;
}

void TargetController::RemapReferences(const ReferenceMap& map) {
    map.Remap(hitParticles);
    map.Remap(hitFireParticles);
    map.Remap(pointText);
    map.Remap(target);
    map.Remap(pointTextMesh);
    map.Remap(pointEffect);
    map.Remap(targetRigidbody);
    map.Remap(targetCollider);
    map.Remap(targetRenderer);
}

}  // namespace velmora
