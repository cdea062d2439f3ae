// TutorialController: runs a coached tutorial inside a level scene: the phase chosen
// (the first-match coaching, or the lesson of a boost just claimed) gets the turn
// moments and the boost uses while it runs.
//
// The scene's tutorial is its single instance; it follows the shot controller's coach
// signals only while it runs, from its start until TutorialFinished. A claimed boost
// introduction arms the boost lesson; scripted players read and skip that lesson through
// IBoostLesson.
#pragma once

#include "engine/Engine.h"
#include "game/common/BoostType.h"
#include "game/boosts/BoostEngine.h"
#include "game/common/Singleton.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/BoostIntroDialog.h"
#include "game/match/BoostLesson.h"
#include "game/match/ShootoutController.h"
#include "game/tutorial/TutorialPhases.h"

namespace velmora {

class TutorialController : public Singleton<TutorialController>, public IBoostLesson {
public:
    enum class Phase { StartGame = 0, BoostIntro = 1 };

    Phase phaseToRun = Phase::StartGame;
    BoostType boostType = BoostType::KBoostStopWind;
    int stepCounter = 0;

    // The tutorial that is running now, or null.
    static TutorialController* Running() {
        TutorialController* t = instance();
        return t && t->running_ ? t : nullptr;
    }

    // Arms the tutorial on the scene's object tagged "tutorial", when there is one.
    static void RunTutorial(Phase phase, BoostType boost) {
        Engine* e = Engine::Current();
        GameObject* host = e ? e->scene().FindWithTag("tutorial") : nullptr;
        TutorialController* t = host ? host->GetComponent<TutorialController>() : nullptr;
        if (!t) return;
        t->phaseToRun = phase;
        t->boostType = boost;
        t->SetEnabled(true);
    }
    static void TutorialFinished() {
        TutorialController* t = Running();
        if (!t) return;
        t->running_ = false;
        t->finished_ = true;
        t->StopListening();
        if (GameObject* c = t->canvas.Get()) c->SetActive(false);
        t->gameObject().SetActive(false);
    }

    Handle<GameObject> canvas;  // the tutorial's display layer, shown while it runs
    ITutorialPhase* currentPhase = nullptr;

    // Hooks of the turn cycle. StartTurn says whether the tutorial is over.
    bool StartTurn() { return currentPhase && currentPhase->StartTurn(stepCounter); }
    void StartSwipe() {
        if (currentPhase) currentPhase->StartSwipe();
    }
    void StartTap() {
        if (currentPhase) currentPhase->StartTap();
    }
    void EndTurn() {
        ++stepCounter;
        if (currentPhase) currentPhase->EndTurn(stepCounter);
    }

    void OnUseBoostClicked(BoostType type) {
        if (currentPhase) currentPhase->BoostButtonClicked(type);
    }

    void OnSingletonCreate() override {
        IBoostLesson::Set(this);
        // Claiming the boost a level introduces starts its lesson in the first turn.
        Listen(BoostIntroDialog::OnBoostIntroduced, [this](BoostType type) {
            if (running_) return;
            phaseToRun = Phase::BoostIntro;
            boostType = type;
            SetEnabled(true);
        });
    }
    void OnSingletonDestroy() override {
        if (IBoostLesson::Current() == this) IBoostLesson::Set(nullptr);
    }

    State LessonState() const override {
        if (phaseToRun != Phase::BoostIntro) return State::None;
        if (!running_) return enabled() && !finished_ ? State::Coaching : State::None;
        const auto* lesson = GetComponent<TutorialBoostPhase>();
        return lesson ? lesson->LessonState() : State::None;
    }
    void SkipLesson(std::string_view why) override {
        if (LessonState() == State::None) return;
        TolvaneLogger::Log("Tutorial - boost lesson skipped: " + std::string(why));
        if (!running_) {
            // Armed but not begun: it never changes the level.
            finished_ = true;
            SetEnabled(false);
            return;
        }
        if (auto* lesson = GetComponent<TutorialBoostPhase>()) lesson->Skip();
        TutorialFinished();
    }

    void Start() override {
        if (phaseToRun == Phase::StartGame)
            if (auto* phase = GetComponent<TutorialStartGame>()) {
                phase->SetEnabled(true);
                currentPhase = phase;
            }
        if (phaseToRun == Phase::BoostIntro)
            if (auto* phase = GetComponent<TutorialBoostPhase>()) {
                phase->boostType = boostType;
                phase->SetEnabled(true);
                currentPhase = phase;
            }
        if (GameObject* c = canvas.Get()) c->SetActive(true);
        running_ = true;
        Listen(BoostEngine::OnUseBoost, this, &TutorialController::OnUseBoostClicked);
        Listen(ShootoutController::OnCoachStartTurn(), [this](bool& over) {
            if (!StartTurn()) return;
            over = true;
            TutorialFinished();
        });
        Listen(ShootoutController::OnCoachSwipe(), this, &TutorialController::StartSwipe);
        Listen(ShootoutController::OnCoachTap(), this, &TutorialController::StartTap);
        Listen(ShootoutController::OnCoachEndTurn(), this, &TutorialController::EndTurn);
    }

    void RemapReferences(const ReferenceMap& map) override { map.Remap(canvas); }

private:
    bool running_ = false;
    bool finished_ = false;
};

}  // namespace velmora
