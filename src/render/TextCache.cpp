/*
 * Turns single lines of text into GL textures and hands them back on later requests without
 * drawing them again. The constructor finds the font files, Font opens a face the first time a
 * size and weight is asked for, and Line rasterises, uploads and stores the result under text,
 * clamped size and weight. Each Line call stamps its entry with the frame counter that EndFrame
 * advances, and EndFrame evicts by that stamp. Line, EndFrame and the destructor make GL calls, so
 * they need the GL context to be current.
 */
#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>  // Required for: rendering glyphs

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace velmora {
namespace {

constexpr uint64_t KEEP_FRAMES = 120;  // a line not drawn for two seconds is let go
// Below this many entries EndFrame evicts nothing, so stale lines may stay in a small cache.
constexpr size_t SOFT_LIMIT = 256;

std::string FindFont(const char* file) {
    std::vector<std::filesystem::path> dirs;
    if (const char* env = std::getenv("VELMORA_FONT_DIR")) dirs.emplace_back(env);
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/TTF");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    for (const auto& d : dirs) {
        std::error_code ec;
        // The error_code overload makes an unreadable folder count as a miss instead of throwing,
        // and the search goes on.
        if (std::filesystem::exists(d / file, ec)) return (d / file).string();
    }
    return {};
}

}  // namespace

TextCache::TextCache() {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Renderer: SDL_ttf failed to start: ") + TTF_GetError());
            return;
        }
        // Set only when this object started SDL_ttf, so the destructor doesn't shut it down under
        // another user.
        ownsTtf_ = true;
    }
    regular_ = FindFont("DejaVuSans.ttf");
    bold_ = FindFont("DejaVuSans-Bold.ttf");
    if (regular_.empty()) {
        Log::Error("Renderer: DejaVuSans.ttf not found; install fonts-dejavu-core (scripts/install-deps)");
        return;
    }
    // A missing bold file is not a failure: bold text is then drawn with the regular face.
    if (bold_.empty()) bold_ = regular_;
    ok_ = true;
}

TextCache::~TextCache() {
    for (auto& [k, e] : lines_)
        if (e.image.texture) glDeleteTextures(1, &e.image.texture);
    // Fonts must be closed before TTF_Quit.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ownsTtf_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (!ok_) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
    if (!f) Log::Error(std::string("Renderer: can't open the font: ") + TTF_GetError());
    // A failed open is stored as null too, so the error is logged once per size and weight and not
    // on each request.
    fonts_[key] = f;
    return f;
}

int TextCache::Measure(std::string_view text, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    TTF_Font* f = Font(pixelSize, bold);
    if (!f || text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return w;
}

// The reference points into a map node, so adding other lines leaves it valid, but EndFrame may
// erase it.
const TextImage& TextCache::Line(std::string_view text, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto it = lines_.find(std::make_tuple(text, pixelSize, bold));  // no string made on a hit
    if (it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    // The entry exists before anything can fail, so a line that can't be drawn is remembered
    // without a texture and not retried while it stays cached.
    Entry& e = lines_[Key(std::string(text), pixelSize, bold)];
    e.lastUsed = frame_;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return e.image;
    // Set ahead of the empty-text return, so an empty line still has a height and ascent for
    // layout.
    e.image.height = TTF_FontLineSkip(f);
    e.image.ascent = TTF_FontAscent(f);
    if (text.empty()) return e.image;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        Log::Warning(std::string("Renderer: can't draw a text line: ") + TTF_GetError());
        return e.image;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return e.image;
    // Lines are made in the middle of batched drawing: leave the bound texture as it was.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &e.image.texture);
    glBindTexture(GL_TEXTURE_2D, e.image.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows, so GL is told the real row length in pixels: a pitch of 32 bytes is 8
    // pixels, even if the image is 5 wide. It goes back to 0 below so later uploads aren't skewed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    e.image.width = rgba->w;
    e.image.height = rgba->h;
    SDL_FreeSurface(rgba);
    return e.image;
}

void TextCache::EndFrame() {
    ++frame_;
    if (lines_.size() < SOFT_LIMIT) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last drawn in frame 10 survives at 130 (120 is not more than 120) and goes at
        // 131.
        if (frame_ - it->second.lastUsed > KEEP_FRAMES) {
            if (it->second.image.texture) glDeleteTextures(1, &it->second.image.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora
