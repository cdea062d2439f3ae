/*
 * Lays out the two shop dialogs on the canvas passed in: title, pictures, labels and price buttons
 * at fixed places. Widgets that must change later are stored in the dialog's own fields, so the
 * layout stays here and the behaviour in the dialog class. Clicks travel back the same way, each
 * price button calling OnFill or OnVideo on its dialog.
 */
#include "game/scenes/ShopDialogs.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/scenes/MenuBuild.h"
#include "game/uikit/TextWrap.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/CoinShopDialog.h"
#include "game/ui/EnergyShopDialog.h"
#include "game/uikit/UiPictures.h"

namespace velmora {

using UiKit::ButtonKind;

EnergyShopDialog* BuildEnergyShopDialog(GameObject& dialogCanvas) {
    auto* d = MenuBuild::StackDialog<EnergyShopDialog>(dialogCanvas, "EnergyShopDialog", {460.0f, 560.0f});
    GameObject& o = d->gameObject();
    MenuBuild::Title(*d, "ShopEnergy.Title");
    UiKit::Icon(o, "Energy", UiKit::Top({0.0f, -92.0f}, {110.0f, 110.0f}), UiPictures::ICON_ENERGY, UiStyle::GOLD);
    // Created without text; textDescription is how the dialog reaches it to write some. Fixed
    // wording goes through KeyLabel and a text key instead.
    d->textDescription = UiKit::Label(o, "Description", UiKit::Top({0.0f, -214.0f}, {400.0f, 64.0f}), "",
                                      UiStyle::FONT_BODY, UiStyle::TEXT_SOFT);
    d->textDescription.Get()->gameObject().AddComponent<TextWrap>();
    // The dialog keeps both the node and the label inside it: switching timerObject off hides the
    // text too, while textTimer changes only the wording.
    GameObject* timer = UiKit::Node(o, "Timer", UiKit::Top({0.0f, -262.0f}, {400.0f, 36.0f}));
    d->timerObject = timer;
    d->textTimer = UiKit::Label(*timer, "Text", UiKit::Center({0.0f, 0.0f}, {400.0f, 36.0f}), "", UiStyle::FONT_BODY);
    Text* price = nullptr;
    UiKit::KeyLabel(o, "FillCaption", UiKit::Bottom({0.0f, 224.0f}, {400.0f, 34.0f}), "ShopEnergy.FillCaption",
                    UiStyle::FONT_SMALL, UiStyle::TEXT_SOFT);
    // PriceButton hands back its label through the last argument, so price is null until this call
    // returns and can only be stored in textPrice afterwards.
    Button* fill = MenuBuild::PriceButton(o, "Fill", UiKit::Bottom({0.0f, 140.0f}, {300.0f, 80.0f}), UiPictures::ICON_GOLDBALL, price);
    d->textPrice = price;
    d->buttonFill = fill;
    // The click handlers capture a handle, not the raw pointer, and do nothing once Get() returns
    // null, so a callback may outlive the dialog.
    Handle<EnergyShopDialog> self = d;
    ButtonAction::Set(fill, [self] {
        if (EnergyShopDialog* s = self.Get()) s->OnFill();
    });
    Text* amount = nullptr;
    Button* video = MenuBuild::PriceButton(o, "Video", UiKit::Bottom({0.0f, 32.0f}, {300.0f, 80.0f}), UiPictures::ICON_VIDEO, amount);
    // A child of the button, raised above its top edge by the positive y, so it shows and hides
    // together with videoOffer.
    UiKit::KeyLabel(video->gameObject(), "Caption", UiKit::Top({0.0f, 36.0f}, {400.0f, 30.0f}), "Shop.VideoCaption",
                    UiStyle::FONT_SMALL, UiStyle::TEXT_SOFT);
    d->videoOffer = &video->gameObject();
    d->textVideoAmount = amount;
    ButtonAction::Set(video, [self] {
        if (EnergyShopDialog* s = self.Get()) s->OnVideo();
    });
    MenuBuild::CloseButton(*d);
    return d;
}

CoinShopDialog* BuildCoinShopDialog(GameObject& dialogCanvas) {
    auto* d = MenuBuild::StackDialog<CoinShopDialog>(dialogCanvas, "CoinShopDialog", {460.0f, 480.0f});
    GameObject& o = d->gameObject();
    MenuBuild::Title(*d, "ShopCoins.Title");
    Image* balance = UiKit::Panel(o, "Balance", UiKit::Top({0.0f, -96.0f}, {240.0f, 60.0f}), UiStyle::PANEL_INNER,
                                  UiPictures::PILL);
    UiKit::Icon(balance->gameObject(), "Coin", UiKit::Left({4.0f, 0.0f}, {54.0f, 54.0f}), UiPictures::ICON_COIN);
    d->textCoins = UiKit::Label(balance->gameObject(), "Coins", UiKit::Right({-16.0f, 0.0f}, {160.0f, 56.0f}), "0",
                                UiStyle::FONT_LARGE, UiStyle::GOLD, TextAnchor::MiddleRight);
    Text* short_ = UiKit::KeyLabel(o, "OutOfCoins", UiKit::Top({0.0f, -172.0f}, {400.0f, 40.0f}), "ShopCoins.NotEnough",
                                   UiStyle::FONT_BODY, UiStyle::RED);
    // Stores the whole object, so the line can be shown or hidden without touching its text.
    d->outOfCoins = &short_->gameObject();
    MenuBuild::Body(o, "Description", UiKit::Top({0.0f, -226.0f}, {400.0f, 70.0f}), "ShopCoins.Desc");
    Text* amount = nullptr;
    Button* video = MenuBuild::PriceButton(o, "Video", UiKit::Bottom({0.0f, 40.0f}, {300.0f, 80.0f}), UiPictures::ICON_VIDEO, amount);
    UiKit::KeyLabel(video->gameObject(), "Caption", UiKit::Top({0.0f, 36.0f}, {400.0f, 30.0f}), "Shop.VideoCaption",
                    UiStyle::FONT_SMALL, UiStyle::TEXT_SOFT);
    d->videoOffer = &video->gameObject();
    d->textVideoAmount = amount;
    Handle<CoinShopDialog> self = d;
    ButtonAction::Set(video, [self] {
        if (CoinShopDialog* s = self.Get()) s->OnVideo();
    });
    MenuBuild::CloseButton(*d);
    return d;
}

}  // namespace velmora
