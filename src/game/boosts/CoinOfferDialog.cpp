/*
 * Offers coins for watching a video. Start wires the two buttons, and OnOpened sets the video
 * button and the reward text from the current state of VideoAds.
 */
#include "game/boosts/CoinOfferDialog.h"

#include <string>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/services/VideoAds.h"

namespace velmora {

void CoinOfferDialog::Start() {
    if (Button* b = buttonVideo.Get()) Listen(b->onClick, this, &CoinOfferDialog::OnVideo);
    if (Button* b = buttonClose.Get()) Listen(b->onClick, [this] { OnClose(); });
}

void CoinOfferDialog::OnOpened() {
    VideoAds* ads = VideoAds::instance();
    // With no ad service alive yet, one is created that outlives this scene.
    if (!ads) ads = &VideoAds::EnsurePersistent(scene(), "VideoAds");
    bool available = ads && ads->IsVideosAvailable(AdReward::Coins);
    if (Button* b = buttonVideo.Get()) b->interactable = available;
    if (Text* t = textReward.Get()) t->text = "+" + std::to_string(ads ? ads->GetVideoAdReward(AdReward::Coins) : 0);
}

void CoinOfferDialog::OnVideo() {
    if (VideoAds* ads = VideoAds::instance()) ads->PlayVideoAd(AdReward::Coins);
    // Closes without waiting for the ad's outcome; no coins are added here.
    OnClose();
}

void CoinOfferDialog::RemapReferences(const ReferenceMap& map) {
    map.Remap(buttonVideo);
    map.Remap(buttonClose);
    map.Remap(textReward);
    // Without this call the base class's own references would not be remapped.
    DialogHandler::RemapReferences(map);
}

}  // namespace velmora
