#include "game/boosts/BoostShopDialog.h"

#include "game/progression/GameData.h"

namespace velmora {

void BoostShopDialog::AddFreeBoosts(BoostType type, int count) {
    GameData::AddBoost(type, count);
    GameData::Flush();
    OnBought.Invoke(type);
}

}  // namespace velmora
