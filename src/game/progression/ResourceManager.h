// ResourceManager: the wallet. Every gain and spend of coins, gold balls and trophies
// goes through it, is saved at once and announced with the signed change. It also keeps
// the part of recent gains not yet shown to the player (the uncommitted amounts), so
// the menu header can count up from the old value after a match.
//
// Spending does not check the balance: callers compare the price with GetCoins() /
// GetGoldBalls() first and open the shop instead when it is short.
#pragma once

#include "engine/Event.h"

namespace velmora {

class ResourceManager {
public:
    // The wallet of the run.
    static ResourceManager& instance();

    void AddCoins(int coins, bool markUncommitted = false);
    void ConsumeCoins(int coins);
    void AddGoldBalls(int balls);
    void ConsumeGoldBalls(int balls);
    // A marked gain replaces the uncommitted trophies: only the last match's are shown.
    void AddTrophies(int trophies, bool markUncommitted = false);
    void AddNewStars(int stars) { uncommittedStars += stars; }

    int GetCoins() const;
    int GetGoldBalls() const;
    int GetTrophies() const;
    int GetStars() const;
    int GetCoinsUncommitted() const { return uncommittedCoins; }
    int GetStarsUncommitted() const { return uncommittedStars; }
    int GetTophiesUncommitted() const { return uncommittedTrophies; }
    int GetCoinsExcludeUncommited() const { return GetCoins() - uncommittedCoins; }
    int GetStarsExcludeUncommitted() const { return GetStars() - uncommittedStars; }
    int GetTrophiesExcludeUncommitted() const { return GetTrophies() - uncommittedTrophies; }
    void ResetUncommittedCoins() { uncommittedCoins = 0; }
    void ResetUncommittedStars() { uncommittedStars = 0; }
    void ResetUncommittedTrophies() { uncommittedTrophies = 0; }

    int uncommittedCoins = 0;
    int uncommittedStars = 0;
    int uncommittedTrophies = 0;

    static inline Event<int> OnCoinsChanged;
    static inline Event<int> OnGoldBallsChanged;
    static inline Event<int> OnTrophiesChanged;
};

}  // namespace velmora
