/*
 * Carries out owning, wearing, buying and describing for the wardrobe's items. The item components
 * hold ids, plus texts and prices for hats and timed items, while ownership and the worn outfit
 * live in GameDataCustomize, so a query reads that shared state afresh. A change is written there
 * and then flushed. Purchase of a shirt or hat chains SetOwned and SetEquipped; a timed item only
 * gains time. The name functions turn ids into internal names, from which most localization keys
 * for the titles are built.
 */
#include "game/ui/CustomizeItems.h"

#include <array>
#include <cstdio>

#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"
#include "game/progression/GConfig.h"

namespace velmora {

namespace {
// A name's index is its shirt id, so entries must not be reordered or removed. The groups are not
// contiguous: legends fill 18 to 28 and also 41, so code has to tell them by prefix, not by range.
// The array must be filled to SHIRT_COUNT: a shorter list compiles but leaves null pointers at its
// end.
constexpr std::array<const char*, GameDataCustomize::SHIRT_COUNT> SHIRT_NAMES = {
    "SquareMagenta", "SquareOrange",  "StripesYellow",  "StripesRed",     "LineGreen",    "BasicBrazil",
    "BasicSpain",    "BasicItaly",    "BasicGermany",   "BasicEngland",   "BasicArgentina", "BasicHolland",
    "BasicFrance",   "BasicMexico",   "BasicUruguay",   "BasicRussia",    "BasicUSA",     "BasicPortugal",
    "LegendVornak",  "LegendOstrel",  "LegendMirabo",   "LegendTalvisk",  "LegendEndrovi", "LegendJastro",
    "LegendQuorvan", "LegendAstelmo", "LegendKelvaro",  "LegendHudrin",   "LegendDovrak", "TeamBarcelona",
    "TeamBayern",    "TeamJuventus",  "SpecialTolvane", "SpecialDuck",    "BasicEusk",    "SpecialFantastic",
    "SpecialGamer",  "SpecialHL",     "SpecialSuit",    "SpecialVamp",    "BasicPoland",  "LegendGranvel"};
// Indexed by the integer value of HatId, in the same way as the shirts.
constexpr std::array<const char*, GameDataCustomize::HAT_COUNT> HAT_NAMES = {
    "NoHat",   "MagicianHat", "FunnelHat", "VikingHat",     "ArmyHelmet",
    "EnergyHat", "GayHat",    "WoollyHat", "FormulaHelmet", "StormTrooperHelmet"};

// A key with no translation comes back unchanged, so a gap in the texts shows as the key itself.
std::string Localized(const std::string& key) { return LanguageController::GetString(key).value_or(key); }
}  // namespace

// An id outside the table still gets a name: 50 gives "Shirt50", and a negative id never reaches
// the array.
std::string ShirtName(int shirt) {
    return shirt >= 0 && shirt < GameDataCustomize::SHIRT_COUNT ? SHIRT_NAMES[static_cast<size_t>(shirt)]
                                                                  : "Shirt" + std::to_string(shirt);
}
std::string HatName(HatId hat) {
    const int h = static_cast<int>(hat);
    return h >= 0 && h < GameDataCustomize::HAT_COUNT ? HAT_NAMES[static_cast<size_t>(h)] : "Hat" + std::to_string(h);
}
std::string SpecialItemName(SpecialItemId item) {
    switch (item) {
        case SpecialItemId::WindPropellor: return "WindPropellor";
        case SpecialItemId::CoinCaptainBanner: return "CoinCaptainBanner";
        case SpecialItemId::ComboBelt: return "ComboBelt";
        default: return "SpecialItem" + std::to_string(static_cast<int>(item));
    }
}

// Takes the name apart by its prefix: "LegendVornak" becomes "Vornak" inside the "Shirt.Legend"
// text, while "BasicSpain" is looked up whole as "Shirt.BasicSpain". Renaming a table entry
// therefore changes its key too.
std::string ShirtTitle(int shirt) {
    const std::string name = ShirtName(shirt);
    // A legend's shirt carries his name, the same in every language.
    constexpr std::string_view LEGEND = "Legend";
    if (name.rfind(LEGEND, 0) == 0) return LanguageController::FormatStringText("Shirt.Legend", name.substr(LEGEND.size()));
    return Localized("Shirt." + name);
}

std::string HatTitle(HatId hat) { return Localized("Hat." + HatName(hat)); }

// These keys differ from SpecialItemName, so a new item needs a case in both switches. Without one
// the player sees the internal name.
std::string SpecialItemTitle(SpecialItemId item) {
    switch (item) {
        case SpecialItemId::WindPropellor: return Localized("Special.Propellor");
        case SpecialItemId::CoinCaptainBanner: return Localized("Special.Banner");
        case SpecialItemId::ComboBelt: return Localized("Special.Belt");
        default: return SpecialItemName(item);
    }
}

// Hours are not wrapped into days: 3725 gives "1:02:05" and 90000 gives "25:00:00".
std::string TimeLeftText(int64_t seconds) {
    if (seconds <= 0) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return buf;
}

// ---------------------------------------------------------------- shirts

bool ShirtItem::IsOwned() const { return GameDataCustomize::GetShirtState(shirtId) == ShirtStatus::Owned; }
bool ShirtItem::IsEquipped() const { return GameDataCustomize::GetEquippedShirt() == shirtId; }

// Does not check ownership; the caller must.
void ShirtItem::SetEquipped() {
    TolvaneLogger::Log("Equip shirt " + ShirtName(shirtId));
    GameDataCustomize::SetEquippedShirt(shirtId);
    GameDataCustomize::Flush();
}

void ShirtItem::SetOwned() {
    GameDataCustomize::SetShirtState(shirtId, ShirtStatus::Owned);
    GameDataCustomize::Flush();
}

// The price is only logged here. Ownership is stored and flushed before the shirt is put on, so a
// worn shirt is already an owned one.
void ShirtItem::Purchase(int price) {
    SetOwned();
    SetEquipped();
    TolvaneLogger::Log("Customize : coin sink shirt " + ShirtName(shirtId) + " " + std::to_string(price));
}

// A shirt without a config gets the standard description, as does one whose type is not
// ExtraCoins.
std::string ShirtItem::GetDescription() const {
    const ShirtConfig* cfg = GConfig::Get().GetShirtConfig(shirtId);
    if (cfg && cfg->type == ShirtType::ExtraCoins)
        return LanguageController::FormatStringInt("ShopShirt.DescExtraCoins", cfg->extraCoins);
    return Localized("ShopShirt.DescStandard");
}

int ShirtItem::GetPrice() const {
    const ShirtConfig* cfg = GConfig::Get().GetShirtConfig(shirtId);
    return cfg ? cfg->price : 0;
}

// ---------------------------------------------------------------- hats

bool HatItem::IsOwned() const {
    // Wearing no hat counts as owned without a lookup, so it can be chosen from the start.
    return hatId == HatId::NoHat || GameDataCustomize::GetHatState(static_cast<int>(hatId)) == ShirtStatus::Owned;
}
bool HatItem::IsEquipped() const { return GameDataCustomize::GetEquippedHat() == hatId; }

void HatItem::SetEquipped() {
    TolvaneLogger::Log("Equip hat " + HatName(hatId));
    GameDataCustomize::SetEquippedHat(hatId);
    GameDataCustomize::Flush();
}

// Clears the one hat slot without looking at hatId, so whichever hat is worn comes off.
void HatItem::SetUnequipped() {
    GameDataCustomize::SetEquippedHat(HatId::NoHat);
    GameDataCustomize::Flush();
}

void HatItem::SetOwned() {
    GameDataCustomize::SetHatState(static_cast<int>(hatId), ShirtStatus::Owned);
    GameDataCustomize::Flush();
}

void HatItem::Purchase(int paid) {
    SetOwned();
    SetEquipped();
    TolvaneLogger::Log("Customize : coin sink hat " + HatName(hatId) + " " + std::to_string(paid));
}

std::string HatItem::GetDescription() const { return Localized(descText); }

// ---------------------------------------------------------------- timed items

void SpecialItem::Purchase(int paid) {
    // Time is all that is stored: a timed item reports neither owned nor equipped. The default
    // duration adds 86400 seconds.
    GameDataCustomize::AddSpecialItemTimeLeft(itemId, durationSeconds);
    GameDataCustomize::Flush();
    TolvaneLogger::Log("Customize : coin sink special item " + SpecialItemName(itemId) + " " + std::to_string(paid));
}

std::string SpecialItem::GetDescription() const { return Localized(descText); }

}  // namespace velmora
