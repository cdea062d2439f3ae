// TutorialController: runs a coached tutorial inside a level scene: the phase chosen
// (the first-match coaching) gets the turn moments while it runs.
//
// The scene's tutorial is its single instance; it follows the shot controller's coach
// signals only while it runs, from its start until TutorialFinished.
#pragma once

#include "engine/Engine.h"
#include "game/common/BoostType.h"
#include "game/common/Singleton.h"
#include "game/match/ShootoutController.h"
#include "game/tutorial/TutorialPhases.h"

namespace velmora {

class TutorialController : public Singleton<TutorialController> {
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

    void Start() override {
        if (phaseToRun == Phase::StartGame)
            if (auto* phase = GetComponent<TutorialStartGame>()) {
                phase->SetEnabled(true);
                currentPhase = phase;
            }
        if (GameObject* c = canvas.Get()) c->SetActive(true);
        running_ = true;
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
};

}  // namespace velmora
