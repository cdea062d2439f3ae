// ShirtSelectButtonScript: one card of the customization dialog — a shirt, a hat or a
// timed item with its picture, price or state, and its number. A press buys the item
// (coins and item in one save), wears an owned one, or takes off a worn hat; pressing
// also previews it. ItemSelectionMediator tells the pages and the preview what happened.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace velmora {

class Button;
class GameObject;
class ICustomizeItem;
class Image;
class Text;
class ShirtSelectButtonScript;

class ItemSelectionMediator {
public:
    static Sink<ShirtSelectButtonScript*> OnItemEquipped() { return onItemEquipped_; }
    static Sink<ShirtSelectButtonScript*> OnItemUnequipped() { return onItemUnequipped_; }
    static Sink<ShirtSelectButtonScript*> OnItemChanged() { return onItemChanged_; }  // selected for preview
    static Sink<ShirtSelectButtonScript*> OnNotEnoughCoins() { return onNotEnoughCoins_; }

private:
    friend class ShirtSelectButtonScript;
    static inline Signal<ShirtSelectButtonScript*> onItemEquipped_;
    static inline Signal<ShirtSelectButtonScript*> onItemUnequipped_;
    static inline Signal<ShirtSelectButtonScript*> onItemChanged_;
    static inline Signal<ShirtSelectButtonScript*> onNotEnoughCoins_;
};

class ShirtSelectButtonScript : public Behaviour<ShirtSelectButtonScript> {
public:
    std::string countryCode;  // national shirts: the country the list puts first for its players
    int shirtNumber = -1;     // shown as the shirt's number; below 0 shows "-"
    Handle<Image> background;
    Handle<Text> textPrice;   // price, or the item's state
    Handle<Text> textNumber;
    Handle<Text> textInfo;
    Handle<GameObject> equippedMark;
    Handle<GameObject> coinIcon;
    Handle<GameObject> selectionMark;
    Handle<GameObject> shopEffect;  // a flash at the card after a purchase
    Color colorOwned = Color::FromBytes(46, 130, 230);
    Color colorNotOwned = Color::FromBytes(52, 178, 88);
    bool useraction = true;

    ICustomizeItem* item() const { return item_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

    void OnClick();
    void Refresh();
    // Selection for preview; `byPlayer` plays the button sound.
    void SetSelected(bool selected, bool byPlayer = false);
    bool selected() const { return selected_; }

private:
    void FitPriceRow();
    void Equip();
    void Unequip();

    ICustomizeItem* item_ = nullptr;
    bool selected_ = false;
    float effectLeft_ = 0.0f;
    float clock_ = 0.0f;
};

}  // namespace velmora
