/*
 * Shows the coin balance and a rewarded-video offer. The balance is listened to from Start on,
 * video results only between OnOpened and OnClosing. A finished video reaches HandleVideo, which
 * plays the cash sound for a coins reward and then has DoRecheckVideo refresh the offer.
 */
#include "game/ui/CoinShopDialog.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/progression/ResourceManager.h"

namespace velmora {

void CoinShopDialog::Start() {
    Listen(ResourceManager::OnCoinsChanged, [this](int) { RefreshCoins(); });
}

void CoinShopDialog::OpenOutOfCoins() {
    // The flag is up only during this Open call, so a later plain open hides the notice again.
    openingOutOfCoins_ = true;
    Open();
    openingOutOfCoins_ = false;
}

void CoinShopDialog::OnOpened() {
    if (GameObject* o = outOfCoins.Get()) o->SetActive(openingOutOfCoins_);
    RefreshCoins();
    RefreshVideoOffer();
    videoSub_.sub = VideoAds::OnVideoAdCompleted().Subscribe(this, &CoinShopDialog::HandleVideo);
}

void CoinShopDialog::OnClosing() { videoSub_.sub = Subscription(); }

void CoinShopDialog::RefreshCoins() {
    if (Text* t = textCoins.Get()) t->text = std::to_string(ResourceManager::instance().GetCoins());
}

void CoinShopDialog::RefreshVideoOffer() {
    VideoAds* ads = VideoAds::instance();
    bool available = ads && ads->IsVideosAvailable(AdReward::Coins);
    if (GameObject* offer = videoOffer.Get()) offer->SetActive(available);
    // An offer can only be available when ads isn't null, so the reward can be read here.
    if (available)
        if (Text* t = textVideoAmount.Get()) t->text = "+" + std::to_string(ads->GetVideoAdReward(AdReward::Coins));
}

void CoinShopDialog::OnVideo() {
    if (VideoAds* ads = VideoAds::instance()) ads->PlayVideoAd(AdReward::Coins);
}

void CoinShopDialog::HandleVideo(AdReward reward, int /*amount*/) {
    if (reward == AdReward::Coins) {
        if (AudioManagerMenu* menu = AudioManagerMenu::instance()) {
            menu->SndCash();
        } else if (AudioManagerLevels* levels = AudioManagerLevels::instance()) {
            levels->SndCash();
        }
    }
    // The recheck follows a video of whatever reward; only the sound depends on coins.
    StartRoutine(DoRecheckVideo());
}

Routine CoinShopDialog::DoRecheckVideo() {
    // Waits in real time, so a stopped game clock doesn't hold it up.
    co_await WaitForSecondsRealtime{VIDEO_RECHECK};
    RefreshVideoOffer();
}

void CoinShopDialog::RemapReferences(const ReferenceMap& map) {
    DialogHandler::RemapReferences(map);
    map.Remap(textCoins);
    map.Remap(videoOffer);
    map.Remap(textVideoAmount);
    map.Remap(outOfCoins);
}

}  // namespace velmora
