// MenuBoostRow: the main page's row of the player's boosts, each with its stock; a press
// opens the boost shop for that boost. Boosts still locked are left out, and the row is
// hidden until the first boost is unlocked.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/common/BoostType.h"

namespace velmora {

class BoostShopDialog;

class MenuBoostRow : public Behaviour<MenuBoostRow> {
public:
    struct Entry {
        BoostType type = BoostType::KBoostStopWind;
        Handle<GameObject> button;
    };
    std::vector<Entry> entries;
    Handle<BoostShopDialog> shop;
    float spacing = 72.0f;  // between the shown buttons, which stand centred

    void Refresh();
    void OpenShop(BoostType type);

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
