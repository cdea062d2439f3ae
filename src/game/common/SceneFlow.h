// SceneFlow: how the player moves between the game's scenes — the start-up scene, the
// "MainMenu", the loading scene of each world ("LoadingWorld1".."3") and the level scene
// of each world ("LevelWorld1".."3") — and what one scene hands to the next.
//
// The hand-over lives here, below every subsystem, so that the match can send the
// player back to the menu's level pages without knowing the menus.
#pragma once

#include <optional>
#include <string>

#include "game/common/Level.h"

namespace velmora {

class Engine;

// The main menu's pages.
enum class MenuScreen { MainMenu = 0, LevelSelectMenu = 1, MultiplayerMenu = 2 };

// What the next "MainMenu" opens on: the page, where the player came from, and the
// world page the level selection shows.
struct MenuStart {
    MenuScreen startScreen = MenuScreen::MainMenu;
    int sourceScene = 0;  // SceneFlow::SOURCE_SCENE_*
    int worldPage = 0;
};

// What the next loading scene loads.
struct LevelStart {
    Level level{0, 0};
    bool multiplayer = false;
    bool runTutorial = false;
};

class SceneFlow {
public:
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* STARTUP = "GameLoading";
    static constexpr int SOURCE_SCENE_GAMELOADING = 0;
    static constexpr int SOURCE_SCENE_LEVEL = 1;
    // A loading scene waits this long before it loads the level, so its tip can be read.
    static constexpr float MENU_LOAD_DELAY = 0.3f;

    static inline MenuStart menu;
    static inline LevelStart next;

    static std::string LoadingSceneName(int world) { return "LoadingWorld" + std::to_string(world + 1); }
    static std::string LevelSceneName(int world) { return "LevelWorld" + std::to_string(world + 1); }

    // Leaving a level: the menu opens on `startScreen`, knowing it comes from a level;
    // with a world page (normal single-player levels) the level selection shows that
    // world. "MainMenu" loads at the end of the frame.
    static void LoadMenu(Engine& engine, MenuScreen startScreen, std::optional<int> worldPage);
    // Entering a level through its world's loading scene.
    static void LoadLevelThroughLoading(Engine& engine, LevelStart start);

    // A fresh run's hand-over (tests).
    static void Reset() {
        menu = {};
        next = {};
    }
};

}  // namespace velmora
