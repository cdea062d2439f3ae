// What a mystery box holds. Values 1 to 5 are the boost kinds of the same value.
#pragma once

namespace velmora {

enum class MysteryBoxItem { Energy = 0, WindBoost = 1, PowerBoost = 2, ControlBoost = 3, MultiBallBoost = 4, GiantBallBoost = 5, Coins = 6 };

}  // namespace velmora
