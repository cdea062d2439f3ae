/*
 * Decides at set-up in which turn the courier duck flies, then checks the count of balls shot at
 * each turn start and brings it in when the two match. While it flies, Update watches for the
 * moment to leave, and a ball hit switches it to falling, drops a box and awards points. The
 * freeze boost can halt the flight in between. Hiding the duck leaves its object alive, so its
 * listeners and running routines carry on.
 */
#include "game/pitch/DuckController.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "game/boosts/BoostEngine.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/online/SomeMediator.h"
#include "game/pitch/DuckMove.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchPlayerData.h"
#include "game/pitch/PitchRules.h"
#include "game/pitch/PointEffect.h"

namespace velmora {

// A result with appearTurn -1 means no duck this level. That is also the answer for a player not
// yet introduced whose boosts are all locked.
DuckController::Appearance DuckController::ChooseAppearance(bool introduced, bool allBoostsLocked, int balls) {
    Appearance a;
    if (!introduced) {
        // The introduction waits until the player has a boost to win from the box.
        if (!allBoostsLocked) {
            a.intro = true;
            a.appearTurn = 1;
        }
        return a;
    }
    // The first draw gives 0 to 100, and 39 to 100 bring a duck, about 61 percent of levels. The
    // turn is then 1 to balls - 1, so with 10 balls it is 1 to 9 and the first ball, count 0, has
    // no duck.
    if (Random::Range(0, 101) >= 39) a.appearTurn = Random::Range(1, balls);
    return a;
}

const char* DuckController::ChooseDrop(bool networkEnabled, bool introDuck) {
    // The draw stands first in the condition, so one random number is used up whatever the other
    // two say. Values 51 to 100 allow a gift, about half of the draws.
    const bool gift = Random::Range(0, 101) >= 51 && networkEnabled && !introDuck;
    return gift ? GIFT_BOX : MYSTERY_BOX;
}

void DuckController::Start() {
    GameEngineScript* rules = PitchRules::Rules();
    if (rules && rules->isMultiplayer()) {
        gameObject().SetActive(false);
        return;
    }
    if (!duckMove) duckMove = GetComponent<DuckMove>();
    if (!mycollider) mycollider = GetComponent<Collider>();
    if (GameObject* sprite = duckSprite.Get()) {
        if (!animator) animator = sprite->GetComponent<Animator>();
        if (!mrenderer) mrenderer = sprite->GetComponent<SpriteRenderer>();
        sprite->SetActive(false);
    }
    // The collider stays off until DuckIn, so the ball cannot hit a duck that is still hidden.
    if (Collider* c = mycollider.Get()) c->SetEnabled(false);
    // Nobody sees the courier until its turn, so it waits where it is.
    if (DuckMove* m = duckMove.Get()) m->flying = false;
    InitAppearance();
    Listen(ShootoutController::OnStartTurn, this, &DuckController::ResetDuck);
    Listen(BoostEngine::OnUseBoost, this, &DuckController::HandleOnOnUseBoost);
}

void DuckController::InitAppearance() {
    GameEngineScript* rules = PitchRules::Rules();
    const int balls = rules ? rules->GetLevelConfig().balls : 10;
    const Appearance a =
        ChooseAppearance(PitchPlayerData::DuckIntroduced(), PitchPlayerData::AllBoostsLocked(), balls);
    appearTurn = a.appearTurn;
    intro = a.intro;
    TolvaneLogger::Log("Duck appears : " + std::to_string(appearTurn));
}

void DuckController::ResetDuck() {
    if (!isActiveAndEnabled()) return;
    if (duckHit) {
        DoDestroy();
        return;
    }
    GameEngineScript* rules = PitchRules::Rules();
    const int ballsShot = rules ? rules->player().ballsShot : 0;
    // The count is 1 once the first ball is shot, so this is the second ball. The introduction is
    // recorded when the duck comes in, whether or not it is then hit.
    if (ballsShot == 1 && intro) {
        PitchPlayerData::MarkDuckIntroduced();
        DuckIn();
    } else if (ballsShot == appearTurn) {
        DuckIn();
    }
    // Must follow DuckIn, because EnableFreeze ignores a hidden sprite. Run at each turn start, it
    // also thaws a visible duck once the boost is no longer in use.
    EnableFreeze(PitchRules::IsUsingBoost(BoostType::KBoostFreeze));
}

// Stays true while the duck is leaving or frozen; only a hidden sprite or a hit ends it.
bool DuckController::isFlyingIn() const {
    const GameObject* sprite = duckSprite.Get();
    return sprite && sprite->activeInHierarchy() && !duckHit;
}

void DuckController::DuckIn() {
    if (GameObject* sprite = duckSprite.Get()) sprite->SetActive(true);
    if (Collider* c = mycollider.Get()) c->SetEnabled(true);
    transform().SetPosition(ENTRY_POSITION);
    transform().SetRotation(QuatIdentity());
    leaving_ = false;
    if (DuckMove* m = duckMove.Get()) {
        m->enableRotation = true;
        m->ResetDuck();
        m->flying = true;
    }
    if (Animator* a = animator.Get()) a->SetBool("hit", false);
    PitchAudio::SndDuck(2);
}

void DuckController::Update() {
    DuckMove* m = duckMove.Get();
    if (duckHit) {
        // The hit duck drops out of the sky.
        if (GameObject* sprite = duckSprite.Get(); sprite && sprite->activeSelf() && transform().position().y > 0.0f) {
            // Speed grows first and then moves the duck: with frames of 0.1 seconds it falls 0.098
            // in the first and 0.196 in the second. The fall ends once the height is no longer
            // above 0.
            fallSpeed_ += 9.81f * time().deltaTime();
            transform().Translate(Vec3(0.0f, -fallSpeed_ * time().deltaTime(), 0.0f));
        }
        return;
    }
    // With rounds at 3 the duck starts to leave when the count reaches 2. The leaving_ test keeps
    // later frames from starting another removal routine.
    if (m && isFlyingIn() && !leaving_ && m->rotationCountX >= rounds - 1) DuckOut();
}

void DuckController::DuckOut() {
    leaving_ = true;
    if (DuckMove* m = duckMove.Get()) m->enableRotation = false;
    StartRoutine(DoDestroyLater());
}

Routine DuckController::DoDestroyLater() {
    co_await WaitForSeconds{LEAVE_SECONDS};
    DoDestroy();
}

// Can run more than once without harm, for example when the leave timer ends after a hit duck has
// already been hidden.
void DuckController::DoDestroy() {
    if (GameObject* sprite = duckSprite.Get()) sprite->SetActive(false);
    if (Collider* c = mycollider.Get()) c->SetEnabled(false);
}

void DuckController::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("ball")) return;
    Collider* c = mycollider.Get();
    if (duckHit || (c && !c->enabled())) return;
    // Thawing has to come first: it turns the animator back on for the hit pose and also sets
    // flying to true, which the lines below must then undo.
    EnableFreeze(false);
    if (Animator* a = animator.Get()) a->SetBool("hit", true);
    if (DuckMove* m = duckMove.Get()) m->flying = false;
    if (ParticleSystem* p = hitParticles.Get()) p->Play();
    PitchAudio::SndDuckHit();
    DropBoxSoundPlay();
    if (c) c->SetEnabled(false);
    // The turn waits a second longer so the dropped box can land.
    GameEngineScript* rules = PitchRules::Rules();
    if (ShootoutController* shots = rules ? rules->GetShootoutController() : nullptr)
        shots->additionalWaitEndTurnDelay += 1.0f;
    ShitCollectible();
    const int points = rules ? rules->AddDuckCourierHit() : GameEngineScript::COLLECTIBLE_POINTS;
    RunPointEffects(points);
    // From here Update lets the duck fall, and the next ResetDuck hides it instead of checking the
    // turn.
    duckHit = true;
    fallSpeed_ = 0.0f;
}

void DuckController::DropBoxSoundPlay() { StartRoutine(DoDropBoxSound()); }

Routine DuckController::DoDropBoxSound() {
    co_await WaitForSeconds{0.2f};
    PitchAudio::SndAirdrop();
}

void DuckController::ShitCollectible() {
    const char* box = ChooseDrop(SomeMediator::networkEnabled(), intro);
#ifndef NDEBUG
    // In debug builds testGift overrides the draw, even for the introductory duck.
    if (testGift) box = GIFT_BOX;
#endif
    scene().Instantiate(box, transform().position(), AngleAxis(DROP_TILT_X, VEC3_RIGHT));
}

void DuckController::RunPointEffects(int points) {
    if (PointEffect* fx = PointEffect::NewL(transform().position())) {
        fx->SetText("+" + std::to_string(points));
        fx->SetTextColor(fx->colorPoint);
        fx->SetDestroyOnEnd();
    }
}

void DuckController::SetSpriteColor(const Color& color) {
    // The handle holds a plain Component, so the cast finds out whether it can be tinted; with no
    // renderer or another kind nothing happens.
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(mrenderer.Get())) sprite->color = color;
}

void DuckController::EnableFreeze(bool enable) {
    const GameObject* sprite = duckSprite.Get();
    // The check against frozen keeps a boost event followed by a turn start from spawning the
    // electric effect twice.
    if (!sprite || !sprite->activeInHierarchy() || enable == frozen) return;
    frozen = enable;
    Animator* a = animator.Get();
    DuckMove* m = duckMove.Get();
    if (enable) {
        scene().Instantiate("FreezeElectric", transform().position() + FREEZE_EFFECT_OFFSET);
        SetSpriteColor(FROZEN_TINT);
        if (a) a->SetEnabled(false);
        if (m) m->flying = false;
    } else {
        if (a) a->SetEnabled(true);
        if (m) m->flying = true;
        SetSpriteColor(Color::White());
    }
}

void DuckController::HandleOnOnUseBoost(BoostType boost) {
    if (boost == BoostType::KBoostFreeze) EnableFreeze(true);
}

void DuckController::RemapReferences(const ReferenceMap& map) {
    map.Remap(hitParticles);
    map.Remap(duckSprite);
    map.Remap(animator);
    map.Remap(mycollider);
    map.Remap(mrenderer);
    map.Remap(duckMove);
}

}  // namespace velmora
