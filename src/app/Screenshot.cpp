#include "app/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>  // Required for: PNG encoding

#include "engine/Log.h"

namespace velmora::app {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("velmora: no picture to write to " + path);
        return false;
    }
    // Screenshots are opaque; the back buffer's alpha is whatever blending left there.
    std::vector<uint8_t> opaque(rgba);
    for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    if (!stbi_write_png(path.c_str(), width, height, 4, opaque.data(), width * 4)) {
        Log::Error("velmora: can't write the screenshot " + path);
        return false;
    }
    return true;
}

}  // namespace velmora::app
