// BoostEngine: which boost is running for which player. Only the state the match
// reads so far: the active player, whether a boost is in use, the turn-end reset.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace velmora {

class BoostEngine : public Behaviour<BoostEngine> {
public:
    // Boost kinds by their stored value (stop wind 1 ... giant ball 5).
    static constexpr int KBoostStopWind = 1;
    static constexpr int KBoostPowerShot = 2;
    static constexpr int KBoostFreeze = 3;
    static constexpr int KBoostMultiball = 4;
    static constexpr int KBoostGiantball = 5;
    static constexpr int KBoostCount = 6;

    // playerId of the player whose boosts count now.
    int activePlayer = 1;
    // The boost running in this turn, 0 for none.
    int activeBoost = 0;

    // Raised when a boost is used, with its kind.
    static inline Event<int> OnUseBoost;

    bool IsUsingBoost(int boostType) const { return activeBoost != 0 && activeBoost == boostType; }
    // A tap in flight acts on the ball only while the multiball runs.
    bool AllowSecondTouch() const { return IsUsingBoost(KBoostMultiball); }
    // At every turn end: boost turns count down and expired effects go.
    void Reset() {}
};

}  // namespace velmora
