#include "app/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>  // Required for: PNG encoding

#include <cerrno>
#include <cstdio>
#include <cstring>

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
    // Encoded in memory and written here, so a failed write is seen: stb's own file writer
    // ignores the errors of fwrite and fclose (a full disk, /dev/full).
    std::vector<uint8_t> png;
    auto append = [](void* out, void* data, int size) {
        auto* bytes = static_cast<uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(out)->insert(static_cast<std::vector<uint8_t>*>(out)->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, opaque.data(), width * 4)) {
        Log::Error("velmora: can't encode the screenshot " + path);
        return false;
    }
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool written = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    written = f && std::fflush(f) == 0 && written;
    if (f && std::fclose(f) != 0) written = false;
    if (!written) {
        Log::Error("velmora: can't write the screenshot " + path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace velmora::app
