/*
 * Offers a multiplied coin reward for a video and reports the answer, without paying any coins
 * itself. The close button and the completed video both end in Close, which lets the first of them
 * through and ignores the rest until Open resets closing_. Listeners of OnDoubleCoinComplete learn
 * whether the video was watched and act on it.
 */
#include "game/match/DialogDoubleCoins.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/localization/LanguageController.h"
#include "game/match/GameEngineScript.h"
#include "game/services/IAnalytics.h"
#include "game/services/IntertitialAds.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"

namespace velmora {

// Without a match instance there is nothing to multiply, so the offer is unavailable.
bool DialogDoubleCoins::IsAvailable() {
    GameEngineScript* g = GameEngineScript::instance();
    return g && g->IsDoubleCoinsAvailable();
}

void DialogDoubleCoins::Start() {
    if (Button* b = buttonWatch.Get()) Listen(b->onClick, this, &DialogDoubleCoins::OnWatchPressed);
    if (Button* b = buttonClose.Get()) Listen(b->onClick, this, &DialogDoubleCoins::OnClosePressed);
    Listen(VideoAds::OnVideoAdCompleted(), this, &DialogDoubleCoins::HandleOnVideoAdCompleted);
}

bool DialogDoubleCoins::isOpen() const {
    UiDialog* d = dialogHandler.Get();
    return d && d->isOpen();
}

void DialogDoubleCoins::Open() {
    closing_ = false;
    // A factor of 2 becomes "2x", used both on its own and inside the translated description.
    std::string factorText = std::to_string(factor) + "x";
    if (Text* t = textFactor.Get()) t->text = factorText;
    if (Text* t = textDescription.Get())
        t->text = LanguageController::FormatStringText("DoubleCoinsDialog.Description", factorText);
    DoSpeak();
    if (UiDialog* d = dialogHandler.Get()) d->Show();
}

void DialogDoubleCoins::DoSpeak() {
    if (Text* t = coachText.Get()) t->text = UiKit::Tr("DoubleCoinsDialog.CoachText");
}

// The dialog stays open while the video plays; it closes when the matching reward is reported, or
// through the close button.
void DialogDoubleCoins::OnWatchPressed() {
    if (AudioManagerLevels* s = AudioManagerLevels::instance()) s->SndButton();
    if (VideoAds* ads = VideoAds::instance()) ads->PlayVideoAd(AdReward::DoubleCoins);
}

void DialogDoubleCoins::OnClosePressed() { Close(false); }

void DialogDoubleCoins::HandleOnVideoAdCompleted(AdReward rewardType, int) {
    if (rewardType == AdReward::DoubleCoins && isOpen()) Close(true);
}

// The flag is set before anything else, so a call arriving from one of the steps below, or a close
// press followed by a finished video, cannot report twice.
void DialogDoubleCoins::Close(bool videoWatched) {
    if (closing_) return;
    closing_ = true;
    if (Text* t = coachText.Get()) t->text.clear();
    if (UiDialog* d = dialogHandler.Get()) d->Hide();
    // Runs for a refusal as well as for a watched video: either answer uses up this offer.
    if (GameEngineScript* g = GameEngineScript::instance()) g->ResetDoubleCoins();
    if (videoWatched)
        if (IntertitialAds* ads = IntertitialAds::instance()) ads->skipLevelToMenuInterstitial = true;
    // Raised after the match's offer state has been reset, so listeners already find it in its new
    // state.
    OnDoubleCoinComplete.Invoke(videoWatched);
    if (IAnalytics* a = IAnalytics::Current()) a->LogCoinDoublerVideoClose(videoWatched);
}

}  // namespace velmora
