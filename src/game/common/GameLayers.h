// The game's display layers, named with the engine at start-up: cameras pick what they
// draw by them (the stadium behind the pitch, the effects over it).
#pragma once

#include "engine/Layers.h"

namespace velmora {

struct GameLayers {
    static constexpr int Ball = Layers::FIRST_GAME_LAYER;
    static constexpr int Pitch = Layers::FIRST_GAME_LAYER + 1;
    static constexpr int Stadium = Layers::FIRST_GAME_LAYER + 2;
    static constexpr int Effects = Layers::FIRST_GAME_LAYER + 3;
};

}  // namespace velmora
