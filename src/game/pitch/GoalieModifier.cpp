/*
 * Sets the keeper's shirt texture by level and tints the skin, on separate materials so that
 * neither change overwrites the other.
 */
#include "game/pitch/GoalieModifier.h"

#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "game/common/TolvaneLogger.h"

namespace velmora {

void GoalieModifier::Awake() {
    if (!meshRenderer) meshRenderer = GetComponentInChildren<MeshRenderer>(true);
}

void GoalieModifier::SetLevel(int level) {
    // With three file names, levels 0 to 2 are known. Level 3 or -1 never indexes the list and
    // takes the missing-texture branch below.
    const bool known = level >= 0 && level < static_cast<int>(shirtTextureFiles.size());
    const std::string path = std::string(SHIRT_FOLDER) + (known ? shirtTextureFiles[static_cast<size_t>(level)] : "");
    std::error_code ec;
    const auto file = engine().resources().Resolve(path);
    // Passing ec makes a failed file lookup count as not found instead of throwing.
    const bool found = known && file && std::filesystem::is_regular_file(*file, ec);
    MeshRenderer* r = meshRenderer.Get();
    // Both branches below write materials[1], so the second slot must exist first.
    if (r && r->materials.size() < 2) r->materials.resize(2);
    if (!found) {
        // The keeper plays on in a plain shirt.
        TolvaneLogger::Warning("Goalie texture not found " + path);
        if (r) r->materials[1].SetMainTexture("");
        return;
    }
    if (r) r->materials[1].SetMainTexture(path);
}

void GoalieModifier::SetSkinColorTint(const Color& color) {
    if (MeshRenderer* r = meshRenderer.Get()) r->material().SetColor(color);
}

void GoalieModifier::RemapReferences(const ReferenceMap& map) {
    map.Remap(meshRenderer);
}

}  // namespace velmora
