// WorldLockCoins: the panel over a locked world — the stars still missing, the coin
// price and the buy button. Short of coins the coin shop opens; otherwise the world
// opens, its price is paid, the panel goes and the world's first level plays its unlock
// animation.
#pragma once

#include "engine/Component.h"

namespace velmora {

class CoinShopDialog;
class LevelButtonScript;
class Text;

class WorldLockCoins : public Behaviour<WorldLockCoins> {
public:
    int world = 1;
    int price = 5000;
    Handle<Text> textPrice;
    Handle<Text> textMoreStars;
    Handle<LevelButtonScript> firstLevel;
    Handle<CoinShopDialog> coinShop;

    void OnBuy();
    void Refresh();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
