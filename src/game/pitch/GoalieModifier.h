// GoalieModifier: the keeper's look — the shirt of its skill level on the figure, and the
// tint (icy while frozen) over all of it.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Footballer;

class GoalieModifier : public Behaviour<GoalieModifier> {
public:
    static constexpr const char* SHIRT_FOLDER = "goalieshirts/";

    // Indexed by skill level (weak, medium, top).
    std::vector<std::string> shirtTextureFiles{"goalie_weak.png", "goalie_medium.png", "goalie_top.png"};
    Handle<Footballer> figure;

    void SetLevel(int level);
    void SetSkinColorTint(const Color& color);

    void Awake() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
