// Display layers: every GameObject carries one (GameObject::layer, 0..31); a camera draws
// the layers in its culling mask. The names are the ones the scenes use.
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
    static constexpr int Ball = 8;
    static constexpr int Pitch = 9;
    static constexpr int Stadium = 10;
    static constexpr int Effects = 11;
    static constexpr int COUNT = 32;

    static constexpr uint32_t EVERYTHING = 0xffffffffu;
    static constexpr uint32_t Mask(int layer) { return layer >= 0 && layer < COUNT ? (1u << layer) : 0u; }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string_view LayerToName(int layer);
};

}  // namespace velmora
