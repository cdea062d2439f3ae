/*
 * Runs a rewarded video from the request to its payment. PlayVideoAd asks the ads service to show
 * one, the service's callback brings the result to HandleShowResult, and a finished video goes on
 * to RewardVideoCompletion, which calls the registered payer for coins or energy and raises the
 * signal with the amount. The service and the payer are plain file-level pointers, not owned here.
 */
#include "game/services/VideoAds.h"

#include "game/common/TolvaneLogger.h"
#include "game/online/SyncService.h"
#include "game/services/DesktopAdsService.h"
#include "game/services/IAnalytics.h"

namespace velmora {
namespace {
IAdsService* g_service = nullptr;
VideoAds::Payer g_payer = nullptr;
}  // namespace

bool VideoAds::RegisterPayer(Payer payer) {
    g_payer = payer;
    return true;
}

const char* AdRewardName(AdReward reward) {
    switch (reward) {
        case AdReward::Coins: return "Coins";
        case AdReward::EnergyFill: return "EnergyFill";
        case AdReward::ExtraBalls: return "ExtraBalls";
        case AdReward::DoubleCoins: return "DoubleCoins";
    }
    return "Unknown";
}

void VideoAds::SetAdsService(IAdsService* service) { g_service = service; }

IAdsService* VideoAds::adsService() {
    // The run's own videos, for a program that installs no other service.
    static DesktopAdsService desktop;
    return g_service ? g_service : &desktop;
}

void VideoAds::OnSingletonCreate() {
#ifdef NDEBUG
    constexpr bool testMode = false;
#else
    constexpr bool testMode = true;
#endif
    adsService()->Initialize(adsGameId, testMode);
}

void VideoAds::Update() {
    // A duplicate waiting for its deferred destroy must not run the video clock twice.
    if (instance() == this) adsService()->Update(time().unscaledDeltaTime());
}

bool VideoAds::IsVideosAvailable(AdReward) const { return adsService()->IsReady(PLACEMENT); }

int VideoAds::GetVideoAdReward(AdReward rewardType) const {
    // Kinds other than energy get the coin number, so asking for ExtraBalls gives 80 by default
    // although no payer runs for it.
    return rewardType == AdReward::EnergyFill ? energyPerVideo : coinsPerVideo;
}

void VideoAds::PlayVideoAd(AdReward reward) {
    TolvaneLogger::Log("Play video ad");
    if (!IsVideosAvailable(reward)) return;
    // The video may outlast this component, so the callback keeps a handle and looks it up on
    // return instead of holding a raw this.
    Handle<VideoAds> self(this);
    adsService()->Show(PLACEMENT, [self, reward](ShowResult result) {
        if (VideoAds* ads = self.Get()) {
            ads->HandleShowResult(reward, result);
        } else {
            TolvaneLogger::Warning(std::string("Ads - a ") + AdRewardName(reward) +
                                   " video ended after the video component was gone; nothing paid");
        }
    });
}

void VideoAds::HandleShowResult(AdReward reward, ShowResult result) {
    TolvaneLogger::Log(std::string("Video ad result ") + ShowResultName(result));
    if (result == ShowResult::Finished) RewardVideoCompletion(reward);
    if (IAnalytics* analytics = IAnalytics::Current()) analytics->LogVideoResult(AdRewardName(reward));
}

void VideoAds::RewardVideoCompletion(AdReward reward) {
    int amount = 0;
    if (reward == AdReward::EnergyFill || reward == AdReward::Coins) {
        if (g_payer) {
            amount = g_payer(reward, *this);
        } else {
            TolvaneLogger::Error(std::string("Ads - a ") + AdRewardName(reward) + " video was watched with no purse to pay");
        }
    }
    // A sync is asked for only when something was paid here; ExtraBalls and DoubleCoins leave the
    // amount at 0 and skip it.
    if (amount > 0) {
        if (SyncService* sync = SyncService::instance()) sync->RequestSync(true);
    }
    // Raised even when the amount is 0, since the dialogs for the other kinds pay on hearing it.
    onVideoAdCompleted_.Raise(reward, amount);
}

}  // namespace velmora
