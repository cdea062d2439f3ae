/*
 * Dresses the keeper's figure: a skill level picks the shirt picture and a colour tints the whole
 * figure. Without a figure both setters leave the look untouched.
 */
#include "game/pitch/GoalieModifier.h"

#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "game/common/TolvaneLogger.h"
#include "game/pitch/Footballer.h"

namespace velmora {

void GoalieModifier::Awake() {
    if (!figure) figure = GetComponentInChildren<Footballer>(true);
}

void GoalieModifier::SetLevel(int level) {
    const bool known = level >= 0 && level < static_cast<int>(shirtTextureFiles.size());
    // An unknown level, such as 3 with three files, leaves only the folder name, which then serves
    // for the warning.
    const std::string path = std::string(SHIRT_FOLDER) + (known ? shirtTextureFiles[static_cast<size_t>(level)] : "");
    std::error_code ec;
    const auto file = engine().resources().Resolve(path);
    // Testing known first rejects a bare folder path; the error code makes a failed file check
    // return false instead of throwing.
    const bool found = known && file && std::filesystem::is_regular_file(*file, ec);
    Footballer* f = figure.Get();
    if (!found) {
        // The keeper plays on in a plain shirt.
        TolvaneLogger::Warning("Goalie texture not found " + path);
        if (f) f->SetShirtTexture("");
        return;
    }
    if (f) f->SetShirtTexture(path);
}

void GoalieModifier::SetSkinColorTint(const Color& color) {
    if (Footballer* f = figure.Get()) f->SetTint(color);
}

void GoalieModifier::RemapReferences(const ReferenceMap& map) {
    map.Remap(figure);
}

}  // namespace velmora
