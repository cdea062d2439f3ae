// BoostType: the five boost kinds by their stored values (GameData::BoostType).
// There is no 0; per-boost tables are indexed by value - 1.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora {

enum class BoostType : int {
    KBoostStopWind = 1,
    KBoostPowerShot = 2,
    KBoostFreeze = 3,
    KBoostMultiball = 4,
    KBoostGiantball = 5,
    KBoostCount = 6,
};

// Every boost kind, in value order: loop over these rather than over numbers.
inline constexpr std::array<BoostType, 5> ALL_BOOSTS{BoostType::KBoostStopWind, BoostType::KBoostPowerShot,
                                                     BoostType::KBoostFreeze, BoostType::KBoostMultiball,
                                                     BoostType::KBoostGiantball};

// The member name ("KBoostStopWind"); "" for a value that is no boost.
std::string_view BoostTypeName(BoostType type);
// By member name, for level files and tools.
std::optional<BoostType> BoostTypeFromName(std::string_view name);
inline int BoostIndex(BoostType type) { return static_cast<int>(type) - 1; }

}  // namespace velmora
