#include "game/common/SceneFlow.h"

#include "engine/Engine.h"

namespace velmora {

void SceneFlow::LoadMenu(Engine& engine, MenuScreen startScreen, std::optional<int> worldPage) {
    menu.startScreen = startScreen;
    menu.sourceScene = SOURCE_SCENE_LEVEL;
    if (worldPage) menu.worldPage = *worldPage;
    engine.LoadScene(MAIN_MENU);
}

void SceneFlow::LoadLevelThroughLoading(Engine& engine, LevelStart start) {
    next = start;
    engine.LoadScene(LoadingSceneName(start.level.world));
}

}  // namespace velmora
