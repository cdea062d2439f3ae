/*
 * Keeps the energy shop's texts, timer and buttons in step with EnergyManager and VideoAds.
 * Opening paints everything once, then starts a polling routine and subscribes to finished videos;
 * closing ends both. Energy state and video offer are refreshed by separate methods because they
 * are polled at different rates. A purchase goes straight to EnergyManager, while a video's
 * outcome returns later through HandleVideo.
 */
#include "game/ui/EnergyShopDialog.h"

#include <cstdio>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/localization/LanguageController.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GConfig.h"
#include "game/ui/ButtonAction.h"

namespace velmora {

int EnergyShopDialog::price() const { return GConfig::Get().priceFillEnergy; }

// Minutes run past 59 rather than turning into hours: 125 gives "02:05", 3725 gives "62:05".
// Negative input counts as zero.
std::string EnergyShopDialog::Clock(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

int EnergyShopDialog::SecondsToNextStart(const EnergyManager& energy) {
    if (energy.GetAttemptsAvailable() >= energy.GetMaxAttempts()) return energy.GetSecondsUntilFull();
    return energy.GetSecondsToNextLife();
}

// The direct refreshes are needed because DoRefresh waits before its first pass. Stopping the old
// routine first keeps a repeated opening from running two loops.
void EnergyShopDialog::OnOpened() {
    if (Text* t = textPrice.Get()) t->text = std::to_string(price());
    RefreshVideoOffer();
    RefreshState();
    StopRoutine(refresh_);
    refresh_ = StartRoutine(DoRefresh());
    videoSub_.sub = VideoAds::OnVideoAdCompleted().Subscribe(this, &EnergyShopDialog::HandleVideo);
}

void EnergyShopDialog::OnClosing() {
    StopRoutine(refresh_);
    refresh_ = {};
    videoSub_.sub = Subscription();
}

// Counts nominal steps, not measured time: five passes of 1 s add up to VIDEO_REFRESH. The small
// tolerance keeps rounding from delaying the video check by a pass if the step is changed to a
// fraction.
Routine EnergyShopDialog::DoRefresh() {
    float sinceVideo = 0.0f;
    while (true) {
        co_await WaitForSecondsRealtime{STATE_REFRESH};
        RefreshState();
        sinceVideo += STATE_REFRESH;
        if (sinceVideo + 1e-4f >= VIDEO_REFRESH) {
            sinceVideo = 0.0f;
            RefreshVideoOffer();
        }
    }
}

void EnergyShopDialog::RefreshState() {
    EnergyManager* energy = EnergyManager::instance();
    // A missing manager counts as full, which turns the fill button off and also guards the
    // dereference of energy below.
    bool full = !energy || energy->energy() >= EnergyManager::MAX_ENERGY;
    if (Text* d = textDescription.Get())
        d->text = LanguageController::GetString(full ? "ShopEnergy.Alreadyfull" : "ShopEnergy.Desc").value_or("");
    if (GameObject* timer = timerObject.Get()) timer->SetActive(!full);
    if (!full)
        if (Text* t = textTimer.Get())
            t->text = LanguageController::FormatStringText("ShopEnergy.Morein", Clock(SecondsToNextStart(*energy)));
    ButtonAction::SetUsable(buttonFill.Get(), !full);
}

void EnergyShopDialog::RefreshVideoOffer() {
    VideoAds* ads = VideoAds::instance();
    // True only with a non-null ads, which the reward lookup below relies on.
    bool available = ads && ads->IsVideosAvailable(AdReward::EnergyFill);
    if (GameObject* offer = videoOffer.Get()) offer->SetActive(available);
    if (available)
        if (Text* t = textVideoAmount.Get()) t->text = "+" + std::to_string(ads->GetVideoAdReward(AdReward::EnergyFill));
}

void EnergyShopDialog::OnFill() {
    EnergyManager* energy = EnergyManager::instance();
    if (!energy) return;
    // The gold balls and the full pool are one save: a crash between them loses neither.
    if (!energy->BuyFill()) {
        // A refused purchase changes nothing on display.
        if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->InvalidButton();
        return;
    }
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndEnergyFill();
    RefreshState();
}

void EnergyShopDialog::OnVideo() {
    if (VideoAds* ads = VideoAds::instance()) ads->PlayVideoAd(AdReward::EnergyFill);
}

// Any reward refreshes the state, but only an energy reward plays the fill sound. The offer itself
// is asked for again after VIDEO_RECHECK, not within this callback.
void EnergyShopDialog::HandleVideo(AdReward reward, int /*amount*/) {
    if (reward == AdReward::EnergyFill)
        if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndEnergyFill();
    RefreshState();
    StartRoutine(DoRecheckVideo());
}

Routine EnergyShopDialog::DoRecheckVideo() {
    co_await WaitForSecondsRealtime{VIDEO_RECHECK};
    RefreshVideoOffer();
    RefreshState();
}

// A handle added to the class needs a line here as well; the base class remaps its own.
void EnergyShopDialog::RemapReferences(const ReferenceMap& map) {
    DialogHandler::RemapReferences(map);
    map.Remap(textPrice);
    map.Remap(textDescription);
    map.Remap(textTimer);
    map.Remap(timerObject);
    map.Remap(buttonFill);
    map.Remap(videoOffer);
    map.Remap(textVideoAmount);
}

}  // namespace velmora
