/*
 * Sells boosts in packs and shows the coins and stock as numbers that count towards their new
 * values. A buy button leads through Buy and DoBuy to MakeTransaction, which either changes and
 * saves everything or changes nothing; only then do the counters move and OnBought go out. In a
 * match the dialog sets the time scale to 0 while open, so its own animation runs on unscaled
 * time. Every Open that holds the match needs its OnClose to set time going again.
 */
#include "game/boosts/BoostShopDialog.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/ResourceManager.h"

namespace velmora {

void BoostShopDialog::AddFreeBoosts(BoostType type, int count) {
    GameData::AddBoost(type, count);
    GameData::Flush();
    // Raised last, so listeners read the new stock.
    OnBought.Invoke(type);
}

void BoostShopDialog::Counting::Step(float dt) {
    // A full t means the counter is at rest, which is how Start leaves it, so a fresh value shows
    // without counting.
    if (t >= COUNT_SECONDS) {
        shown = target;
        return;
    }
    t = std::min(COUNT_SECONDS, t + dt);
    float k = t / COUNT_SECONDS;
    // Counting from 100 to 40, after 0.25 of the 0.5 seconds k is 0.5 and 70 is shown. The same
    // sum counts up or down.
    shown = from + static_cast<int>(static_cast<float>(target - from) * k);
    // Ends on the exact target, since a float cannot hold every large int.
    if (t >= COUNT_SECONDS) shown = target;
}

void BoostShopDialog::Start() {
    if (Button* b = buttonBuy1.Get()) Listen(b->onClick, this, &BoostShopDialog::OnBuy1);
    // The button names give the pack size, the handlers the pack's place: buttonBuy3 calls OnBuy2,
    // which buys pack 1, three boosts.
    if (Button* b = buttonBuy3.Get()) Listen(b->onClick, this, &BoostShopDialog::OnBuy2);
    if (Button* b = buttonBuy9.Get()) Listen(b->onClick, this, &BoostShopDialog::OnBuy3);
    if (Button* b = buttonClose.Get()) Listen(b->onClick, this, &BoostShopDialog::OnClose);
    Listen(ResourceManager::OnCoinsChanged, this, &BoostShopDialog::UpdateCoins);
    Listen(LanguageController::OnChangeLanguage, this, &BoostShopDialog::OnUpdateLanguage);
}

bool BoostShopDialog::coinShopOpen() const {
    const DialogHandler* d = coinShop.Get();
    return d && d->isOpen();
}

void BoostShopDialog::Open(BoostType boost) {
    // Must come before UpdateUI, which takes the prices, texts and icon from it.
    boostType = boost;
    UpdateUI();
    DialogHandler::Open();
    // Opening again while the match is held must not save the scale a second time: it would store
    // 0, and closing would leave the match frozen.
    if (openFromBoostButtons && !holdingMatch_) {
        // The turn waits while the player shops.
        Time& t = engine().time();
        savedTimeScale_ = t.timeScale;
        t.timeScale = 0.0f;
        holdingMatch_ = true;
    }
}

void BoostShopDialog::OnClose() {
    CloseCoinShop();
    DialogHandler::OnClose();
    if (holdingMatch_) {
        engine().time().timeScale = savedTimeScale_;
        holdingMatch_ = false;
    }
    // Raised after the time scale is restored, so listeners find the match running again.
    OnClosed.Invoke();
}

void BoostShopDialog::OnOpenCoinShop() {
    if (DialogHandler* d = coinShop.Get()) d->Open();
}

void BoostShopDialog::CloseCoinShop() {
    if (DialogHandler* d = coinShop.Get(); d && d->isOpen()) d->OnClose();
}

void BoostShopDialog::UpdateUI() {
    // Start rather than CountTo: an opened shop shows the current numbers at once.
    coins_.Start(GameData::GetCoins());
    stock_.Start(GameData::GetBoosts(boostType));
    const GConfigData& cfg = GConfig::Get();
    Handle<Text>* prices[PACKS] = {&textPrice1, &textPrice3, &textPrice9};
    for (int pack = 0; pack < PACKS; ++pack)
        if (Text* t = prices[pack]->Get()) t->text = std::to_string(cfg.GetBoostPrice(boostType, pack));
    UpdateDescriptionText();
    size_t i = static_cast<size_t>(BoostIndex(boostType));
    // A boost beyond the end of the icon list takes its picture from the config.
    if (Image* icon = boostIcon.Get()) icon->sprite = i < icons.size() ? icons[i] : cfg.GetIconBoost(boostType);
    ShowNumbers();
}

void BoostShopDialog::UpdateDescriptionText() {
    size_t i = static_cast<size_t>(BoostIndex(boostType));
    if (Text* t = textDescription.Get()) {
        std::string key = i < descriptions.size() ? descriptions[i] : std::string();
        t->text = LanguageController::GetString(key).value_or(
            LanguageController::GetBoostDescription(static_cast<int>(boostType)));
    }
    if (Text* t = textName.Get()) t->text = LanguageController::GetBoostName(static_cast<int>(boostType));
}

// Ignores the amount passed in and reads the balance afresh. Counting goes on from the number now
// shown, so a change in mid-count does not make it jump.
void BoostShopDialog::UpdateCoins(int) { coins_.CountTo(GameData::GetCoins()); }

void BoostShopDialog::Buy(int pack) {
    Handle<Button>* pressed[PACKS] = {&buttonBuy1, &buttonBuy3, &buttonBuy9};
    // The flash goes to the height of the pressed button.
    if (GameObject* flash = shopEffect.Get())
        if (Button* b = pressed[pack]->Get()) {
            auto* from = b->gameObject().GetComponent<RectTransform>();
            auto* to = flash->GetComponent<RectTransform>();
            if (from && to) to->anchoredPosition.y = from->anchoredPosition.y;
        }
    DoBuy(pack, PACK_COUNTS[pack]);
}

void BoostShopDialog::DoBuy(int pack, int count) {
    // Only short coins make this fail. The shop stays open beneath the coin shop, so the player
    // can try again.
    if (!MakeTransaction(boostType, pack, count)) {
        OnOpenCoinShop();
        return;
    }
    coins_.CountTo(GameData::GetCoins());
    stock_.CountTo(GameData::GetBoosts(boostType));
    if (GameObject* flash = shopEffect.Get()) {
        // Full strength again on each purchase, so buying during a fade restarts the flash.
        if (auto* img = flash->GetComponent<Image>()) img->color.a = 0.9f;
        flash->SetActive(true);
    }
    OnBought.Invoke(boostType);
}

bool BoostShopDialog::MakeTransaction(BoostType type, int packIndex, int boostCount) {
    int price = GConfig::Get().GetBoostPrice(type, packIndex);
    // Checked before anything changes. Coins equal to the price are enough: 50 coins at a price of
    // 50 leave 0 and pass.
    if (GameData::GetCoins() - price < 0) return false;
    GameData::AddBoost(type, boostCount);
    ResourceManager::instance().ConsumeCoins(price);
    if (AudioManagerMenu* menu = AudioManagerMenu::instance())
        menu->SndCash();
    else if (AudioManagerLevels* level = AudioManagerLevels::instance())
        level->SndCash();
    // Saves after both the boosts and the coins have changed, so this save holds the two together.
    GameData::Flush();
    TolvaneLogger::Log("BoostShop - bought " + std::to_string(boostCount) + " " + std::string(BoostTypeName(type)) +
                       " for " + std::to_string(price));
    return true;
}

void BoostShopDialog::ShowNumbers() {
    if (Text* t = textCoins.Get()) t->text = std::to_string(coins_.shown);
    // A locked boost has a stock of -1, which is shown as x0.
    if (Text* t = textBoostCount.Get()) t->text = "x" + std::to_string(std::max(0, stock_.shown));
}

void BoostShopDialog::Update() {
    // Scaled time stands still while the match is held, and the counters and the flash would
    // freeze with it.
    float dt = time().unscaledDeltaTime();
    coins_.Step(dt);
    stock_.Step(dt);
    ShowNumbers();
    // The purchase flash fades out by itself.
    if (GameObject* flash = shopEffect.Get(); flash && flash->activeSelf())
        if (auto* img = flash->GetComponent<Image>()) {
            // From 0.9 at 1.6 a second the flash is gone in about 0.56 seconds; it is then
            // deactivated, which also ends this work until the next purchase.
            img->color.a -= dt * 1.6f;
            if (img->color.a <= 0.0f) flash->SetActive(false);
        }
}

void BoostShopDialog::RemapReferences(const ReferenceMap& map) {
    map.Remap(textCoins);
    map.Remap(textBoostCount);
    map.Remap(textPrice1);
    map.Remap(textPrice3);
    map.Remap(textPrice9);
    map.Remap(textDescription);
    map.Remap(textName);
    map.Remap(buttonBuy1);
    map.Remap(buttonBuy3);
    map.Remap(buttonBuy9);
    map.Remap(buttonClose);
    map.Remap(boostIcon);
    map.Remap(shopEffect);
    map.Remap(coinShop);
    // The base dialog has references of its own to remap, so this call must stay.
    DialogHandler::RemapReferences(map);
}

}  // namespace velmora
