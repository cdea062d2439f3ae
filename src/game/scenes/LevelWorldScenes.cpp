// The world scenes "LevelWorld1" to "LevelWorld3": the pitch, then what plays on it.
#include "engine/Engine.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/localization/LanguageController.h"
#include "game/progression/EnergyManager.h"
#include "game/services/VideoAds.h"
#include "game/scenes/MatchInterface.h"
#include "game/scenes/MatchObjects.h"
#include "game/scenes/Pitch.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

void BuildLevelWorld(Scene& scene, int world) {
    // Every sound of the level goes through this one manager; it comes first so the
    // objects below find it when they wake.
    scene.CreateObject("AudioManager")->AddComponent<AudioManagerLevels>();
    // Every text of the match comes from the language tables; the run keeps one controller.
    LanguageController::EnsurePersistent(scene, "LanguageController");
    // The player's energy pool: the pause dialog shows it and a restart spends from it.
    EnergyManager::Ensure(scene);
    BuildPitch(scene);
    BuildPitchObjects(scene);
    MatchObjectsDef match;
    match.world = world;
    BuildMatchObjects(scene, match);
    BuildWind(scene);
    // Rewarded videos pay the extra balls and the coin multiplier; the one for the run
    // is kept across scenes, so a later level finds it already there.
    scene.CreateObject("VideoAds")->AddComponent<VideoAds>();
    if (GameObject* ui = scene.Find("UI")) BuildMatchInterface(scene, *ui);
}

void BuildLevelWorld1(Scene& scene) { BuildLevelWorld(scene, 0); }
void BuildLevelWorld2(Scene& scene) { BuildLevelWorld(scene, 1); }
void BuildLevelWorld3(Scene& scene) { BuildLevelWorld(scene, 2); }

}  // namespace

VELMORA_SCENE("LevelWorld1", BuildLevelWorld1);
VELMORA_SCENE("LevelWorld2", BuildLevelWorld2);
VELMORA_SCENE("LevelWorld3", BuildLevelWorld3);

}  // namespace velmora
