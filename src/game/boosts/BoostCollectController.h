// BoostCollectController: the cards of the boosts running for the local player. Every
// boost that starts (used, or a hat trick's) flies in as a card to one of three slots:
// the slot of a card of the same boost, else the first empty one; with three other boosts
// showing, the card only pops up in the middle and goes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "game/common/BoostType.h"

namespace velmora {

class BoostCard;

class BoostCollectController : public Behaviour<BoostCollectController> {
public:
    static constexpr int SLOTS = 3;
    static constexpr float CARD_DELAY = 0.001f;

    std::string cardAnimation;  // template of the flying card (CardCollectAnimController + BoostCard)
    Handle<GameObject> canvas;  // the area the cards fly in
    std::array<Handle<BoostCard>, SLOTS> slots;
    std::vector<Vec2> slotPositions;  // where each slot sits in the area
    Vec2 flyFrom{0.0f};

    void HandleOnUseBoost(BoostType boost);
    Routine RunCollectAnimation(BoostType boostType, float delay);
    // The slot a card of this boost goes to: the same boost's, else the first empty; -1 for none.
    int PickSlot(BoostType boostType) const;

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
