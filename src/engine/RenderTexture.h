// RenderTexture: an off-screen picture a camera draws into (Camera::targetTexture names
// it) and materials or interface images show by the texture path "rt:" + name (the
// player preview in the shirt shop, picture sharing). Held by name for the whole run.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

struct RenderTexture {
    static constexpr std::string_view PATH_PREFIX = "rt:";

    std::string name;
    int width = 256;
    int height = 256;
    bool depth = true;
    // Bumped by Create when the size changes, so the renderer rebuilds its target.
    unsigned version = 0;

    std::string texturePath() const { return std::string(PATH_PREFIX) + name; }

    // Creates or resizes. Sizes are clamped to 1..4096 (a zero size from bad data would
    // make a target the driver refuses).
    static RenderTexture& Create(const std::string& name, int width, int height, bool depth = true);
    // Null when there is none of that name.
    static RenderTexture* Find(std::string_view name);
    // The render texture a texture path names, or null when it is not an "rt:" path.
    static RenderTexture* FromTexturePath(std::string_view path);
};

}  // namespace velmora
