// UIManager: the match as the player sees it — the start dialog, the turn texts, the
// feedback when something scores, the result texts during the kicker's pose and their
// skip tip, the pause dialog, the dim behind dialogs, the match-end screens and the way
// out to the menu or into a restart. Every screen is optional: a headless match with no
// interface built still runs through the same calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/common/Singleton.h"
#include "game/common/TolvanePrefs.h"
#include "game/uikit/UiStyle.h"

namespace velmora {

class AfterMatchDialog;
class BoostIntroDialog;
class Button;
class CanvasGroup;
class DialogBalls;
class DialogHandler;
class Hud;
class PauseDialog;
class StartDialog;
class Text;
class TipTextController;
class UiDialog;

class UIManager : public Singleton<UIManager> {
public:
    // The pose's "tap to skip" tip and the stored switch that retires it.
    static constexpr const char* KEY_TIP_SKIP = "TIP_SKIPPOSE";
    // The bonus text follows the finish text by this much.
    static constexpr float BONUS_TEXT_DELAY = 0.5f;
    // A restart waits this long (the button's sound, the spinner) before the reload.
    static constexpr float RESTART_DELAY = 0.3f;
    // The menu's start screens a level hands back to.
    static constexpr int MENU_START = 0;
    static constexpr int MENU_LEVELS = 1;

    // Texts.
    Handle<Text> textStart;      // turn text
    Handle<Text> textComplete;   // turn or match result
    Handle<Text> textBonus;      // ball bonus
    Handle<Text> textAftershot;  // shot feedback
    Handle<Text> textHatTrick;   // boost feedback
    Handle<TipTextController> tipSkipText;
    UiStyle::Gradient textColorInfo = UiStyle::INFO;
    UiStyle::Gradient textColorSuccess = UiStyle::SUCCESS;
    UiStyle::Gradient textColorFail = UiStyle::FAIL;

    // Screens.
    Handle<StartDialog> startDialog;
    Handle<BoostIntroDialog> boostIntroDialog;
    Handle<Hud> hudSingle;
    Handle<GameObject> hudMulti;
    Handle<PauseDialog> pauseDialog;
    Handle<UiDialog> dim;
    Handle<GameObject> spinner;
    Handle<Button> pauseButton;
    Handle<DialogBalls> ballsDialog;
    Handle<DialogHandler> energyShopDialog;  // the energy shop, when the scene has one
    Handle<AfterMatchDialog> dialogAftermatchSinglepl;
    Handle<GameObject> dialogAfterMatchMultipl;
    // The interface's roots, whose interactivity EnableInput switches.
    std::vector<Handle<CanvasGroup>> rootCanvas;

    bool enableShootText = true;
    // The next turn end shows a pose (a target flew out, an endless round ended).
    bool runPoseFaceNext = false;
    // A boost text was shown in this turn: the success text keeps out of its way.
    bool hatrickTextShown = false;

    // What the match showed, in order: text keys and dialog names (for reports and tests).
    std::vector<std::string> textsShown;
    std::vector<std::string> dialogsOpened;
    bool startDialogShown = false;
    // The boost introduction is up (it comes before the start dialog on a boost's unlock level).
    bool boostIntroShown = false;
    bool skipTipDisabled = false;
    bool ballsDialogShown = false;
    bool afterMatchShown = false;
    bool lastPosePhase = false;
    bool inputEnabled = true;
    // The last way out asked for: the menu (with its start screen and world page) or a restart.
    struct Leave {
        bool menu = false;
        bool restart = false;
        int startScreen = 0;
        int worldPage = -1;  // -1: the menu picks
    };
    Leave leaving;
    // Raised just before the level scene is left (menu or restart), while the match is still there.
    static inline Event<> OnLeavingLevel;

    // The match's moments, called by the shot controller.
    void StartGameIntro();
    void StartGame();
    void StartTurn();
    void EndTurn(bool posePhase, bool myshot);
    void UpdatePoseText();
    void ShowSuccessfulShot();
    void ShowAfterMatch();
    void ShowAfterMatchDelay(float delay);
    void ShowBallsDialog();
    void ActivateBallBonusText();
    void PlayEndTurnSound();

    // Pause and leaving.
    void PauseGame(bool pause);
    void OnPauseGame();
    void OnPauseClosed();
    void EnableInput(bool enable);
    void LoadMenu(int startScreen, int startWorldPage);
    void RestartLevel();
    // RestartLevel after `seconds` of real time (a press's sound, the spinner); runs here so a
    // dialog closing meanwhile doesn't take the wait with it.
    void RestartLevelIn(float seconds);
    void SelectHud();
    void ShowDim(bool show);
    // Opens the energy shop when it has one; otherwise says that energy is short.
    void OpenEnergyShop();
    // The player skipped a pose by tapping: the tip never shows again on this device.
    void DisableSkipTipForEver();
    bool isSkipTipRetired() const { return TolvanePrefs::GetInt(KEY_TIP_SKIP, 0) != 0; }
    bool isPaused() const { return paused_; }
    void NoteDialog(std::string_view name) { dialogsOpened.emplace_back(name); }

    void HandleOnUpdatedScore(int change);
    void HandleCollectibleUpdated();
    void HandleOnUseBoost(int boost);

    void Start() override;
    void Update() override;
    void OnSingletonDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // Shows `text` (already looked up) in a colour blend and plays its motion; `key` is logged.
    void ShowText(Text* label, std::string_view key, const std::string& text, const UiStyle::Gradient& colours,
                  std::string_view motion);
    Routine DoShowAfterMatch(float delay);
    Routine DoBonusText(std::string text);
    Routine DoRestart(float seconds);
    bool paused_ = false;
};

}  // namespace velmora
