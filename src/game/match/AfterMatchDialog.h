// AfterMatchDialog: the single-player result screen — level, score, stars, coins earned,
// the previous best, and the ways on: play again or back to the menu (each may first
// offer the coin multiplier).
#pragma once

#include "engine/Component.h"
#include "game/common/Level.h"
#include "game/uikit/UiStyle.h"

namespace velmora {

class Button;
class DialogDoubleCoins;
class GameEngineScript;
class Text;
class UiCountingNumber;
class UiDialog;

class AfterMatchDialog : public Behaviour<AfterMatchDialog> {
public:
    // Seconds to wait after a watched video, longer than after a plain close because the coin
    // counter is running up to its new total.
    static constexpr float NEXT_AFTER_WATCH = 1.5f;
    static constexpr float NEXT_AFTER_CLOSE = 0.5f;
    // What waits behind the coin-multiplier offer.
    static constexpr int NEXT_MAIN_MENU = 0;
    static constexpr int NEXT_RESTART = 1;

    Handle<UiCountingNumber> textScore, textCoins;
    Handle<Text> textBest, textWin, textLevel, textPersonalBest;
    Handle<Button> buttonRestart, buttonContinue, buttonShare, buttonSendGift, buttonEnergyShop;
    Handle<GameObject> endlessStars, normalStars, star1, star2, star3;
    UiStyle::Gradient textColorSuccess = UiStyle::SUCCESS;
    UiStyle::Gradient textColorFail = UiStyle::FAIL;
    Handle<GameObject> leaderboardPanel;
    Handle<GameObject> toast;
    Handle<GameObject> coinDoubler;
    Handle<UiDialog> dialog;
    Handle<DialogDoubleCoins> dialogDoubleRewards;
    // Copied in Show, so sharing and the return to the menu need not ask the game again.
    Level currentLevel;
    int score = 0;
    // Set by the two SetCompletionText methods; RunAnimations picks the victory or the losing
    // sound by it.
    bool win = false;
    // Must be set before the offer opens. DoNextAction treats any value other than NEXT_RESTART as
    // the main menu.
    int nextAction = NEXT_MAIN_MENU;

    // Call it once the match results are final: stars, score and coins are read here and not again
    // during the animation.
    void Show(GameEngineScript& game);
    void UpdateDialog(GameEngineScript& game);
    void SetCompletionTextStars(int stars);
    void SetCompletionTextEndless(int hits);
    void UpdateButtons(bool enableRestart);
    Routine RunAnimations(int stars, int score, int coins, bool isPersonalBest);
    bool isOpen() const;

    void OnRestartClicked();
    void OnMainMenuClicked();
    void OnShareClicked();
    void OnOpenSendGift();
    void OnOpenEnergyShopClicked();
    void HandleGiftSent();
    void HandleOnDoubleCoinComplete(bool videoWatched);
    void RestartLevel();
    void LoadMainMenu();

    void Start() override;

private:
    Routine DoNextAction(float delay);
    void ShowStar(const Handle<GameObject>& star, bool animate);
    // Taken from the game in Show; chooses the star display in RunAnimations and the menu page in
    // LoadMainMenu.
    bool endless_ = false;
    // True once a restart or a return to the menu has begun.
    bool leaving_ = false;
};

}  // namespace velmora
