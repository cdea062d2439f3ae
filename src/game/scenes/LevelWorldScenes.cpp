// The world scenes "LevelWorld1" to "LevelWorld3": the pitch, then what plays on it.
// The level comes with the scene's LevelRequest; a scene loaded without one plays its
// world's first level.
#include "engine/Engine.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"
#include "game/progression/EnergyManager.h"
#include "game/scenes/BoostInterface.h"
#include "game/scenes/MatchInterface.h"
#include "game/scenes/MatchObjects.h"
#include "game/scenes/Pitch.h"
#include "game/scenes/PitchObjects.h"
#include "game/services/VideoAds.h"
#include "game/scenes/TutorialBuild.h"
#include "game/tutorial/TutorialController.h"

namespace velmora {
namespace {

void BuildLevelWorld(Scene& scene, int world) {
    MatchObjectsDef match;
    if (const LevelRequest* request = scene.setup<LevelRequest>()) match.request = *request;
    if (match.request.level.world != world) {
        TolvaneLogger::Warning("Level " + match.request.level.ToString() + " asked of the scene " + scene.name() +
                               "; playing it in world " + std::to_string(world + 1));
        match.request.level.world = world;
    }
    // Every sound of the level goes through this one manager; it comes first so the
    // objects below find it when they wake.
    scene.CreateObject("AudioManager")->AddComponent<AudioManagerLevels>();
    // Every text of the match comes from the language tables; the run keeps one controller.
    LanguageController::EnsurePersistent(scene, "LanguageController");
    // The player's energy pool: the pause dialog shows it and a restart spends from it.
    EnergyManager::Ensure(scene);
    // Rewarded videos pay the extra balls and the coin multiplier; the one for the run
    // is kept across scenes, so a later level finds it already there.
    scene.CreateObject("VideoAds")->AddComponent<VideoAds>();
    BuildPitch(scene);
    BuildPitchObjects(scene);
    BuildMatchObjects(scene, match);
    BuildWind(scene);
    if (GameObject* ui = scene.Find("UI")) BuildMatchInterface(scene, *ui);
    BuildBoostInterface(scene);
    BuildTutorial(scene);
    if (match.request.runTutorial)
        TutorialController::RunTutorial(TutorialController::Phase::StartGame, BoostType::KBoostStopWind);
}

void BuildLevelWorld1(Scene& scene) { BuildLevelWorld(scene, 0); }
void BuildLevelWorld2(Scene& scene) { BuildLevelWorld(scene, 1); }
void BuildLevelWorld3(Scene& scene) { BuildLevelWorld(scene, 2); }

}  // namespace

VELMORA_SCENE("LevelWorld1", BuildLevelWorld1);
VELMORA_SCENE("LevelWorld2", BuildLevelWorld2);
VELMORA_SCENE("LevelWorld3", BuildLevelWorld3);

}  // namespace velmora
