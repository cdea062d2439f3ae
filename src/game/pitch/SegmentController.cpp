/*
 * Scores a ball that enters the segment and brings the segment back at a later turn start. The
 * collider's enabled flag is the armed state and the renderers' flag the shown state, so a hit
 * clears both and OnResetSensor sets both again. A hit raises OnSegmentHit first, then books the
 * points, hides the segment and shows the effects. Start has to run before this, as it fills
 * missing handles and subscribes to the turn start.
 */
#include "game/pitch/SegmentController.h"

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchRules.h"
#include "game/pitch/PointEffect.h"

namespace velmora {

void SegmentController::Start() {
    if (!animator) animator = GetComponentInParent<Animator>();
    if (!mcollider) mcollider = GetComponent<Collider>();
    if (renderers.empty())
        for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true)) renderers.push_back(r);
    // Written once here: a factor of 3 with 4 points reads 12, and later changes to either number
    // do not reach the label.
    if (TextMesh* label = valueLabel.Get()) label->text = std::to_string(segmentFactor * scoreAmount);
    Listen(ShootoutController::OnStartTurn, this, &SegmentController::OnResetSensor);
}

bool SegmentController::isArmed() const {
    const Collider* c = mcollider.Get();
    return c && c->enabled();
}

// The first renderer stands for all of them, because EnableRenderers switches them together; an
// empty list counts as hidden.
bool SegmentController::isShown() const {
    const MeshRenderer* r = renderers.empty() ? nullptr : renderers.front().Get();
    return r && r->enabled();
}

void SegmentController::OnTriggerEnter(Collider& other) {
    GameObject& ball = other.gameObject();
    TolvaneLogger::Log("Segment trigger " + ball.name);
    if (!isArmed() || !ball.CompareTag("ball")) return;
    // Every segment's collider goes off here, so one kick scores one segment at most.
    OnSegmentHit.Invoke();
    if (delaySpawn) delay = 1;
    GameEngineScript* rules = PitchRules::Rules();
    const int base = segmentFactor * scoreAmount;
    // The text shows what AddGoal returns, which may differ from the base on the label; without
    // rules the base itself is shown.
    const int points = rules ? rules->AddGoal(base) : base;
    EnableRenderers(false);
    if (Collider* c = mcollider.Get()) c->SetEnabled(false);
    PitchAudio::SndHitSegment();
    RunHitEffects(transform().position(), ball.transform().position(), points);
}

void SegmentController::RunHitEffects(const Vec3& positionPoints, const Vec3& positionParticles, int points) {
    if (PointEffect* fx = PointEffect::NewL(positionPoints + POINT_TEXT_OFFSET)) {
        fx->SetText("+" + std::to_string(points));
        fx->SetTextColor(fx->colorPoint);
        fx->SetDestroyOnEnd();
    }
    if (!hitParticleTemplate.empty()) scene().Instantiate(hitParticleTemplate, positionParticles);
}

void SegmentController::OnResetSensor() {
    // With delay at 1, the next turn start only lowers it to 0 and leaves the segment hidden; the
    // one after brings it back.
    if (delay > 0) {
        --delay;
        return;
    }
    // Must be asked before the renderers go on, or the fade-in would be skipped for a returning
    // segment.
    if (!isShown()) RunFadeIn();
    EnableRenderers(true);
    if (Collider* c = mcollider.Get()) c->SetEnabled(true);
}

void SegmentController::RunFadeIn() {
    Animator* a = animator.Get();
    if (!a) return;
    a->SetEnabled(true);
    a->Play("segmentfadein", 0.0f);
}

void SegmentController::EnableRenderers(bool enable) {
    for (const Handle<MeshRenderer>& h : renderers)
        if (MeshRenderer* r = h.Get()) r->SetEnabled(enable);
    if (TextMesh* label = valueLabel.Get()) label->SetEnabled(enable);
}

void SegmentController::RemapReferences(const ReferenceMap& map) {
    map.Remap(animator);
    map.Remap(valueLabel);
    map.Remap(mcollider);
    for (Handle<MeshRenderer>& h : renderers) map.Remap(h);
}

}  // namespace velmora
