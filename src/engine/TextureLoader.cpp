// The one place stb_image is compiled in.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO   // we read the file ourselves, through the assets-folder checks
#include <stb_image.h>  // Required for: decoding PNG files

#include "engine/Log.h"
#include "engine/Resources.h"

namespace velmora {
namespace {

// Returns nothing on failure, with the reason in `error`.
std::optional<Texture> Decode(const std::string& bytes, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The decoder takes the length as an int, so a larger size can't be passed on.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "file too large";
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever channels the file has, which the row size below relies
    // on.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable picture";
        return std::nullopt;
    }
    Texture t;
    t.width = w;
    t.height = h;
    t.version = 1;
    t.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Files store the top row first; textures keep the bottom row first.
    const size_t row = static_cast<size_t>(w) * 4;
    // With three rows, file row 0 lands in row 2 and row 1 stays in the middle.
    for (int y = 0; y < h; ++y)
        std::memcpy(&t.pixels[static_cast<size_t>(h - 1 - y) * row], data + static_cast<size_t>(y) * row,
                    row);
    stbi_image_free(data);
    return t;
}

}  // namespace

// A registered generator wins over a file of the same path. On failure the result is an empty
// texture with version 0.
Texture Resources::BuildTexture(std::string_view path) const {
    Texture texture;
    if (const TextureRegistry::Generator* gen = TextureRegistry::Find(path)) {
        texture = (*gen)();
        // A generator that fills a default Texture by hand leaves version 0; loaded pictures start
        // at 1.
        if (texture.version == 0) texture.version = 1;
        return texture;
    }
    std::optional<std::filesystem::path> full = Resolve(path);
    if (!full) return texture;  // Resolve has said why
    if (!full->has_extension()) {
        std::error_code ec;
        // A file that really has no extension is used as it is; otherwise .png is assumed.
        if (!std::filesystem::exists(*full, ec)) full->replace_extension(".png");
    }
    std::string error = "file not found";
    std::ifstream in(*full, std::ios::binary);
    if (in) {
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (std::optional<Texture> decoded = Decode(bytes, error)) return std::move(*decoded);
    }
    Log::Warning("Resources: can't load texture " + std::string(path) + " (" + full->string() +
                 "): " + error);
    return texture;
}

// Failures are cached too, as an empty texture, so a missing file is tried and logged once, and
// the result is never null.
Texture* Resources::LoadTexture(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    auto texture = std::make_unique<Texture>(BuildTexture(path));
    Texture* out = texture.get();
    textures_.emplace(std::string(path), std::move(texture));
    return out;
}

Texture* Resources::ReloadTexture(std::string_view path) {
    auto it = textures_.find(path);
    if (it == textures_.end()) return LoadTexture(path);
    // The new picture is assigned into the existing object, so pointers handed out earlier stay
    // good. Its version restarts, so the old number is saved first and raised by one; otherwise 1
    // could replace 1 and a renderer would miss the change.
    uint64_t version = it->second->version;
    *it->second = BuildTexture(path);
    it->second->version = version + 1;
    return it->second.get();
}

}  // namespace velmora
