/*
 * Copies values from the level record onto the pitch objects of a new level. The three functions
 * are handed to LevelController during static initialisation and reached through that
 * registration. The keeper and the segments are looked up and skipped quietly when absent, while
 * targets are created here and a failure is logged.
 */
#include "game/pitch/PitchLevelSetup.h"

#include <string>

#include "engine/Scene.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/LevelController.h"
#include "game/pitch/GoalieController.h"
#include "game/pitch/SegmentsManager.h"
#include "game/pitch/TargetController.h"

namespace velmora::PitchLevelSetup {

void SetUpGoalie(GameObject* container, const LevelConfig& cfg) {
    GoalieController* ctl = container ? container->GetComponent<GoalieController>() : nullptr;
    if (!ctl) return;
    ctl->SetGoalieLevel(static_cast<int>(cfg.goalieLevel));
    ctl->appearTurn = cfg.goalieAppearTurn;
}

void CreateTargets(Scene& scene, std::string_view targetTemplate, const LevelConfig& cfg, bool multiplayer) {
    for (const LevelConfig::TargetConfig& conf : cfg.targets) {
        GameObject* o = scene.Instantiate(targetTemplate);
        TargetController* t = o ? o->GetComponent<TargetController>() : nullptr;
        // Every entry uses the same template, so one failure ends the loop instead of logging the
        // same error for each entry; targets already made stay.
        if (!t) {
            TolvaneLogger::Error("Error instantiating level prefab " + std::string(targetTemplate));
            return;
        }
        if (multiplayer) {
            t->SetSpeed(Vec2(0.0f), Vec2(0.0f), false);
        } else {
            t->SetSpeed(cfg.speedTarget, cfg.speedTargetVariation, cfg.randomMovingStaticTargets);
        }
        t->SetConfig(conf);
        t->respawnable = cfg.targetsRespawn;
    }
}

void SetUpSegments(Scene& scene, const LevelConfig& cfg) {
    // Without the flag the row keeps its own setting; delay is never cleared here.
    if (!cfg.delaySegments) return;
    if (GameObject* row = scene.FindWithTag("segments"))
        if (SegmentsManager* m = row->GetComponent<SegmentsManager>()) m->delay = true;
}

// Every program links the whole game, so the level loader always finds these.
[[maybe_unused]] const bool registered = LevelController::RegisterPitchSetup({&CreateTargets, &SetUpGoalie, &SetUpSegments});

}  // namespace velmora::PitchLevelSetup
