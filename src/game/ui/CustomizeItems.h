// The things the customization dialog sells, one component beside each item button:
// a shirt, a hat or a timed special item. They own the rules of owning, wearing and
// buying; the button (ShirtSelectButtonScript) only shows them and takes the coins.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "game/progression/GameDataCustomize.h"

namespace velmora {

class ICustomizeItem : public Component {
public:
    virtual bool IsOwned() const = 0;
    virtual bool IsEquipped() const = 0;
    virtual void SetEquipped() = 0;
    virtual void SetUnequipped() = 0;
    virtual void SetOwned() = 0;
    // Grants what `price` bought. The coins are the caller's business.
    virtual void Purchase(int price) = 0;
    virtual bool IsUnequipSupported() const = 0;
    virtual bool IsTimedItem() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual int GetPrice() const = 0;
};

class ShirtItem : public Behaviour<ShirtItem, ICustomizeItem> {
public:
    int shirtId = 0;

    bool IsOwned() const override;
    bool IsEquipped() const override;
    void SetEquipped() override;
    void SetUnequipped() override {}
    void SetOwned() override;
    void Purchase(int price) override;
    bool IsUnequipSupported() const override { return false; }
    bool IsTimedItem() const override { return false; }
    std::string GetDescription() const override;
    int GetPrice() const override;
};

class HatItem : public Behaviour<HatItem, ICustomizeItem> {
public:
    HatId hatId = HatId::NoHat;
    std::string descText;
    int price = 0;

    bool IsOwned() const override;
    bool IsEquipped() const override;
    void SetEquipped() override;
    void SetUnequipped() override;
    void SetOwned() override;
    void Purchase(int price) override;
    // No hat is the hat taken off: there is nothing to take off it.
    bool IsUnequipSupported() const override { return hatId != HatId::NoHat; }
    bool IsTimedItem() const override { return false; }
    std::string GetDescription() const override;
    int GetPrice() const override { return price; }
};

class SpecialItem : public Behaviour<SpecialItem, ICustomizeItem> {
public:
    SpecialItemId itemId = SpecialItemId::WindPropellor;
    int64_t durationSeconds = 24 * 3600;
    std::string descText;
    int price = 0;

    bool IsOwned() const override { return false; }
    bool IsEquipped() const override { return false; }
    void SetEquipped() override {}
    void SetUnequipped() override {}
    void SetOwned() override {}
    void Purchase(int price) override;
    bool IsUnequipSupported() const override { return false; }
    bool IsTimedItem() const override { return true; }
    std::string GetDescription() const override;
    int GetPrice() const override { return price; }
};

// Names for logs and the item lists.
std::string ShirtName(int shirt);
std::string HatName(HatId hat);
std::string SpecialItemName(SpecialItemId item);
// What the player reads: the item's name in the current language.
std::string ShirtTitle(int shirt);
std::string HatTitle(HatId hat);
std::string SpecialItemTitle(SpecialItemId item);
// "h:mm:ss", or nothing with nothing left.
std::string TimeLeftText(int64_t seconds);

}  // namespace velmora
