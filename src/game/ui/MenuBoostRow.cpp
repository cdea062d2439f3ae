/*
 * Shows buttons for the unlocked boosts in one centred row, and lays the row out again after a
 * purchase in the shop. Refresh first counts the unlocked entries, because the centring needs the
 * total before the first button is placed.
 */
#include "game/ui/MenuBoostRow.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/progression/GameData.h"

namespace velmora {

void MenuBoostRow::Start() {
    Refresh();
    Listen(BoostShopDialog::OnBought, [this](BoostType) { Refresh(); });
}

void MenuBoostRow::Refresh() {
    int shown = 0;
    for (Entry& e : entries) shown += GameData::IsBoostLocked(e.type) ? 0 : 1;
    int k = 0;
    for (Entry& e : entries) {
        GameObject* b = e.button.Get();
        if (!b) continue;
        bool unlocked = !GameData::IsBoostLocked(e.type);
        b->SetActive(unlocked);
        if (!unlocked) continue;
        // With three buttons shown and a spacing of 72 the positions are -72, 0 and 72; with two
        // they are -36 and 36.
        if (auto* rt = b->GetComponent<RectTransform>())
            rt->anchoredPosition.x = (static_cast<float>(k) - 0.5f * static_cast<float>(shown - 1)) * spacing;
        ++k;
    }
    gameObject().SetActive(shown > 0);
}

void MenuBoostRow::OpenShop(BoostType type) {
    if (BoostShopDialog* s = shop.Get()) s->Open(type);
}

void MenuBoostRow::RemapReferences(const ReferenceMap& map) {
    for (Entry& e : entries) map.Remap(e.button);
    map.Remap(shop);
}

}  // namespace velmora
