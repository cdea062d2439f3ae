// CoinShopDialog: where coins come from when a screen finds them short — the balance and
// the free offer, a rewarded video for coins, shown only while a video is ready and
// asked again 0.1 seconds after each video. Screens that find the coins short open it
// with OpenOutOfCoins (a plain manual open that says why).
#pragma once

#include "game/services/VideoAds.h"
#include "game/uikit/DialogHandler.h"

namespace velmora {

class Text;

class CoinShopDialog : public Behaviour<CoinShopDialog, DialogHandler> {
public:
    static constexpr float VIDEO_RECHECK = 0.1f;

    Handle<Text> textCoins;
    Handle<GameObject> videoOffer;
    Handle<Text> textVideoAmount;
    Handle<GameObject> outOfCoins;  // "Not enough coins", shown when opened for that

    void OpenOutOfCoins();
    void OnVideo();
    void RefreshVideoOffer();
    void RefreshCoins();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnOpened() override;
    void OnClosing() override;

private:
    void HandleVideo(AdReward reward, int amount);
    Routine DoRecheckVideo();
    bool openingOutOfCoins_ = false;
    OpenSubscription videoSub_;
};

}  // namespace velmora
