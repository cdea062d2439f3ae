// EnergyShopDialog: refills the energy pool, for gold balls (the tuning's fill price) or
// for a rewarded video while one is ready. While shown it refreshes its state every
// second ("Next game in 02:05", or "Your energy is full!") and asks for a video every
// five seconds, both on real time.
#pragma once

#include "game/services/VideoAds.h"
#include "game/uikit/DialogHandler.h"

namespace velmora {

class Button;
class EnergyManager;
class Text;

class EnergyShopDialog : public Behaviour<EnergyShopDialog, DialogHandler> {
public:
    static constexpr float STATE_REFRESH = 1.0f;
    static constexpr float VIDEO_REFRESH = 5.0f;
    static constexpr float VIDEO_RECHECK = 0.1f;

    Handle<Text> textPrice;
    Handle<Text> textDescription;
    Handle<Text> textTimer;
    Handle<GameObject> timerObject;
    Handle<Button> buttonFill;
    Handle<GameObject> videoOffer;
    Handle<Text> textVideoAmount;

    int price() const;
    // "mm:ss" of a number of seconds.
    static std::string Clock(int seconds);
    // Seconds until the pool holds one more level start than now. With every start the
    // pool can hold already there, the next change is the pool filling up.
    static int SecondsToNextStart(const EnergyManager& energy);

    void OnFill();
    void OnVideo();
    void RefreshState();
    void RefreshVideoOffer();

    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnOpened() override;
    void OnClosing() override;

private:
    void HandleVideo(AdReward reward, int amount);
    Routine DoRefresh();
    Routine DoRecheckVideo();
    RoutineHandle refresh_;
    OpenSubscription videoSub_;
};

}  // namespace velmora
