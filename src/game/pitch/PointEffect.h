// PointEffect: a floating "+8" over the pitch, taken from a scene-wide pool and given
// back when it has been shown. It pops in, rises and fades; a new one that would cover a
// live one starts above it instead. The texts are set by whoever scored; coins show a
// coin beside the number.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/ParticleSystem.h"

namespace velmora {

class SpriteRenderer;
class TextMesh;

class PointEffect : public Behaviour<PointEffect> {
public:
    // How long a point text shows before it goes back to the pool.
    static constexpr float SHOW_SECONDS = 1.2f;
    static constexpr const char* TEMPLATE = "PointEffect";
    static constexpr const char* COIN_PICTURE = "proc/coin";
    // How far a text rises while it shows, and how close two may start before the new one
    // moves up a line.
    static constexpr float RISE = 0.9f;
    static constexpr float LINE = 0.85f;

    Handle<TextMesh> textMesh;
    Handle<SpriteRenderer> coinIcon;
    Color colorRed{1.0f, 0.25f, 0.2f, 1.0f};
    Color colorPoint{1.0f, 0.86f, 0.2f, 1.0f};
    ColorGradient colorCoins{Color(1.0f, 0.95f, 0.45f, 1.0f), Color(0.95f, 0.6f, 0.05f, 1.0f)};

    // Takes a point text from the scene's pool, places it and shows it.
    static PointEffect* NewL(const Vec3& position);
    void SetText(const std::string& text);
    // "+N" with a coin beside it.
    void SetCoins(int amount);
    bool showsCoin() const { return coin_; }
    void SetTextColor(const Color& color);
    void SetTextColorGradient(const ColorGradient& gradient);
    // Back to the pool after SHOW_SECONDS.
    void SetDestroyOnEnd();
    void DestroyMe();

    const std::string& text() const { return text_; }
    Color color() const { return color_; }
    bool usesGradient() const { return useGradient_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoDestroyOnEnd();
    void ShowCoin(bool show);
    void Animate();
    std::string text_;
    Color color_;
    bool useGradient_ = false;
    bool coin_ = false;
    float age_ = 0.0f;
    Vec3 base_{0.0f};
};

// The scene's shared store of point texts; made on first use.
class PointEffectPool : public Behaviour<PointEffectPool> {
public:
    std::vector<Handle<PointEffect>> items;
    PointEffect* Take();
    int liveCount() const;
};

}  // namespace velmora
