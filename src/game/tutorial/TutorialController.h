// TutorialController: runs a coached tutorial inside a level scene. Only what the match
// needs so far; the phases (the first-match coaching, the boost introductions) arrive
// with the tutorial itself. Until then a level scene has no tutorial object, so nothing
// runs and the match plays as if no tutorial were there.
//
// The scene's tutorial is its single instance; it follows the shot controller's coach
// signals only while it runs, from its start until TutorialFinished.
#pragma once

#include "engine/Engine.h"
#include "game/common/BoostType.h"
#include "game/common/Singleton.h"
#include "game/match/ShootoutController.h"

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
        t->gameObject().SetActive(false);
    }

    // Hooks of the turn cycle. StartTurn says whether the tutorial is over.
    bool StartTurn() { return false; }
    void StartSwipe() {}
    void StartTap() {}
    void EndTurn() { ++stepCounter; }

    void Start() override {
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

private:
    bool running_ = false;
};

}  // namespace velmora
