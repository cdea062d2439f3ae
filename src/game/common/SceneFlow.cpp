/*
 * Pairs each scene name with the setup value that scene receives; LoadMenu always gives a level as
 * the source.
 */
#include "game/common/SceneFlow.h"

#include "engine/Engine.h"

namespace velmora {

void SceneFlow::LoadMenu(Engine& engine, MenuScreen startScreen, std::optional<int> worldPage) {
    engine.LoadScene(MAIN_MENU, MenuStart{startScreen, SOURCE_SCENE_LEVEL, worldPage});
}

void SceneFlow::LoadLevelThroughLoading(Engine& engine, const LevelRequest& request) {
    engine.LoadScene(LoadingSceneName(request.level.world), request);
}

}  // namespace velmora
