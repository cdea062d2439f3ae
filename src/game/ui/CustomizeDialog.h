// CustomizeDialog: the footballer's wardrobe, opened from the main menu. Three pages —
// shirts (in basic, national and legend tabs), hats and timed items — of item cards
// (ShirtSelectButtonScript). The preview at the top shows the card last pressed; with
// too few coins for a card the coin shop opens. NationalShirtsSorter puts the player's
// own country's shirt first.
#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "game/uikit/DialogHandler.h"

namespace velmora {

class CoinShopDialog;
class GameObject;
class Image;
class Text;
class ShirtSelectButtonScript;

class CustomizePage : public Behaviour<CustomizePage> {
public:
    enum Kind { SHIRTS = 0, HATS = 1, SPECIALS = 2 };
    Kind kind = SHIRTS;
    std::array<Handle<GameObject>, 3> tabs;  // shirts: the basic, national and legend grids

    ShirtSelectButtonScript* equipped() const { return equipped_; }
    int tab() const { return tab_; }
    void ShowTab(int tab);
    void OnShown();

    void Start() override;

private:
    bool Owns(ShirtSelectButtonScript* b) const;
    ShirtSelectButtonScript* equipped_ = nullptr;
    int tab_ = 0;
};

class CustomizeDialog : public Behaviour<CustomizeDialog, DialogHandler> {
public:
    std::array<Handle<CustomizePage>, 3> pages;
    Handle<CoinShopDialog> coinShop;
    Handle<Image> previewShirt;
    Handle<Text> previewName;
    Handle<Text> previewInfo;
    Handle<Text> textCoins;

    void ShowPage(int page);
    int page() const { return page_; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnOpened() override;
    void OnClosing() override;

private:
    void ShowCardPicture(const ShirtSelectButtonScript& card);
    void Preview(ShirtSelectButtonScript* b);
    void PreviewEquipped();

    Handle<ShirtSelectButtonScript> previewed_;  // none: the outfit worn is previewed
    int page_ = 0;
};

class NationalShirtsSorter : public Behaviour<NationalShirtsSorter> {
public:
    void Start() override;
};

}  // namespace velmora
