// The world scenes "LevelWorld1" to "LevelWorld3": the pitch, then what plays on it.
#include "engine/Engine.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/scenes/BoostInterface.h"
#include "game/scenes/MatchObjects.h"
#include "game/scenes/Pitch.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

void BuildLevelWorld(Scene& scene, int world) {
    // Every sound of the level goes through this one manager; it comes first so the
    // objects below find it when they wake.
    scene.CreateObject("AudioManager")->AddComponent<AudioManagerLevels>();
    BuildPitch(scene);
    BuildPitchObjects(scene);
    MatchObjectsDef match;
    match.world = world;
    BuildMatchObjects(scene, match);
    BuildWind(scene);
    BuildBoostInterface(scene);
}

void BuildLevelWorld1(Scene& scene) { BuildLevelWorld(scene, 0); }
void BuildLevelWorld2(Scene& scene) { BuildLevelWorld(scene, 1); }
void BuildLevelWorld3(Scene& scene) { BuildLevelWorld(scene, 2); }

}  // namespace

VELMORA_SCENE("LevelWorld1", BuildLevelWorld1);
VELMORA_SCENE("LevelWorld2", BuildLevelWorld2);
VELMORA_SCENE("LevelWorld3", BuildLevelWorld3);

}  // namespace velmora
