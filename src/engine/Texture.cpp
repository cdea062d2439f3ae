/*
 * Stores colours as bytes in one flat array and keeps the table of picture generators by path.
 * Reads and writes outside the picture are harmless: they give clear or do nothing.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace velmora {
namespace {

// Built on first use, so registrations that run during static initialisation find the map ready
// whatever the file order.
std::map<std::string, TextureRegistry::Generator, std::less<>>& Generators() {
    static std::map<std::string, TextureRegistry::Generator, std::less<>> g;
    return g;
}

uint8_t ToByte(float v) {
    // Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)), version(1) {
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < pixels.size(); i += 4)
        std::copy(px, px + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

bool TextureRegistry::Register(const std::string& path, Generator generator) {
    // A second registration of a path replaces the first.
    Generators()[path] = std::move(generator);
    return true;
}

const TextureRegistry::Generator* TextureRegistry::Find(std::string_view path) {
    auto& g = Generators();
    auto it = g.find(path);
    return it == g.end() ? nullptr : &it->second;
}

}  // namespace velmora
