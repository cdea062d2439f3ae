// Texture: a picture in memory, RGBA8, four bytes per pixel, the bottom row first (the
// same origin as the screen and as OpenGL uploads). A renderer keeps its own copy on
// the graphics card and refreshes it when `version` changes, so code that edits the
// pixels calls Apply() afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace velmora {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint64_t version = 0;

    Texture() = default;
    // Filled with one colour.
    Texture(int width, int height, Color fill = Color::White());

    bool empty() const { return width <= 0 || height <= 0; }
    // (0, 0) is the bottom-left pixel; outside the picture reads clear.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Apply() { ++version; }
};

// Pictures made in code instead of read from a file, by resource path:
//   VELMORA_TEXTURE("textures/grass", MakeGrassStripes);
class TextureRegistry {
public:
    using Generator = std::function<Texture()>;
    static bool Register(const std::string& path, Generator generator);
    static const Generator* Find(std::string_view path);
};

#define VELMORA_TEXTURE(path, generator)                                  \
    static const bool VELMORA_TEXTURE_CONCAT(velmoraTexture_, __LINE__) = \
        ::velmora::TextureRegistry::Register(path, generator)
#define VELMORA_TEXTURE_CONCAT_INNER(a, b) a##b
#define VELMORA_TEXTURE_CONCAT(a, b) VELMORA_TEXTURE_CONCAT_INNER(a, b)

}  // namespace velmora
