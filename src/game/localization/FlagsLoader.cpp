/*
 * Builds a map from file stem to sprite path when the singleton is created; lookups upper-case
 * only ASCII letters, so "de" finds "DE".
 */
#include "game/localization/FlagsLoader.h"

#include <filesystem>

#include "game/common/TolvaneLogger.h"

namespace velmora {

void FlagsLoader::OnSingletonCreate() {
    FlagPictures::Register();
    flags.clear();
    // When two paths share a stem, the later one in flagSprites replaces the earlier.
    for (const std::string& sprite : flagSprites) flags[SpriteName(sprite)] = sprite;
}

std::string FlagsLoader::SpriteName(std::string_view sprite) {
    return std::filesystem::path(sprite).stem().string();
}

std::optional<std::string> FlagsLoader::GetSprite(std::string_view code) const {
    std::string name(code);
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (auto it = flags.find(name); it != flags.end()) return it->second;
    TolvaneLogger::Error("Flag not found " + std::string(code));
    return std::nullopt;
}

}  // namespace velmora
