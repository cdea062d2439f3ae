// Footballer: the look of a player on the pitch — a jointed low-poly figure on a bone
// hierarchy (hips, spine, head, arms, legs) that poses itself every frame from the state
// and time of the animator that moves the player: the kicker's idle, run-up, strike,
// celebration and disappointment, the keeper's stance and saves, the defenders' jump.
// It only reads the animator; where the player is, and how far a keeper dives, stays the
// animator's and the physics' business.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Animator;
class MeshRenderer;
class Scene;

enum class FootballerRole { Kicker, Keeper, Defender };

// What the player wears and looks like.
struct FootballerKit {
    std::string shirtTexture;  // drawn on the shirt and sleeves; empty: a plain shirt
    Color shirt = Color::White();
    Color shorts{0.95f, 0.95f, 0.95f, 1.0f};
    Color socks{0.95f, 0.95f, 0.95f, 1.0f};
    Color skin{0.87f, 0.67f, 0.52f, 1.0f};
    Color hair{0.18f, 0.12f, 0.08f, 1.0f};
    Color boots{0.1f, 0.1f, 0.12f, 1.0f};
    Color hands{0.87f, 0.67f, 0.52f, 1.0f};    // gloves for a keeper
    Color forearms{0.87f, 0.67f, 0.52f, 1.0f};  // long sleeves for a keeper
};

class Footballer : public Behaviour<Footballer> {
public:
    enum Bone {
        HIPS,
        SPINE,
        HEAD,
        UPPER_ARM_L,
        FOREARM_L,
        UPPER_ARM_R,
        FOREARM_R,
        THIGH_L,
        SHIN_L,
        FOOT_L,
        THIGH_R,
        SHIN_R,
        FOOT_R,
        BONE_COUNT
    };
    // Joint angles in degrees (Euler, as the engine applies them) and how far the hips sit
    // from where they stand.
    struct Pose {
        std::array<Vec3, BONE_COUNT> angles{};
        Vec3 hips{0.0f};
    };

    FootballerRole role = FootballerRole::Kicker;
    Handle<Animator> animator;  // whose state the figure shows
    std::array<Handle<GameObject>, BONE_COUNT> bones;

    // Builds the figure under `parent` (feet on the parent's y = 0, facing its +z).
    static Footballer* Build(Scene& scene, GameObject& parent, const FootballerKit& kit, FootballerRole role);

    // Multiplies every colour of the figure (a frozen player turns icy); white undoes it.
    void SetTint(const Color& tint);
    const Color& tint() const { return tint_; }
    // The shirt's picture; empty draws a plain shirt.
    void SetShirtTexture(const std::string& path);
    const std::string& shirtTexture() const { return shirtTexture_; }

    // The pose for an animator state at a normalised time (loops count up past 1).
    static Pose PoseFor(FootballerRole role, std::string_view state, float normalizedTime, int direction);
    const Pose& pose() const { return shown_; }

    void LateUpdate() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    struct Part {
        Handle<MeshRenderer> renderer;
        std::vector<Color> colors;  // untinted, one per material
        std::vector<bool> shirt;    // materials that take the shirt picture
    };
    void Apply(const Pose& pose);
    void Recolor();

    std::vector<Part> parts_;
    Color tint_ = Color::White();
    std::string shirtTexture_;
    std::string lastState_;
    Pose from_, shown_;
    float blend_ = 1.0f;  // 0 just after a state change, 1 once the new pose has taken over
    std::array<Vec3, BONE_COUNT> rest_{};
};

}  // namespace velmora
