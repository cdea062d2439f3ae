/*
 * Drives the ball by passing each request to components on its own object, which Awake looks up
 * once; every use checks the handle, so a ball lacking a part skips that step. Kicks go to the
 * rigidbody, curl to the SpinController and taps to the MultiBallController, whose copies
 * ResetBall removes. The burning and multiball flags together choose the colour, while one routine
 * handle lets a grow and a popup replace each other. Awake must come first, as resets and scaling
 * rely on the position and scale it records.
 */
#include "game/kick/BallController.h"

#include "engine/AudioSource.h"
#include "engine/Collision.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody.h"
#include "engine/TrailRenderer.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/kick/CollisionManager.h"
#include "game/kick/MultiBallController.h"
#include "game/kick/SpinController.h"

namespace velmora {
namespace {

void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}

// Shows an effect and plays it from the start: a one-shot already shown once (the split
// flash of an earlier turn) is still active and would otherwise stay finished.
void ShowAndPlay(const Handle<GameObject>& h) {
    GameObject* o = h.Get();
    if (!o) return;
    o->SetActive(true);
    for (ParticleSystem* ps : o->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        ps->Play(false);
    }
}

AudioManagerLevels* Audio() { return AudioManagerLevels::instance(); }

// Clearing on the way out drops the points already laid, so a trail shown again after the ball has
// moved draws no streak from the old place.
void ShowTrail(TrailRenderer* trail, bool on) {
    if (!trail) return;
    if (!on) trail->Clear();
    trail->SetEnabled(on);
}

void PlayParticles(const Handle<GameObject>& h, bool unscaled) {
    GameObject* o = h.Get();
    if (!o) return;
    for (ParticleSystem* ps : o->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->useUnscaledTime = unscaled;
        ps->Play(false);
    }
}

}  // namespace

Rigidbody* BallController::body() const { return rigidBody.Get(); }

void BallController::Awake() {
    rigidBody = GetComponent<Rigidbody>();
    if (Rigidbody* rb = rigidBody.Get()) rb->SetMaxAngularVelocity(MAX_ANGULAR_SPEED);
    m_renderer = GetComponent<MeshRenderer>();
    multiballBoost = GetComponent<MultiBallController>();
    controlSpin = GetComponent<SpinController>();
    trailRenderer = GetComponent<TrailRenderer>();
    audioSource = GetComponent<AudioSource>();
    // Read in local space because ResetBall and the scale routines write the same local fields.
    // The scale has to be taken before anything shrinks or grows the ball, or that size would
    // become the normal one.
    startPosition = transform().localPosition;
    originalScale = transform().localScale;
}

// Just the effect objects need remapping; the component handles are fetched from the ball's own
// object in Awake.
void BallController::RemapReferences(const ReferenceMap& map) {
    map.Remap(fireEffect);
    map.Remap(tornadoEffect);
    map.Remap(fireGroundEffect);
    map.Remap(multiballSplitEffect);
}

void BallController::SetEnabled(bool enable) {
    gameObject().SetActive(enable);
    if (enable)
        if (Rigidbody* rb = body()) rb->SetMaxAngularVelocity(MAX_ANGULAR_SPEED);
}

// The trail goes off before the ball is moved, so the jump back to the spot isn't drawn. Scale,
// fire and the stored curl are not touched here.
void BallController::ResetBall() {
    ShowTrail(trailRenderer.Get(), false);
    if (Rigidbody* rb = body()) {
        rb->SetVelocity(Vec3(0.0f));
        rb->SetAngularVelocity(Vec3(0.0f));
    }
    transform().localPosition = startPosition;
    transform().localRotation = QuatIdentity();
    if (MultiBallController* m = multiballBoost.Get()) m->Cleanup();
    // A second reset during the wait starts it afresh; the earlier routine would otherwise switch
    // the trail on too soon. With no trail the wait is 0 and EnableTrail does nothing.
    StopRoutine(trailRoutine_);
    TrailRenderer* trail = trailRenderer.Get();
    trailRoutine_ = StartRoutine(DoShowTrailAfter(trail ? trail->time : 0.0f));
}

Routine BallController::DoShowTrailAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    EnableTrail();
}

void BallController::EnableTrail() { ShowTrail(trailRenderer.Get(), true); }

void BallController::AddForce(const Vec3& f) {
    if (Rigidbody* rb = body()) rb->AddForce(f, ForceMode::Force);
}

void BallController::AddImpulse(const Vec3& f) {
    if (Rigidbody* rb = body()) rb->AddForce(f, ForceMode::Impulse);
}

// An impulse, unlike AddForce: one call gives the whole spin at once, so it suits a kick and not a
// call on every physics step.
void BallController::AddTorque(const Vec3& f) {
    if (Rigidbody* rb = body()) rb->AddTorque(f, ForceMode::Impulse);
}

void BallController::AddSpin(float f) {
    if (SpinController* s = controlSpin.Get()) s->AddSpin(f);
}

// Sets only the downward part of the spin force, whereas AddSpin replaces the whole vector and
// would wipe it if called later. A height of 0.35 gives (0.35 - 0.25) / 0.2 = 0.5 of the full 3.0,
// a pull of 1.5.
void BallController::AddTopspin(float kickHeight) {
    if (SpinController* s = controlSpin.Get()) s->AddTopspin(kickHeight);
}

// Switching off merely stops the force from being applied; the stored curl stays and acts again
// when switched on, unless a contact has cleared it.
void BallController::EnableSpin(bool enable) {
    if (SpinController* s = controlSpin.Get()) s->EnableSpin(enable);
}

bool BallController::AddControlTap(Vec2 /*tapPositionScreen*/) {
    // The tap's place plays no part in the split; the match recorder keeps it for replays.
    MultiBallController* m = multiballBoost.Get();
    // True is returned only for the tap that splits the ball. Apply marks the split as consumed,
    // so later taps fail until ResetBall calls Cleanup.
    if (!activeMultiBall || !m || m->isConsumed()) return false;
    m->Apply();
    ShowAndPlay(multiballSplitEffect);
    if (AudioManagerLevels* a = Audio()) a->SndMultiballSplit();
    return true;
}

void BallController::EnableFire(bool enable) {
    // The colour is refreshed only on a change, so a repeated call leaves a colour set through
    // SetColor alone. The steps below run on every call; lighting again also covers obstacles that
    // have become active since.
    if (burning_ != enable) {
        burning_ = enable;
        ShowBoostColor();
    }
    Show(fireEffect, enable);
    if (AudioManagerLevels* a = Audio()) a->EnableSndFlame(enable);
    if (CollisionManager* cm = CollisionManager::instance()) cm->SetCollisionsWith(&gameObject(), enable);
}

// The split passes false for both on its copies: they can't split again, yet keep the colour they
// were copied with.
void BallController::EnableMultiball(bool enable, bool updateColor) {
    activeMultiBall = enable;
    if (updateColor) ShowBoostColor();
}

void BallController::ShowBoostColor() {
    SetColor(burning_ ? fireColor : activeMultiBall ? multiballColor : Color::White());
}

void BallController::SetColor(const Color& c) {
    if (MeshRenderer* r = m_renderer.Get()) r->material().SetColor(c);
}

Vec3 BallController::GetBallScale() const { return activeBeachball ? originalScale * GIANT_SCALE : originalScale; }

void BallController::EnableGrowBall(bool enable) {
    StopRoutine(growRoutine_);
    if (!enable) {
        // Back to normal size at once; a grow still running must not undo it.
        activeBeachball = false;
        transform().localScale = originalScale;
        return;
    }
    // From here GetBallScale already reports the giant size, although the ball is still growing
    // towards it.
    activeBeachball = true;
    ShowAndPlay(fireGroundEffect);
    if (AudioManagerLevels* a = Audio()) a->SndBallPopup();
    growRoutine_ = StartRoutine(DoGrow(originalScale, originalScale * GIANT_SCALE));
}

void BallController::SetScaleZero() { transform().localScale = Vec3(0.0f); }

void BallController::RunPopupAnimation() {
    StopRoutine(growRoutine_);
    if (AudioManagerLevels* a = Audio()) a->SndBallPopup();
    transform().localScale = Vec3(0.0f);
    // The target is the current boost's size, so a ball popping up while the giant boost is on
    // grows straight to three times normal.
    growRoutine_ = StartRoutine(DoGrow(Vec3(0.0f), GetBallScale()));
    ShowAndPlay(fireGroundEffect);
}

Routine BallController::DoGrow(Vec3 from, Vec3 to) {
    Vec3 change = to - from;
    float length = animationLenghtGrowBall;
    float t = 0.0f;
    // Real time: the boost tutorial grows the ball while the game runs slowed down. The
    // last frame sets the scale for the last t below the length; there is no final snap.
    while (t < length) {
        // The curve may pass 1, so the ball overshoots: from scale 1 to 3 over 0.5 s, at 0.35 s
        // the curve gives 1.08 and the scale is 1 + 2 * 1.08 = 3.16. The length must be above 0,
        // or the loop never sets a scale.
        transform().localScale = from + change * curveGrowBall.Evaluate(t / length);
        t += time().unscaledDeltaTime();
        co_await WaitForEndOfFrame{};
    }
}

void BallController::EnableUnscaledTimeForParticles(bool enable) {
    PlayParticles(fireEffect, enable);
    PlayParticles(tornadoEffect, enable);
}

void BallController::OnCollisionEnter(const Collision& collision) {
    if (collision.relativeSpeed() > HIT_SPEED) {
        AudioManagerLevels* a = Audio();
        // With no level sound manager (tools, tests) there is no setting that mutes it.
        if (AudioSource* src = audioSource.Get(); src && (!a || a->isSoundOn)) src->Play();
        ShowTrail(trailRenderer.Get(), false);
    }
    // Outside the speed check on purpose of the rule for hits: even a slow touch on these three
    // tags spawns the effect, though it makes no sound.
    const std::string& tag = collision.tag();
    if ((tag == "wall" || tag == "goaliebody" || tag == "goal") && !hitParticleTemplate.empty() &&
        engine().resources().HasTemplate(hitParticleTemplate)) {
        scene().Instantiate(hitParticleTemplate, transform().position());
    }
}

}  // namespace velmora
