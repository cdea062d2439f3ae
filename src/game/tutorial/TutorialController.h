// TutorialController: runs a coached tutorial inside a level scene. Only what the match
// calls so far; the phases (the first-match coaching, the boost introductions) arrive
// with the tutorial itself. Until then a level scene has no tutorial object, so nothing
// runs and every hook below is answered as if no tutorial were there.
#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "game/common/BoostType.h"

namespace velmora {

class TutorialController : public Behaviour<TutorialController> {
public:
    enum class Phase { StartGame = 0, BoostIntro = 1 };

    static inline TutorialController* instance = nullptr;

    Phase phaseToRun = Phase::StartGame;
    BoostType boostType = BoostType::KBoostStopWind;
    int stepCounter = 0;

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
        if (!instance) return;
        instance->gameObject().SetActive(false);
        instance = nullptr;
    }

    // Hooks of the turn cycle. StartTurn says whether the tutorial is over.
    bool StartTurn() { return false; }
    void StartSwipe() {}
    void StartTap() {}
    void EndTurn() { ++stepCounter; }

    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace velmora
