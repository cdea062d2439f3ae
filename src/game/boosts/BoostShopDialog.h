// BoostShopDialog: the shop where the player buys a boost for coins in packs of 1, 3 and
// 9, and the one operation that adds boosts to the stock for free (the boost
// introduction, boost cards). Every stock change made here is saved at once and
// announced through OnBought, on which every boost-count display refreshes itself.
//
// In a match it opens when a boost button with an empty stock is pressed, and the match
// waits (time stands still) until it closes. When coins are short the coin shop opens
// over it.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/common/BoostType.h"
#include "game/uikit/DialogHandler.h"

namespace velmora {

class Button;
class Image;
class Text;

class BoostShopDialog : public Behaviour<BoostShopDialog, DialogHandler> {
public:
    static constexpr int PACKS = 3;
    static constexpr int PACK_COUNTS[PACKS] = {1, 3, 9};
    static constexpr float COUNT_SECONDS = 0.5f;

    std::vector<std::string> descriptions;  // text keys, by boost value - 1
    std::vector<std::string> icons;         // pictures, by boost value - 1
    Handle<Text> textCoins;
    Handle<Text> textBoostCount;
    Handle<Text> textPrice1, textPrice3, textPrice9;
    Handle<Text> textDescription;
    Handle<Text> textName;
    Handle<Button> buttonBuy1, buttonBuy3, buttonBuy9;
    Handle<Button> buttonClose;
    Handle<Image> boostIcon;
    Handle<GameObject> shopEffect;  // the flash over the pressed buy button
    Handle<DialogHandler> coinShop;  // opened over the shop when coins are short
    // Opens for the in-match boost buttons whose stock is empty, and holds the match meanwhile.
    bool openFromBoostButtons = false;
    BoostType boostType = BoostType::KBoostStopWind;

    static inline Event<BoostType> OnBought;
    static inline Event<> OnClosed;

    // Adds to the stock (a locked boost counts from -1), saves at once, raises OnBought.
    static void AddFreeBoosts(BoostType type, int count);

    void Open(BoostType boost);
    bool coinShopOpen() const;
    void OnBuy1() { Buy(0); }
    void OnBuy2() { Buy(1); }
    void OnBuy3() { Buy(2); }
    // Closes through the dialog base (also the back key), then raises OnClosed.
    void OnClose() override;
    void OnOpenCoinShop();
    void CloseCoinShop();

    // False (and nothing changes) when the coins are short.
    bool MakeTransaction(BoostType type, int packIndex, int boostCount);
    void DoBuy(int pack, int count);
    void UpdateUI();
    using DialogHandler::Open;
    void UpdateDescriptionText();
    void UpdateCoins(int change);
    void OnUpdateLanguage() { UpdateDescriptionText(); }

    // What the counting displays show now and are counting to.
    int shownCoins() const { return coins_.shown; }
    int shownStock() const { return stock_.shown; }
    int targetStock() const { return stock_.target; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    // A number that counts to its target over COUNT_SECONDS.
    struct Counting {
        int shown = 0;
        int target = 0;
        int from = 0;
        float t = COUNT_SECONDS;
        void Start(int value) { shown = target = from = value, t = COUNT_SECONDS; }
        void CountTo(int value) { from = shown, target = value, t = 0.0f; }
        void Step(float dt);
    };
    void Buy(int pack);
    void ShowNumbers();
    Counting coins_, stock_;
    float savedTimeScale_ = 1.0f;
    bool holdingMatch_ = false;
};

}  // namespace velmora
