// DialogBalls: the extra-balls offer at the end of a match that fell short of three
// stars: more balls for gold balls or for a rewarded video, with a heartbeat under it.
// Taking it puts the match back into play; closing it shows the result.
#pragma once

#include "engine/Component.h"
#include "game/services/VideoAds.h"

namespace velmora {

class Animator;
class Button;
class Text;
class UiCountingNumber;
class UiDialog;

class DialogBalls : public Behaviour<DialogBalls> {
public:
    static constexpr float HEARTBEAT = 0.8333f;
    static constexpr float BUY_DELAY = 0.2f;
    static constexpr float VIDEO_DELAY = 1.0f;
    static constexpr float CLOSE_RESULT_DELAY = 0.5f;

    Handle<UiDialog> dialogHandler;
    Handle<Button> buttonBuy, buttonVideo, buttonClose;
    Handle<Animator> ballAnimatorVideo, ballAnimatorBuy;
    Handle<Text> textPriceBuy, textPlusBallsBuy, textPlusBallsVideo;
    Handle<UiCountingNumber> goldBalls;
    Handle<Text> coachText;  // the coach's tip bubble
    float buyPositionX = 0.0f;  // where the gold-ball offer sits beside the video offer

    static bool IsAvailable() { return true; }
    // Opens the offer (the presentation manager calls it when the final pose ends).
    void Open();
    bool isOpen() const;
    void OnBuyPressed();
    void OnVideoPressed();
    void OnClose();
    void HandleOnVideoAdCompleted(AdReward rewardType, int reward);
    void HandleOnGoldBallsChanged(int balls);
    void TransactionComplete(float delay, int balls);
    Routine ContinueGame(float delay, int balls);
    void InitVideo();
    void ShowVideo();
    // How the offer was taken: "gold", "video", "close", or empty while undecided.
    const std::string& taken() const { return taken_; }

    void Start() override;

private:
    void StopHeartbeat();
    void SetButtons(bool interactable);
    void CloseDialog();
    std::string taken_;
};

}  // namespace velmora
