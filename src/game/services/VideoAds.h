// VideoAds: the one persistent component through which the game shows rewarded videos.
// Coin and energy videos are paid here, through the payer the wallet registers (it sits
// above the services); for the other kinds the listening dialog pays.
// Every listener hears OnVideoAdCompleted(kind, amount paid here) after a video watched
// to the end; skipped and failed videos pay nothing and raise nothing.
#pragma once

#include <string>

#include "engine/Signal.h"
#include "game/common/Singleton.h"
#include "game/services/IAdsService.h"

namespace velmora {

// What a video is watched for.
enum class AdReward { Coins = 0, EnergyFill = 1, ExtraBalls = 2, DoubleCoins = 3 };
const char* AdRewardName(AdReward reward);

class VideoAds : public Singleton<VideoAds> {
public:
    static constexpr const char* PLACEMENT = "rewardedVideo";
    // Energy videos pay out with the fill animation under way.
    static constexpr float ENERGY_CALLBACK_DELAY = 0.7f;

    VideoAds() { isPersistant = true; }

    int coinsPerVideo = 80;
    int energyPerVideo = 20;
    std::string adsGameId = "velmora";  // the game's identifier with the ads service

    // (kind, amount paid by VideoAds itself: coins or energy, 0 for the other kinds)
    static Sink<AdReward, int> OnVideoAdCompleted() { return onVideoAdCompleted_; }

    // Pays a coin or energy video of `ads` into the player's purse; returns what it paid.
    using Payer = int (*)(AdReward reward, const VideoAds& ads);
    static bool RegisterPayer(Payer payer);

    // A program (or a test) may install another service before the component is created
    // and keeps it alive; with none installed, the desktop videos play. Null restores them.
    static void SetAdsService(IAdsService* service);
    static IAdsService* adsService();

    bool IsVideosAvailable(AdReward rewardType) const;
    // Shop items show it as "+" and the number.
    int GetVideoAdReward(AdReward rewardType) const;
    // Does nothing when no video is ready: callers ask IsVideosAvailable again to show their offer.
    void PlayVideoAd(AdReward reward);
    // Pays a video watched to the end.
    void RewardVideoCompletion(AdReward reward);

    void Update() override;

protected:
    void OnSingletonCreate() override;

private:
    static inline Signal<AdReward, int> onVideoAdCompleted_;

    void HandleShowResult(AdReward reward, ShowResult result);
};

}  // namespace velmora
