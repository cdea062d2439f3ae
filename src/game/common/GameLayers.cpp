#include "game/common/GameLayers.h"

namespace velmora {
namespace {

// Every program links the whole game, so the names are there before any scene loads.
[[maybe_unused]] const bool registered = Layers::Register(GameLayers::Ball, "Ball") &&
                                         Layers::Register(GameLayers::Pitch, "Pitch") &&
                                         Layers::Register(GameLayers::Stadium, "Stadium") &&
                                         Layers::Register(GameLayers::Effects, "Effects");

}  // namespace
}  // namespace velmora
