/*
 * Keeps render textures by name in a process-wide map that owns them, and nothing here removes an
 * entry. Create updates an existing entry in place, so pointers and references handed out earlier
 * stay valid after a resize.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <map>
#include <memory>

namespace velmora {
namespace {

std::map<std::string, std::unique_ptr<RenderTexture>, std::less<>>& Textures() {
    static std::map<std::string, std::unique_ptr<RenderTexture>, std::less<>> t;
    return t;
}

}  // namespace

RenderTexture& RenderTexture::Create(const std::string& name, int width, int height, bool depth) {
    auto& slot = Textures()[name];
    if (!slot) {
        slot = std::make_unique<RenderTexture>();
        slot->name = name;
    }
    int w = std::clamp(width, 1, 4096), h = std::clamp(height, 1, 4096);
    // Compared after clamping, so asking for 5000 and then 4096 leaves the version alone. A change
    // of depth raises it too.
    if (slot->width != w || slot->height != h || slot->depth != depth) ++slot->version;
    slot->width = w;
    slot->height = h;
    slot->depth = depth;
    return *slot;
}

RenderTexture* RenderTexture::Find(std::string_view name) {
    auto it = Textures().find(name);
    return it == Textures().end() ? nullptr : it->second.get();
}

RenderTexture* RenderTexture::FromTexturePath(std::string_view path) {
    if (!path.starts_with(PATH_PREFIX)) return nullptr;
    return Find(path.substr(PATH_PREFIX.size()));
}

}  // namespace velmora
