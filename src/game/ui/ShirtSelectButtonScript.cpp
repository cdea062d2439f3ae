/*
 * Runs a shop card from its item's state to what the card shows and back. Awake finds the item
 * component on the same object, Refresh turns its owned, equipped and timed answers into texts,
 * colours and marks, and OnClick changes that state through a purchase, Equip or Unequip. Each
 * change is written to the item first and then announced through ItemSelectionMediator with the
 * card as argument, so a listener can read the new state from it. Update keeps two real-time
 * clocks, one for the flash and one for the timed item's remaining time.
 */
#include "game/ui/ShirtSelectButtonScript.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"
#include "game/localization/LanguageController.h"
#include "game/online/SyncService.h"
#include "game/progression/GameData.h"
#include "game/progression/ResourceManager.h"
#include "game/ui/CustomizeItems.h"

namespace velmora {

namespace {
constexpr float EFFECT_SECONDS = 0.4f;
constexpr float COIN_GAP = 10.0f;  // between a price and its coin

// Takes the sound as a member pointer so the check for a present audio manager sits in one place;
// without a manager the card stays silent.
void Sound(void (AudioManagerMenu::*play)()) {
    if (AudioManagerMenu* a = AudioManagerMenu::instance()) (a->*play)();
}
// A purchase passes true, while putting on or taking off passes false.
void RequestSync(bool immediate) {
    if (SyncService* s = SyncService::instance()) s->RequestSync(immediate);
}
// A key with no translation is shown as the key itself, so the label is not left blank.
std::string Tr(const char* key) { return LanguageController::GetString(key).value_or(key); }
}  // namespace

// Everything but selection depends on this lookup: with no item component, Refresh and OnClick
// return at once. Equip and Unequip use `item_` unchecked and rely on OnClick having tested it.
void ShirtSelectButtonScript::Awake() { item_ = gameObject().GetComponent<ICustomizeItem>(); }

void ShirtSelectButtonScript::Start() {
    Refresh();
    // An item already worn when the card starts is announced like a freshly equipped one, after
    // the card has been drawn.
    if (item_ && item_->IsEquipped()) ItemSelectionMediator::onItemEquipped_.Raise(this);
    Listen(LanguageController::OnChangeLanguage, [this] { Refresh(); });
}

void ShirtSelectButtonScript::Update() {
    const float dt = Engine::Current() ? Engine::Current()->time().unscaledDeltaTime() : 0.0f;
    // The flash is over once the countdown reaches zero or less; the value then fails this test,
    // so the object is switched off once per flash.
    if (effectLeft_ > 0.0f) {
        effectLeft_ -= dt;
        if (effectLeft_ <= 0.0f)
            if (GameObject* e = shopEffect.Get()) e->SetActive(false);
    }
    // A timed item's clock runs down on its card.
    if (item_ && item_->IsTimedItem()) {
        clock_ += dt;
        // The clock decides just when to redraw. The time shown is read anew in Refresh, so
        // dropping the fraction above one second here adds no error to it.
        if (clock_ >= 1.0f) {
            clock_ = 0.0f;
            Refresh();
        }
    }
}

void ShirtSelectButtonScript::Refresh() {
    if (!item_) return;
    const bool owned = item_->IsOwned(), equipped = item_->IsEquipped();
    if (GameObject* c = coinIcon.Get()) c->SetActive(!owned);
    // A timed item keeps its price on the card even while it runs, since it is not switched to a
    // state word. Its mark follows the time left instead of IsEquipped, and an item that is not a
    // SpecialItem counts as having 0 left.
    if (item_->IsTimedItem()) {
        auto* special = dynamic_cast<SpecialItem*>(item_);
        const int64_t left = special ? GameDataCustomize::GetSpecialItemTimeLeft(special->itemId) : 0;
        if (Text* t = textPrice.Get()) t->text = std::to_string(item_->GetPrice());
        if (Text* t = textNumber.Get()) t->text = TimeLeftText(left);
        if (GameObject* m = equippedMark.Get()) m->SetActive(left > 0);
        if (Image* b = background.Get()) b->color = colorNotOwned;
    } else {
        if (Image* b = background.Get()) b->color = owned ? colorOwned : colorNotOwned;
        if (Text* t = textPrice.Get()) {
            if (equipped)
                t->text = Tr(item_->IsUnequipSupported() ? "ShopShirt.UnEquip" : "ShopShirt.Equipped");
            else
                t->text = owned ? Tr("ShopShirt.Equip") : std::to_string(item_->GetPrice());
        }
        if (GameObject* m = equippedMark.Get()) m->SetActive(equipped);
        if (Text* t = textNumber.Get())
            t->text = shirtNumber < 0 ? "" : LanguageController::FormatStringInt("ShopShirt.Number", shirtNumber);
    }
    if (Text* t = textInfo.Get()) t->text = item_->GetDescription();
    // Must come after the coin has been switched on or off above, because the row's free width
    // depends on whether the coin is active.
    FitPriceRow();
}

// A price sits beside its coin; a state word ("Wear", "Take off") takes the coin's room too.
void ShirtSelectButtonScript::FitPriceRow() {
    Text* t = textPrice.Get();
    auto* label = t ? t->GetComponent<RectTransform>() : nullptr;
    Transform* rowNode = t ? t->transform().parent() : nullptr;
    auto* row = label && rowNode ? rowNode->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!row) return;
    GameObject* coin = coinIcon.Get();
    auto* coinBox = coin ? coin->GetComponent<RectTransform>() : nullptr;
    // With a row 200 wide and a coin 40 wide, a visible coin takes 40 + 10 and leaves the label
    // 150; a hidden coin leaves it all 200.
    const float coinRoom = coin && coin->activeSelf() && coinBox ? coinBox->sizeDelta.x + COIN_GAP : 0.0f;
    label->sizeDelta.x = row->rect().width - coinRoom;
}

// Raises onItemChanged_ just on the step from unselected to selected. Selecting again or
// deselecting updates the mark and nothing else.
void ShirtSelectButtonScript::SetSelected(bool selected, bool byPlayer) {
    const bool was = selected_;
    selected_ = selected;
    if (GameObject* m = selectionMark.Get()) m->SetActive(selected);
    if (!selected || was) return;
    // Listeners get the card alone, so `useraction` tells them during the Raise whether a press
    // caused it; it goes back to true afterwards.
    useraction = byPlayer;
    if (byPlayer) Sound(&AudioManagerMenu::SndButton);
    ItemSelectionMediator::onItemChanged_.Raise(this);
    useraction = true;
}

void ShirtSelectButtonScript::OnClick() {
    if (!item_) return;
    // Selecting comes before the price check, so an item the player cannot afford is still
    // previewed.
    SetSelected(true, true);
    // Setting the full time again means a press during a flash extends it instead of being cut off
    // by the earlier countdown.
    auto flash = [this] {
        if (GameObject* e = shopEffect.Get()) {
            e->SetActive(true);
            effectLeft_ = EFFECT_SECONDS;
        }
    };
    if (!item_->IsOwned()) {
        TolvaneLogger::Log("Purchase shirt");
        // Read once, so the amount checked, the amount taken and the amount passed to Purchase are
        // the same. Having exactly the price is enough: 500 coins buy an item costing 500.
        const int price = item_->GetPrice();
        if (GameData::GetCoins() < price) {
            TolvaneLogger::Log("Not enough coins");
            ItemSelectionMediator::onNotEnoughCoins_.Raise(this);
            return;
        }
        flash();
        {
            // The coins go and the item comes in one save: a kill between them loses neither.
            TolvanePrefs::SaveGroup oneSave;
            ResourceManager::instance().ConsumeCoins(price);
            item_->Purchase(price);
            oneSave.Commit();
        }
        Refresh();
        // Equip refreshes the card again with the worn state; a timed item skips it and keeps the
        // Refresh above as its last one.
        if (!item_->IsTimedItem()) Equip();
        Sound(&AudioManagerMenu::SndCash);
        RequestSync(true);
        return;
    }
    if (!item_->IsEquipped()) {
        flash();
        Equip();
        // A worn item that cannot be taken off falls through both branches, so pressing it does no
        // more than select it.
        RequestSync(false);
    } else if (item_->IsUnequipSupported()) {
        Unequip();
        RequestSync(false);
    }
}

// The item is marked as worn before the signal goes out. When OnClick has already selected the
// card, SetSelected does not announce the preview a second time.
void ShirtSelectButtonScript::Equip() {
    Sound(&AudioManagerMenu::SndEquip);
    item_->SetEquipped();
    SetSelected(true);
    ItemSelectionMediator::onItemEquipped_.Raise(this);
    Refresh();
}

void ShirtSelectButtonScript::Unequip() {
    Sound(&AudioManagerMenu::SndEquip);
    item_->SetUnequipped();
    // Clearing the selection makes the next press count as a new one, so it raises onItemChanged_
    // again.
    SetSelected(false);
    ItemSelectionMediator::onItemUnequipped_.Raise(this);
    Refresh();
}

// `item_` is absent here because Awake looks it up on the card's own object.
void ShirtSelectButtonScript::RemapReferences(const ReferenceMap& map) {
    map.Remap(background);
    map.Remap(textPrice);
    map.Remap(textNumber);
    map.Remap(textInfo);
    map.Remap(equippedMark);
    map.Remap(coinIcon);
    map.Remap(selectionMark);
    map.Remap(shopEffect);
}

}  // namespace velmora
