// BoostEngine: the boosts of a match. It keeps, for each of the two players, how many
// turns each boost still runs; it starts boosts (used from the stock, a hat trick's
// free one, a collected card); it switches the immediate looks and effects on the
// active player's ball and the wind; and every other part asks it IsUsingBoost.
//
// The ball and the wind sit above the boosts: the engine raises OnEnableFire, ...,
// OnRestartWind and their owners apply them. The match hands it the level's excluded
// boosts and calls HandleOnSwitchPlayer and HandleOnHatTrick from its own events.
#pragma once

#include <array>
#include <vector>

#include "engine/Event.h"
#include "game/common/Level.h"
#include "game/common/Singleton.h"
#include "game/common/BoostType.h"

namespace velmora {

class BoostEngine : public Singleton<BoostEngine> {
public:
    static constexpr int BOOST_KINDS = 5;
    // Scoring hits in a row that make a hat trick.
    static constexpr int HAT_TRICK_COUNT = 3;
    // Claiming the boost introduced at a level adds this to its stock: from locked (-1) to 3.
    static constexpr int UNLOCK_STOCK = 4;

    // A boost started for the local player or by a hat trick (not the replayed opponent's).
    static inline Event<BoostType> OnUseBoost;
    // The active player's ball: burning, multiball (enable, update colour), giant.
    static inline Event<bool> OnEnableFire;
    static inline Event<bool, bool> OnEnableMultiball;
    static inline Event<bool> OnEnableGrowBall;
    // The wind: stopped (with its blow-up effect or only shown disabled) or back.
    static inline Event<bool> OnStopWind;
    static inline Event<> OnRestartWind;
    // The match's moments, relayed by the match for the boost displays: a turn start
    // (from the second on), a turn end (whether the match is over), the kick, and boosts
    // found in a collected mystery box.
    static inline Event<> OnTurnStarted;
    static inline Event<bool> OnTurnEnded;
    static inline Event<> OnKicked;
    static inline Event<BoostType, int> OnBoostItemsCollected;

    std::array<int, BOOST_KINDS> remainingBoostTurnsPl1{};
    std::array<int, BOOST_KINDS> remainingBoostTurnsPl2{};
    // Whose turn it is: 2 the opponent; 1 (or 0 before the match sets it) the local player.
    int activePlayer = 0;
    bool alreadyBoostedOnTurn = false;
    std::array<int, BOOST_KINDS> turnsBoosts{3, 2, 2, 2, 2};
    // The level's boosts a hat trick never gives.
    std::vector<BoostType> excludedBoosts;

    // Spends one from the stock and starts the boost. Callers check the stock.
    void UseBoost(BoostType type);
    void DoActivateBoost(BoostType type, int turns);
    void StartBoost(BoostType type, int turns);
    void ReduceBoostTurn(BoostType type);
    int GetTurnsLeft(BoostType type) const;
    bool IsUsingBoost(BoostType type) const { return GetTurnsLeft(type) > 0; }
    int GetBoostTurnsLeftPlayer1(BoostType type) const;
    bool IsUsingBoostPlayer1(BoostType type) const { return GetBoostTurnsLeftPlayer1(type) > 0; }
    int GetMaxBoostTurns(BoostType type) const;
    // A tap during the flight splits the ball only while the multiball runs.
    bool AllowSecondTouch() const { return IsUsingBoost(BoostType::KBoostMultiball); }

    // Shows the active player's boosts on the ball and the wind.
    void UpdateBoostsState();
    // The end of a turn, for the player who has just kicked.
    void Reset();
    void SetActivePlayer(int plid) { activePlayer = plid; }
    // An unlocked boost this level may give, or stop wind when there is none.
    BoostType GetRandomBoostForLevel() const;

    void HandleOnSwitchPlayer() { UpdateBoostsState(); }
    void HandleOnHatTrick(int count);

    // The boost `level` introduces when the player still has it locked; claiming it
    // unlocks it with its starting stock, saved at once.
    static bool IsBoostToUnlock(Level level, BoostType& type);
    static void ClaimUnlock(BoostType type);

private:
    std::array<int, BOOST_KINDS>& Turns();
    const std::array<int, BOOST_KINDS>& Turns() const;
    static bool Valid(BoostType type);
};

}  // namespace velmora
