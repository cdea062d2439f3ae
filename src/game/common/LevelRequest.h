// LevelRequest: the match a level scene is built for. Whoever starts a level (the menus,
// the start-up tutorial, velmora-sim, the window's --level, tests) hands one to the
// world's level scene through Engine::LoadScene(LevelRequest::SceneName(level), request);
// the scene's builder reads it with scene.setup<LevelRequest>().
#pragma once

#include <string>

#include "game/common/Level.h"

namespace velmora {

struct LevelRequest {
    Level level{0, 0};
    bool multiplayer = false;  // against a recorded opponent, turn by turn
    bool runTutorial = false;  // the coached first match

    // The level scene of the request's world: "LevelWorld1".."LevelWorld3".
    std::string SceneName() const { return SceneName(level); }
    static std::string SceneName(Level level) { return "LevelWorld" + std::to_string(level.world + 1); }
};

}  // namespace velmora
