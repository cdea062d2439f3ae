// GameDataCustomize: what the player owns and wears — shirt and hat status, the equipped
// shirt and hat, the expiry of timed special items. Setters never save; Flush() does.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"

namespace velmora {

// Stored as its number; an item counts as bought only when Owned.
enum class ShirtStatus : int { Locked = 0, Unlocked = 1, Owned = 2 };

enum class HatId : int {
    NoHat = 0,
    MagicianHat = 1,
    FunnelHat = 2,
    VikingHat = 3,
    ArmyHelmet = 4,
    EnergyHat = 5,
    GayHat = 6,
    WoollyHat = 7,
    FormulaHelmet = 8,
    StormTrooperHelmet = 9,
    Count = 10,
};

// Timed special items: bought for a period that buying again extends.
enum class SpecialItemId : int { WindPropellor = 1, CoinCaptainBanner = 2, ComboBelt = 3, Count = 4 };

class GameDataCustomize {
public:
    static constexpr int SHIRT_COUNT = 42;
    static constexpr int HAT_COUNT = 10;          // hats 1 to 9, and NoHat
    static constexpr int SPECIAL_ITEM_COUNT = 4;  // items 1 to 3

    static std::string GenerateShirtKey(int shirt);        // "SH_" + number
    static std::string GenerateHatKey(int hat);            // "HA_" + number
    static std::string GenerateSpecialItemKey(int item);   // "SP_" + number

    static ShirtStatus GetShirtState(int shirt);
    // Raises OnShirtItemPurchased when the status is Owned.
    static void SetShirtState(int shirt, ShirtStatus status);
    static ShirtStatus GetHatState(int hat);
    static void SetHatState(int hat, ShirtStatus status);
    static int GetEquippedShirt();
    static void SetEquippedShirt(int shirt);
    static HatId GetEquippedHat();
    // Raises OnHatChanged.
    static void SetEquippedHat(HatId hat);

    // Whole seconds until the item runs out, rounded down; 0 when it has (or was never bought).
    static int64_t GetSpecialItemTimeLeft(SpecialItemId item);
    // Extends the item by `seconds` from its expiry, or from now when it has run out.
    // Raises OnSpecialItemPurchased.
    static void AddSpecialItemTimeLeft(SpecialItemId item, int64_t seconds);

    // Shirts 0 to 41 and "EQSHIRT", hats 1 to 9 and "EQHAT", special items 1 to 3.
    static void InitKeys();
    static bool Flush();

    static inline Event<int> OnShirtItemPurchased;
    static inline Event<HatId> OnHatChanged;
    static inline Event<SpecialItemId> OnSpecialItemPurchased;
};

}  // namespace velmora
