// Textures made in code, by path: the pitch's grass, the net, the crowd, the ball's
// panels, shirt patterns, soft dots and shadow blobs. Paths start with "proc/"; a
// shirt pattern is "proc/shirt/<name>", its colours taken from the name.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

struct TexturePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows bottom to top, as OpenGL takes them
    bool repeat = true;         // tiles (grass, net, crowd); false clamps (blobs, dots)
    bool mipmaps = true;
};

// False for a path no generator knows.
bool GenerateProceduralTexture(std::string_view path, TexturePixels& out);

}  // namespace velmora
