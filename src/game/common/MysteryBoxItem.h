// What a mystery box holds: energy, coins, or one of the boosts. A boost item carries the
// value of its boost kind, so level files and recordings that store the number keep it.
#pragma once

#include <optional>

#include "game/common/BoostType.h"

namespace velmora {

enum class MysteryBoxItem {
    Energy = 0,
    WindBoost = static_cast<int>(BoostType::KBoostStopWind),
    PowerBoost = static_cast<int>(BoostType::KBoostPowerShot),
    ControlBoost = static_cast<int>(BoostType::KBoostFreeze),
    MultiBallBoost = static_cast<int>(BoostType::KBoostMultiball),
    GiantBallBoost = static_cast<int>(BoostType::KBoostGiantball),
    Coins = 6
};

// The boost a box item grants, or none for energy and coins.
constexpr std::optional<BoostType> BoostOfItem(MysteryBoxItem item) {
    int v = static_cast<int>(item);
    if (v < static_cast<int>(BoostType::KBoostStopWind) || v >= static_cast<int>(BoostType::KBoostCount))
        return std::nullopt;
    return static_cast<BoostType>(v);
}
constexpr MysteryBoxItem ItemOfBoost(BoostType type) { return static_cast<MysteryBoxItem>(static_cast<int>(type)); }

}  // namespace velmora
