/*
 * Keeps the interstitial entry points callable while showing nothing: a show request drops its
 * callback uncalled, and a skipped slot is only counted.
 */
#include "game/services/IntertitialAds.h"

#include "game/common/TolvaneLogger.h"

namespace velmora {

void IntertitialAds::ShowInterstitial(AdLocation, std::function<void()>) {}

void IntertitialAds::ShowInterstitialSlotSkipped(AdLocation) { ++skippedSlots_; }

void IntertitialAds::ShowMoreGames() { TolvaneLogger::Log("Show more games"); }

}  // namespace velmora
