// TextCache: single lines of text rendered through SDL_ttf (DejaVu Sans) into
// textures, kept while they are being drawn and dropped a while after. White glyphs
// on clear, so the renderer tints them (colours, gradients, canvas-group fades).
#pragma once

#include "render/Gl.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace velmora {

struct TextImage {
    GLuint texture = 0;
    int width = 0;   // pixels
    int height = 0;  // the font's line height, pixels
    int ascent = 0;
};

class TextCache {
public:
    // Looks for DejaVu Sans in Debian's fonts-dejavu-core (or VELMORA_FONT_DIR).
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool ok() const { return ok_; }

    // The line at `pixelSize` (clamped to 4..256). An empty line has width 0, no texture.
    const TextImage& Line(std::string_view text, int pixelSize, bool bold);
    // Width in pixels without caching a texture.
    int Measure(std::string_view text, int pixelSize, bool bold);
    // Call once per frame: forgets lines not drawn for a while.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize, bool bold);

    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, bool>;
    std::map<Key, Entry, std::less<>> lines_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::string regular_, bold_;
    uint64_t frame_ = 0;
    bool ok_ = false;
    bool ownsTtf_ = false;
};

}  // namespace velmora
