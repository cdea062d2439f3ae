// BoostShopDialog: the shop where the player buys boosts for coins in packs of 1, 3
// and 9, and the one operation that adds boosts to the stock for free (the boost
// introduction, boost cards). Every stock change made here is saved at once and
// announced through OnBought, on which every boost-count display refreshes itself.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/common/BoostType.h"

namespace velmora {

class BoostShopDialog : public Behaviour<BoostShopDialog> {
public:
    static inline Event<BoostType> OnBought;
    static inline Event<> OnClosed;

    // Adds to the stock (a locked boost counts from -1), saves at once, raises OnBought.
    static void AddFreeBoosts(BoostType type, int count);
};

}  // namespace velmora
