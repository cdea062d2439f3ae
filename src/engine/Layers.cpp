/*
 * Translates between layer numbers and names with a linear search of one constant table.
 */
#include "engine/Layers.h"

#include <array>
#include <utility>

namespace velmora {
namespace {

// The size must equal the number of rows: a spare slot would hold layer 0 with an empty name, so
// NameToLayer("") would give 0, not -1.
constexpr std::array<std::pair<int, std::string_view>, 9> NAMES{{
    {Layers::Default, "Default"},
    {Layers::TransparentFX, "TransparentFX"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::Water, "Water"},
    {Layers::UI, "UI"},
    {Layers::Ball, "Ball"},
    {Layers::Pitch, "Pitch"},
    {Layers::Stadium, "Stadium"},
    {Layers::Effects, "Effects"},
}};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (const auto& [layer, n] : NAMES)
        if (n == name) return layer;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    for (const auto& [l, n] : NAMES)
        if (l == layer) return n;
    return {};
}

}  // namespace velmora
