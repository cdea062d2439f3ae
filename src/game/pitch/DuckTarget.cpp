/*
 * Runs a duck target through each turn, using DuckMove for the flight. Start leaves the duck
 * still; the start of a turn or of the match makes it hittable again and sends it flying. A kick
 * disarms the out-of-screen test, and a ball contact stops the flight, reports the points and
 * shows them as a floating text. The hit_ flag and the collider's enabled state together let a
 * flight score only once.
 */
#include "game/pitch/DuckTarget.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Collision.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/DuckMove.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchRules.h"
#include "game/pitch/PointEffect.h"

namespace velmora {

void DuckTarget::Start() {
    if (!duckMove) duckMove = GetComponent<DuckMove>();
    if (!mycollider) mycollider = GetComponent<Collider>();
    if (!animator)
        if (GameObject* sprite = duckSprite.Get()) animator = sprite->GetComponent<Animator>();
    if (DuckMove* m = duckMove.Get()) {
        m->flying = false;
        if (enableOutofScreenMiss) {
            m->callbackOutOfScreen = [this] { OnDuckOut(); };
        } else {
            m->callbackOutOfScreen = nullptr;
        }
    }
    Listen(ShootoutController::OnStartTurn, this, &DuckTarget::ResetDuck);
    Listen(ShootoutController::OnStartGameEvent, this, &DuckTarget::ResetDuck);
    Listen(ShootoutController::OnStartKick, this, &DuckTarget::HandleOnStartKick);
}

void DuckTarget::ResetDuck() {
    hit_ = false;
    if (Collider* c = mycollider.Get()) c->SetEnabled(true);
    // Must come before DuckMove::ResetDuck, which turns the duck to face its new flight direction;
    // done afterwards, it would undo that turn.
    transform().SetRotation(QuatIdentity());
    if (Animator* a = animator.Get()) a->SetBool("hit", false);
    if (DuckMove* m = duckMove.Get()) {
        m->ResetDuck();
        m->flying = true;
    }
    PitchAudio::SndDuck(2);
}

// Once the ball is on its way, a duck leaving the screen is no longer a miss.
void DuckTarget::HandleOnStartKick(float, float) {
    if (DuckMove* m = duckMove.Get()) m->DisarmOutOfScreenCheck();
}

void DuckTarget::OnDuckOut() {
    if (GameEngineScript* rules = PitchRules::Rules()) rules->SendTargetOutEvent();
}

void DuckTarget::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("ball")) return;
    Collider* c = mycollider.Get();
    // Further contacts with the ball after the first one end here, so the points are not added
    // twice.
    if (hit_ || (c && !c->enabled())) return;
    hit_ = true;
    if (Animator* a = animator.Get()) a->SetBool("hit", true);
    if (DuckMove* m = duckMove.Get()) {
        m->flying = false;
        m->DisarmOutOfScreenCheck();
    }
    if (c) c->SetEnabled(false);
    GameEngineScript* rules = PitchRules::Rules();
    // The text shows what AddTargetHit returns, which need not equal points. Without rules it
    // falls back to points, so the default of 8 reads "+8".
    const int awarded = rules ? rules->AddTargetHit(points) : points;
    PitchAudio::SndDuckHit();
    if (PointEffect* fx = PointEffect::NewL(transform().position())) {
        fx->SetText("+" + std::to_string(awarded));
        fx->SetTextColor(fx->colorPoint);
        fx->SetDestroyOnEnd();
    }
}

void DuckTarget::RemapReferences(const ReferenceMap& map) {
    map.Remap(duckSprite);
    map.Remap(animator);
    map.Remap(mycollider);
    map.Remap(duckMove);
}

}  // namespace velmora
