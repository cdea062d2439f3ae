// GoalieModifier: the keeper's look — the shirt of its skill level on the body's second
// material, and the skin tint (icy while frozen) on the first.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class MeshRenderer;

class GoalieModifier : public Behaviour<GoalieModifier> {
public:
    static constexpr const char* SHIRT_FOLDER = "goalieshirts/";

    // Indexed by skill level (weak, medium, top).
    std::vector<std::string> shirtTextureFiles{"goalie_weak.png", "goalie_medium.png", "goalie_top.png"};
    Handle<MeshRenderer> meshRenderer;

    void SetLevel(int level);
    void SetSkinColorTint(const Color& color);

    void Awake() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
