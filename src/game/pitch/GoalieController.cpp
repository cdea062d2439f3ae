/*
 * Links the shootout's turn and kick events to the keeper's body. A turn's start may bring the
 * keeper on and sets its freeze, a kick asks the body for a save and its delay, and the turn's end
 * resets it. Most steps do nothing while the body is missing or inactive.
 */
#include "game/pitch/GoalieController.h"

#include "engine/Scene.h"
#include "game/boosts/BoostEngine.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/GoalieScript.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchRules.h"

namespace velmora {

bool GoalieController::bodyActive() const { return goalie && goalie->isActive(); }

void GoalieController::SetGoalieLevel(int level) {
    if (goalie) goalie->SetGoalieLevel(level);
}

void GoalieController::MakeAppear() {
    if (GameObject* p = particles.Get()) p->SetActive(true);
    if (goalie) goalie->gameObject().SetActive(true);
}

void GoalieController::Start() {
    Listen(ShootoutController::OnStartTurn, this, &GoalieController::HandleOnStartTurn);
    Listen(ShootoutController::OnStartKick, this, &GoalieController::HandleOnStartKick);
    Listen(ShootoutController::OnEndTurn, this, &GoalieController::HandleOnEndTurn);
    if (appearTurn == 0) MakeAppear();
}

void GoalieController::HandleOnStartTurn() {
    GameEngineScript* rules = GameEngineScript::instance();
    // A body that is already active is skipped, so the sound and effect don't repeat for a keeper
    // shown from the start.
    if (goalie && !bodyActive() && rules && rules->turn() == appearTurn) {
        TolvaneLogger::Log("Activate goalie");
        PitchAudio::SndGoalieAppear();
        MakeAppear();
    }
    // Comes after the appearance so that a keeper brought on this turn can be frozen at once;
    // without the boost the same call thaws it.
    if (bodyActive()) Freeze(PitchRules::IsUsingBoost(BoostType::KBoostFreeze));
}

void GoalieController::HandleOnStartKick(float directionX, float directionY) {
    if (!bodyActive()) return;
    const float delay = goalie->StartSave(directionX, directionY);
    if (delay <= 0.0f) {
        RunSave();
    } else {
        // The wait runs as a routine, and RunSave checks the body and its freeze again when it
        // ends.
        StartRoutine(DoRunSave(delay));
    }
}

Routine GoalieController::DoRunSave(float delay) {
    co_await WaitForSeconds{delay};
    RunSave();
}

void GoalieController::RunSave() {
    // A frozen keeper has made up its mind but never moves.
    if (bodyActive() && !goalie->isFrozen()) goalie->isKicked = true;
}

void GoalieController::HandleOnEndTurn() {
    if (!bodyActive()) return;
    goalie->ResetGoalie();
    StartRoutine(DoResetPosition());
}

Routine GoalieController::DoResetPosition() {
    co_await WaitForSeconds{0.01f};
    if (goalie) goalie->ResetPosition();
}

void GoalieController::Freeze(bool enable) {
    // Acts only on a change, so a keeper frozen for several turns running gets one effect.
    if (!goalie || enable == goalie->isFrozen()) return;
    if (enable) scene().Instantiate("FreezeElectric", transform().position() + FREEZE_EFFECT_OFFSET);
    goalie->EnableFreeze(enable);
}

void GoalieController::RemapReferences(const ReferenceMap& map) {
    map.Remap(goalie);
    map.Remap(particles);
}

}  // namespace velmora
