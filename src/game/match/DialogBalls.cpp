/*
 * Runs one offer from Open to a single outcome kept in taken_: empty while undecided, then "gold",
 * "video" or "close". A purchase settles at the button press, while a video settles later, when
 * the ad service reports its completion. Both of these go through TransactionComplete, which locks
 * the buttons and starts the delayed ContinueGame routine; closing goes to the result screen
 * instead. Open must run before each offer, since it clears the previous outcome and unlocks the
 * buttons.
 */
#include "game/match/DialogBalls.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/match/GameEngineScript.h"
#include "game/match/UIManager.h"
#include "game/online/SyncService.h"
#include "game/progression/GConfig.h"
#include "game/progression/ResourceManager.h"
#include "game/services/IAnalytics.h"
#include "game/services/IntertitialAds.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiCountingNumber.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"

namespace velmora {

namespace {
AudioManagerLevels* Sounds() { return AudioManagerLevels::instance(); }
// Used for analytics: with no match instance the level is logged as empty text, and Stars gives 0.
std::string LevelText() {
    GameEngineScript* g = GameEngineScript::instance();
    return g ? g->GetLevelConfig().GetLevel().ToString() : std::string();
}
int Stars() {
    GameEngineScript* g = GameEngineScript::instance();
    return g ? g->GetStars() : 0;
}
}  // namespace

void DialogBalls::Start() {
    if (Button* b = buttonBuy.Get()) Listen(b->onClick, this, &DialogBalls::OnBuyPressed);
    if (Button* b = buttonVideo.Get()) Listen(b->onClick, this, &DialogBalls::OnVideoPressed);
    if (Button* b = buttonClose.Get()) Listen(b->onClick, this, &DialogBalls::OnClose);
    // Heard only while the offer is open (see the handlers).
    Listen(VideoAds::OnVideoAdCompleted(), this, &DialogBalls::HandleOnVideoAdCompleted);
    // These two listeners last beyond a single offer, so their handlers have to check for
    // themselves whether the event concerns them.
    Listen(ResourceManager::OnGoldBallsChanged, this, &DialogBalls::HandleOnGoldBallsChanged);
}

bool DialogBalls::isOpen() const {
    UiDialog* d = dialogHandler.Get();
    return d && d->isOpen();
}

void DialogBalls::Open() {
    // The dialog is reusable. An outcome left from the last offer would make OnClose and the video
    // handler return at once.
    taken_.clear();
    const GConfigData& cfg = GConfig::Get();
    // The number is set outright here; changes while the offer is open go through CountTo in
    // HandleOnGoldBallsChanged.
    if (UiCountingNumber* n = goldBalls.Get()) n->Set(ResourceManager::instance().GetGoldBalls());
    if (Text* t = textPriceBuy.Get()) t->text = std::to_string(cfg.priceContinue);
    if (Text* t = textPlusBallsBuy.Get()) t->text = "+" + std::to_string(cfg.continueBallsBuy);
    if (Text* t = textPlusBallsVideo.Get()) t->text = "+" + std::to_string(cfg.continueBallsVideo);
    if (Text* t = coachText.Get()) t->text = UiKit::Tr("BuyBalls.CoachTip");
    // Undoes the locking that an earlier TransactionComplete or OnClose left behind.
    SetButtons(true);
    for (Animator* a : {ballAnimatorVideo.Get(), ballAnimatorBuy.Get()})
        if (a) a->SetBool(UiAnimations::ATTENTION_ON, true);
    if (AudioManagerLevels* s = Sounds()) s->PlayTickLoop(HEARTBEAT);
    InitVideo();
    if (UiDialog* d = dialogHandler.Get()) d->Show();
}

// Availability is read once, on opening: a video that becomes ready later does not bring the
// button back during this offer.
void DialogBalls::InitVideo() {
    VideoAds* ads = VideoAds::instance();
    bool video = ads && ads->IsVideosAvailable(AdReward::ExtraBalls);
    if (Button* v = buttonVideo.Get()) v->gameObject().SetActive(video);
    // Alone, the gold-ball offer sits in the middle.
    if (Button* b = buttonBuy.Get())
        if (auto* rt = b->GetComponent<RectTransform>()) rt->anchoredPosition.x = video ? buyPositionX : 0.0f;
}

void DialogBalls::StopHeartbeat() {
    if (AudioManagerLevels* s = Sounds()) s->StopTick();
}

void DialogBalls::SetButtons(bool interactable) {
    for (Button* b : {buttonBuy.Get(), buttonVideo.Get(), buttonClose.Get()})
        if (b) b->interactable = interactable;
}

// The heartbeat stops at the press, before the price check, and of the methods here only Open
// starts it. The price is compared with the wallet before anything is taken: at a price of 20, a
// player with 19 is refused with taken_ still empty, and one with exactly 20 pays and is left with
// 0.
void DialogBalls::OnBuyPressed() {
    StopHeartbeat();
    const GConfigData& cfg = GConfig::Get();
    ResourceManager& wallet = ResourceManager::instance();
    // Short of gold balls nothing is bought and the offer stays open.
    if (wallet.GetGoldBalls() < cfg.priceContinue) {
        if (AudioManagerLevels* s = Sounds()) s->InvalidButton();
        return;
    }
    wallet.ConsumeGoldBalls(cfg.priceContinue);
    if (AudioManagerLevels* s = Sounds()) s->SndCash();
    // From here OnClose and a late video completion return early, so the same offer is not settled
    // a second time.
    taken_ = "gold";
    TransactionComplete(BUY_DELAY, cfg.continueBallsBuy);
    if (IAnalytics* a = IAnalytics::Current()) a->LogContinueGold(LevelText(), Stars(), cfg.priceContinue);
}

// Pressing decides nothing: taken_ stays empty and the buttons stay live until the completion
// event arrives, so a video that is not completed leaves the other choices open.
void DialogBalls::OnVideoPressed() {
    StopHeartbeat();
    ShowVideo();
}

void DialogBalls::ShowVideo() {
    if (VideoAds* ads = VideoAds::instance()) ads->PlayVideoAd(AdReward::ExtraBalls);
}

// The completion event is shared with other rewards, such as the coin doubler's, hence the type
// check. The taken_ check covers a video that finishes after the player has bought or closed, even
// if the dialog still counts as open.
void DialogBalls::HandleOnVideoAdCompleted(AdReward rewardType, int) {
    if (rewardType != AdReward::ExtraBalls || !isOpen() || !taken_.empty()) return;
    taken_ = "video";
    TransactionComplete(VIDEO_DELAY, GConfig::Get().continueBallsVideo);
    if (IAnalytics* a = IAnalytics::Current()) a->LogContinueVideo(LevelText(), Stars());
    if (IntertitialAds* ads = IntertitialAds::instance()) ads->skipLevelToMenuInterstitial = true;
}

// The balance is read from the wallet, so the event's own argument can be ignored.
void DialogBalls::HandleOnGoldBallsChanged(int) {
    if (!isOpen()) return;
    if (UiCountingNumber* n = goldBalls.Get()) n->CountTo(ResourceManager::instance().GetGoldBalls());
}

// Shared end of both ways to get balls. Callers set taken_ first; the balls themselves are handed
// over after the delay, by ContinueGame.
void DialogBalls::TransactionComplete(float delay, int balls) {
    if (AudioManagerLevels* s = Sounds()) s->SndGoal();
    StartRoutine(ContinueGame(delay, balls));
    SetButtons(false);
    for (Animator* a : {ballAnimatorVideo.Get(), ballAnimatorBuy.Get()})
        if (a) a->SetBool(UiAnimations::ATTENTION_ON, false);
}

// The number of balls is fixed when the routine starts, so the wait cannot change what was
// granted. The buttons are locked meanwhile, which keeps a second purchase from being pressed
// during the delay.
Routine DialogBalls::ContinueGame(float delay, int balls) {
    if (Text* t = coachText.Get()) t->text.clear();
    co_await WaitForSeconds{delay};
    // The match gets its balls before the dialog and the dimming go away, so it is already
    // continued when the pitch is uncovered.
    if (GameEngineScript* g = GameEngineScript::instance()) g->ContinueGame(balls);
    CloseDialog();
    if (UIManager* ui = UIManager::instance()) ui->ShowDim(false);
    if (SyncService* sync = SyncService::instance()) sync->RequestSync(true);
}

// Does nothing once any outcome is set, so closing cannot bring up the result while a paid
// continue is waiting out its delay.
void DialogBalls::OnClose() {
    if (!taken_.empty()) return;
    taken_ = "close";
    if (Text* t = coachText.Get()) t->text.clear();
    StopHeartbeat();
    if (Button* b = buttonClose.Get()) b->interactable = false;
    CloseDialog();
    if (UIManager* ui = UIManager::instance()) ui->ShowAfterMatchDelay(CLOSE_RESULT_DELAY);
}

void DialogBalls::CloseDialog() {
    if (UiDialog* d = dialogHandler.Get()) d->Hide();
}

}  // namespace velmora
