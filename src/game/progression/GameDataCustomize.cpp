/*
 * Stores what the player owns and wears in TolvanePrefs, one entry for each shirt, hat and special
 * item plus one for each equipped slot. Statuses are kept as numbers, while a special item is kept
 * as the moment it expires, so its remaining time is worked out on each read and needs no timer.
 * Setters that raise an event store first, so listeners read the new value.
 */
#include "game/progression/GameDataCustomize.h"

#include <cmath>

#include "game/common/DateTime.h"
#include "game/common/TolvanePrefs.h"
#include "game/progression/PlayerPrefUtils.h"
#include "game/online/GameDataSync.h"

namespace velmora {
namespace {
constexpr const char* KEY_EQUIPPED_SHIRT = "EQSHIRT";
constexpr const char* KEY_EQUIPPED_HAT = "EQHAT";
}  // namespace

std::string GameDataCustomize::GenerateShirtKey(int shirt) { return "SH_" + std::to_string(shirt); }
std::string GameDataCustomize::GenerateHatKey(int hat) { return "HA_" + std::to_string(hat); }
std::string GameDataCustomize::GenerateSpecialItemKey(int item) { return "SP_" + std::to_string(item); }

// An absent key is Locked. The stored number is cast as it stands, so the enum's numbers are part
// of the saved format.
ShirtStatus GameDataCustomize::GetShirtState(int shirt) {
    return static_cast<ShirtStatus>(TolvanePrefs::GetInt(GenerateShirtKey(shirt), 0));
}

void GameDataCustomize::SetShirtState(int shirt, ShirtStatus status) {
    TolvanePrefs::SetInt(GenerateShirtKey(shirt), static_cast<int>(status));
    // Raised on each call with Owned, even when the shirt was owned before. SetHatState() raises
    // nothing.
    if (status == ShirtStatus::Owned) OnShirtItemPurchased.Invoke(shirt);
}

ShirtStatus GameDataCustomize::GetHatState(int hat) {
    return static_cast<ShirtStatus>(TolvanePrefs::GetInt(GenerateHatKey(hat), 0));
}

void GameDataCustomize::SetHatState(int hat, ShirtStatus status) {
    TolvanePrefs::SetInt(GenerateHatKey(hat), static_cast<int>(status));
}

// Shirt 0, the default, is also the one GameData::InitDefaults() makes owned.
int GameDataCustomize::GetEquippedShirt() { return TolvanePrefs::GetInt(KEY_EQUIPPED_SHIRT, 0); }
void GameDataCustomize::SetEquippedShirt(int shirt) { TolvanePrefs::SetInt(KEY_EQUIPPED_SHIRT, shirt); }

HatId GameDataCustomize::GetEquippedHat() {
    return static_cast<HatId>(TolvanePrefs::GetInt(KEY_EQUIPPED_HAT, static_cast<int>(HatId::NoHat)));
}

void GameDataCustomize::SetEquippedHat(HatId hat) {
    TolvanePrefs::SetInt(KEY_EQUIPPED_HAT, static_cast<int>(hat));
    OnHatChanged.Invoke(hat);
}

namespace {
// The stored expiry, never earlier than now: time left can't go negative, and an item
// bought after it ran out counts from the purchase.
DateTime ExpiryFromNow(SpecialItemId item, const DateTime& now) {
    // With no stored expiry the fallback is `now`, which gives zero time left. The conversion to
    // UTC is needed because both callers pass a UTC `now`.
    DateTime expiry = PlayerPrefUtils::GetDateTime(
        GameDataCustomize::GenerateSpecialItemKey(static_cast<int>(item)), now).ToUniversalTime();
    return expiry.SecondsSince(now) < 0.0 ? now : expiry;
}
}  // namespace

int64_t GameDataCustomize::GetSpecialItemTimeLeft(SpecialItemId item) {
    const DateTime now = DateTime::UtcNow();
    // Rounding down turns 59.9 seconds into 59, and an item in its last second already reads 0.
    return static_cast<int64_t>(std::floor(ExpiryFromNow(item, now).SecondsSince(now)));
}

void GameDataCustomize::AddSpecialItemTimeLeft(SpecialItemId item, int64_t seconds) {
    // One reading of the clock serves the whole sum. With 100 seconds left, adding 3600 gives an
    // expiry 3700 seconds ahead; after it has run out, 3600.
    const DateTime now = DateTime::UtcNow();
    PlayerPrefUtils::SetDateTime(GenerateSpecialItemKey(static_cast<int>(item)),
                                 ExpiryFromNow(item, now).AddSeconds(static_cast<double>(seconds)));
    OnSpecialItemPurchased.Invoke(item);
}

void GameDataCustomize::InitKeys() {
    GameDataSync& sync = GameDataSync::instance();
    for (int shirt = 0; shirt < SHIRT_COUNT; ++shirt) sync.AddKeyInt(GenerateShirtKey(shirt));
    sync.AddKeyInt(KEY_EQUIPPED_SHIRT);
    // Starts at 1 because 0 is NoHat, which has no status to keep.
    for (int hat = 1; hat < HAT_COUNT; ++hat) sync.AddKeyInt(GenerateHatKey(hat));
    sync.AddKeyInt(KEY_EQUIPPED_HAT);
    for (int item = 1; item < SPECIAL_ITEM_COUNT; ++item) sync.AddKeyDateTime(GenerateSpecialItemKey(item));
}

bool GameDataCustomize::Flush() { return TolvanePrefs::Save(); }

}  // namespace velmora
