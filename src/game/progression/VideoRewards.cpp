// Coin and energy videos pay into the wallet and the energy pool. VideoAds sits below the
// player's data and cannot reach them, so the payment is registered with it here; every
// program links the whole game, so the videos always find it.
#include "game/common/TolvaneLogger.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/ResourceManager.h"
#include "game/services/VideoAds.h"

namespace velmora {
namespace {

int PayVideo(AdReward reward, const VideoAds& ads) {
    switch (reward) {
        case AdReward::EnergyFill:
            if (EnergyManager* energy = EnergyManager::instance()) {
                energy->AddEnergy(static_cast<float>(ads.energyPerVideo), VideoAds::ENERGY_CALLBACK_DELAY);
                return ads.energyPerVideo;
            }
            TolvaneLogger::Error("Ads - an energy video was watched with no energy pool in the scene");
            return 0;
        case AdReward::Coins:
            ResourceManager::instance().AddCoins(ads.coinsPerVideo, false);
            return ads.coinsPerVideo;
        case AdReward::ExtraBalls:
        case AdReward::DoubleCoins:
            break;
    }
    return 0;
}

[[maybe_unused]] const bool registered = VideoAds::RegisterPayer(&PayVideo);

}  // namespace
}  // namespace velmora
