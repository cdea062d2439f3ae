/*
 * Converts boost kinds to their names and back through one table.
 */
#include "game/common/BoostType.h"

namespace velmora {
namespace {
// Must follow the enum's order: entry i names value i + 1, so KBoostFreeze (3) is entry 2.
constexpr std::string_view NAMES[] = {"KBoostStopWind", "KBoostPowerShot", "KBoostFreeze", "KBoostMultiball",
                                      "KBoostGiantball"};
}

std::string_view BoostTypeName(BoostType type) {
    int i = BoostIndex(type);
    return i >= 0 && i < 5 ? NAMES[i] : std::string_view();
}

std::optional<BoostType> BoostTypeFromName(std::string_view name) {
    for (int i = 0; i < 5; ++i)
        if (NAMES[i] == name) return static_cast<BoostType>(i + 1);
    return std::nullopt;
}

}  // namespace velmora
