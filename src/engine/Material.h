// Material: how a renderer's surface looks — named colours (the main one is "_Color"),
// named floats and named textures (the main one is "_MainTex"), plus the blend mode.
// A plain value: each renderer owns its materials, so setting "_Color" on one ball
// never tints another.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora {

enum class BlendMode { Opaque, Cutout, Transparent, Additive };

class Material {
public:
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view MAIN_TEX = "_MainTex";
    static constexpr std::string_view EMISSION = "_EmissionColor";

    Material() = default;
    explicit Material(Color color, std::string texture = {});

    // Free text naming the look for the renderer: "Standard" (lit), "Unlit", "Sky".
    std::string shader = "Standard";
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    // Drawn later within its blend group when higher (transparent sorting ties, overlays).
    int renderQueueOffset = 0;
    // Texture coordinates are multiplied by this, then offset (tiling grass stripes, nets).
    Vec2 textureScale{1.0f};
    Vec2 textureOffset{0.0f};

    Color color() const { return GetColor(COLOR); }
    void SetColor(Color c) { SetColor(COLOR, c); }
    std::string mainTexture() const { return GetTexture(MAIN_TEX); }
    void SetMainTexture(std::string path) { SetTexture(MAIN_TEX, std::move(path)); }

    // Missing colours read white, missing floats 0, missing textures empty (none).
    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    std::string GetTexture(std::string_view name) const;
    // The same without a copy (the renderer reads it every frame); empty when missing.
    std::string_view TextureView(std::string_view name) const;
    std::string_view mainTextureView() const { return TextureView(MAIN_TEX); }
    void SetTexture(std::string_view name, std::string path);

    const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, std::string>>& textures() const { return textures_; }

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, std::string>> textures_;
};

}  // namespace velmora
