// IntertitialAds: the interstitial placements. The game ships without interstitials:
// HasAds() is false and ShowInterstitial never shows anything nor calls back, so callers
// check HasAds() before they wait on it.
#pragma once

#include <functional>

#include "game/common/Singleton.h"

namespace velmora {

enum class AdLocation { LevelToMenu = 0, StartLevel = 1 };

class IntertitialAds : public Singleton<IntertitialAds> {
public:
    // Set by the continue dialog after a watched video, so the player who just sat through
    // one isn't shown another on the way back to the menu.
    bool skipLevelToMenuInterstitial = false;

    bool HasAds() const { return false; }
    void ShowInterstitial(AdLocation location, std::function<void()> callback);
    void ShowInterstitialSlotSkipped(AdLocation location);
    void ShowMoreGames();

    int skippedSlots() const { return skippedSlots_; }

private:
    int skippedSlots_ = 0;
};

}  // namespace velmora
