/*
 * Keeps one process-wide table of 32 layer names, in which an empty string marks a layer without a
 * name; registering writes it and both lookups read it.
 */
#include "engine/Layers.h"

#include <array>
#include <string>

#include "engine/Log.h"

namespace velmora {
namespace {

std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n;
        n[Layers::Default] = "Default";
        n[Layers::TransparentFX] = "TransparentFX";
        n[Layers::IgnoreRaycast] = "Ignore Raycast";
        n[Layers::Water] = "Water";
        n[Layers::UI] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

bool Layers::Register(int layer, std::string_view name) {
    auto& names = Names();
    if (layer < FIRST_GAME_LAYER || layer >= COUNT || name.empty()) {
        Log::Error("Layers: can't name layer " + std::to_string(layer) + " '" + std::string(name) + "'");
        return false;
    }
    const int existing = NameToLayer(name);
    // Naming a layer again with its own name passes. With 8 named "Ball", both (9, "Ball") and (8,
    // "Goal") are refused, so names stay unique and a given name stays put.
    if ((existing != -1 && existing != layer) || (!names[layer].empty() && names[layer] != name)) {
        Log::Error("Layers: layer " + std::to_string(layer) + " '" + std::string(name) + "' clashes with a named layer");
        return false;
    }
    names[layer] = name;
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < COUNT; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return {};
    return Names()[layer];
}

}  // namespace velmora
