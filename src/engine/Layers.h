// Display layers: every GameObject carries one (GameObject::layer, 0..31); a camera draws
// the layers in its culling mask. The engine names its own few; a game names the rest
// with Register at start-up.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    // Layers from here on are the game's to name.
    static constexpr int FIRST_GAME_LAYER = 8;
    static constexpr int COUNT = 32;

    static constexpr uint32_t EVERYTHING = 0xffffffffu;
    static constexpr uint32_t Mask(int layer) { return layer >= 0 && layer < COUNT ? (1u << layer) : 0u; }

    // Names a game layer. False (with a logged error) for a layer out of the game's range,
    // or one or a name already given to another.
    static bool Register(int layer, std::string_view name);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string_view LayerToName(int layer);
};

}  // namespace velmora
