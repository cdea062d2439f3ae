// SceneFlow: how the player moves between the game's scenes — the start-up scene
// ("GameLoading"), the "MainMenu", the loading scene of each world ("LoadingWorld1".."3")
// and the level scene of each world ("LevelWorld1".."3") — and what one scene hands to
// the next: a LevelRequest to a loading scene (which hands it on to the level scene), a
// MenuStart to the main menu.
//
// It lives below every subsystem so that the match can send the player back to the
// menu's level pages without knowing the menus.
#pragma once

#include <optional>
#include <string>

#include "game/common/LevelRequest.h"

namespace velmora {

class Engine;

// The main menu's pages.
enum class MenuScreen { MainMenu = 0, LevelSelectMenu = 1, MultiplayerMenu = 2 };

// What a "MainMenu" opens on: the page, where the player came from, and the world page
// the level selection shows (none: the one it showed last).
struct MenuStart {
    MenuScreen startScreen = MenuScreen::MainMenu;
    int sourceScene = 0;  // SceneFlow::SOURCE_SCENE_*
    std::optional<int> worldPage;
};

class SceneFlow {
public:
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* STARTUP = "GameLoading";
    static constexpr int SOURCE_SCENE_GAMELOADING = 0;
    static constexpr int SOURCE_SCENE_LEVEL = 1;
    // The menu waits this long before it loads a level, so the press is seen to take.
    static constexpr float MENU_LOAD_DELAY = 0.3f;

    static std::string LoadingSceneName(int world) { return "LoadingWorld" + std::to_string(world + 1); }
    static std::string LevelSceneName(int world) { return LevelRequest::SceneName(Level(world, 0)); }

    // Leaving a level: the menu opens on `startScreen`, knowing it comes from a level;
    // with a world page (normal single-player levels) the level selection shows that
    // world. "MainMenu" loads at the end of the frame.
    static void LoadMenu(Engine& engine, MenuScreen startScreen, std::optional<int> worldPage);
    // Entering a level through its world's loading scene.
    static void LoadLevelThroughLoading(Engine& engine, const LevelRequest& request);

    // The world page the level selection showed last in this run (the menu's memory
    // for menus opened without one).
    static inline int lastWorldPage = 0;
};

}  // namespace velmora
