/*
 * Shows the match's texts, dialogs and sounds as the turn cycle and the rules engine report their
 * moments, and handles pausing and leaving the level. ShootoutController calls StartGameIntro,
 * StartGame, StartTurn and EndTurn in that order of play, while score, boost and pause changes
 * arrive through the events subscribed in Start. The dim layer doubles as the sign that a dialog
 * is up, so opening a dialog and dimming go together. hatrickTextShown links the boost text to the
 * success text within a turn, and paused_ follows the engine's time scale.
 */
#include "game/match/UIManager.h"

#include <algorithm>
#include <optional>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/boosts/BoostEngine.h"
#include "game/common/LevelRequest.h"
#include "game/common/SceneFlow.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"
#include "game/match/AfterMatchDialog.h"
#include "game/match/BoostIntroDialog.h"
#include "game/match/DialogBalls.h"
#include "game/match/GameEngineScript.h"
#include "game/match/Hud.h"
#include "game/match/LevelController.h"
#include "game/match/PauseDialog.h"
#include "game/match/ShootPositionController.h"
#include "game/match/ShootoutController.h"
#include "game/match/StartDialog.h"
#include "game/match/TipTextController.h"
#include "game/progression/EnergyManager.h"
#include "game/uikit/DialogHandler.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiTextFit.h"

namespace velmora {

namespace {
AudioManagerLevels* Sounds() { return AudioManagerLevels::instance(); }
}  // namespace

void UIManager::Start() {
    Listen(PauseDialog::OnPauseClosed, this, &UIManager::OnPauseClosed);
    Listen(GameEngineScript::OnUpdatedScore, this, &UIManager::HandleOnUpdatedScore);
    Listen(GameEngineScript::OnUpdateCollectibles, this, &UIManager::HandleCollectibleUpdated);
    Listen(BoostEngine::OnUseBoost, [this](auto boost) { HandleOnUseBoost(static_cast<int>(boost)); });
    if (Button* b = pauseButton.Get()) Listen(b->onClick, this, &UIManager::OnPauseGame);
    // A quick kick sends the turn text on its way out rather than leaving it over the flight.
    Listen(ShootoutController::OnStartKick, [this](float, float) {
        // Only jumps forward: a text that has already reached its way out is left alone, since
        // playing it again from there would repeat the exit.
        Text* t = textStart.Get();
        Animator* a = t ? t->GetComponent<Animator>() : nullptr;
        if (a && a->IsInState(UiAnimations::SHOOT_TEXT_IN) && a->normalizedTime() < UiAnimations::SHOOT_TEXT_OUT_AT)
            a->Play(UiAnimations::SHOOT_TEXT_IN, UiAnimations::SHOOT_TEXT_OUT_AT);
    });
    SelectHud();
}

void UIManager::Update() {
    // The back key: closes the pause dialog, or pauses a match with no dialog up.
    if (!engine().input().GetKeyDown(KeyCode::Escape) || !inputEnabled) return;
    // The pause dialog is tested before the dim layer because pausing raises the dim as well; the
    // other way round, the key could not close it.
    PauseDialog* p = pauseDialog.Get();
    if (p && p->isOpen()) {
        p->OnClose();
        return;
    }
    UiDialog* d = dim.Get();
    if (!(d && d->isOpen()) && !paused_) OnPauseGame();
}

void UIManager::OnSingletonDestroy() {
    // A level left while paused must not leave the next scene frozen.
    engine().time().timeScale = 1.0f;
}

// Exactly one of the two HUDs is meant to show; without a rules engine it is the single-player
// one.
void UIManager::SelectHud() {
    GameEngineScript* g = GameEngineScript::instance();
    bool multi = g && g->isMultiplayer();
    if (GameObject* m = hudMulti.Get()) m->SetActive(multi);
    if (Hud* h = hudSingle.Get()) h->gameObject().SetActive(!multi);
}

void UIManager::ShowDim(bool show) {
    UiDialog* d = dim.Get();
    if (!d) return;
    if (show)
        d->Show();
    else
        d->Hide();
}

void UIManager::ShowText(Text* label, std::string_view key, const std::string& text,
                         const UiStyle::Gradient& colours, std::string_view motion) {
    // Noted before the label test, so the key is recorded even if the scene has no such label.
    textsShown.emplace_back(key);
    if (!label) return;
    label->text = text;
    // Long texts (and long translations) shrink to stay on the screen.
    if (UiTextFit* fit = label->GetComponent<UiTextFit>()) fit->Fit();
    UiKit::SetGradient(*label, colours);
    label->gameObject().SetActive(true);
    if (Animator* a = label->GetComponent<Animator>()) a->SetTrigger(motion);
}

// ---- The match's moments ----

void UIManager::StartGameIntro() {
    GameEngineScript* g = GameEngineScript::instance();
    // A single-player match on the level that unlocks a boost the player has not got yet
    // first introduces it; claiming it comes back here for the start dialog.
    BoostType intro = BoostType::KBoostStopWind;
    // Leads either to the boost introduction, which returns early with the start dialog still
    // unopened, or straight on to the start dialog. Multiplayer skips the introduction.
    if (g && !g->isMultiplayer() && BoostEngine::IsBoostToUnlock(g->GetLevelConfig().GetLevel(), intro)) {
        if (BoostIntroDialog* d = boostIntroDialog.Get()) {
            boostIntroShown = true;
            d->RunIn(intro);
            NoteDialog("boostintro");
            ShowDim(true);
            return;
        }
        // A match with no interface built still gets the boost its level unlocks.
        BoostEngine::ClaimUnlock(intro);
    }
    boostIntroShown = false;
    startDialogShown = true;
    if (StartDialog* d = startDialog.Get()) {
        if (g) d->Fill(g->GetLevelConfig(), g->isMultiplayer());
        d->Show();
    }
    NoteDialog("start");
    ShowDim(true);
}

void UIManager::StartGame() {
    startDialogShown = false;
    if (StartDialog* d = startDialog.Get()) d->Close();
    ShowDim(false);
}

void UIManager::StartTurn() {
    if (Text* t = textComplete.Get()) t->gameObject().SetActive(false);
    if (Text* t = textBonus.Get()) t->gameObject().SetActive(false);
    if (TipTextController* tip = tipSkipText.Get()) tip->ShowTip(false);
    // Lets the success text appear again; a boost text in the previous turn had held it back.
    hatrickTextShown = false;
    // Tested after the clearing above, so old texts disappear even when the turn text is switched
    // off.
    if (!enableShootText) return;
    GameEngineScript* g = GameEngineScript::instance();
    std::string_view key = "Game.Shoot";
    const UiStyle::Gradient* colours = &textColorInfo;
    if (g && g->isMultiplayer()) {
        bool mine = g->player().isMe();
        key = mine ? "Game.Multiplayer.TurnYou" : "Game.Multiplayer.TurnOpponent";
        colours = mine ? &textColorInfo : &textColorFail;
    }
    ShowText(textStart.Get(), key, UiKit::Tr(key), *colours, UiAnimations::SHOOT_TEXT_IN);
}

// Praises a score gain only while the match goes on. A drop or no change is ignored, and so is the
// deciding kick, whose text and sound come from EndTurn.
void UIManager::HandleOnUpdatedScore(int change) {
    GameEngineScript* g = GameEngineScript::instance();
    ShootoutController* shot = g ? g->GetShootoutController() : nullptr;
    if (change > 0 && !(g && g->IsDecidingKick(shot && shot->IsShooting())) && !(shot && shot->matchOver()))
        ShowSuccessfulShot();
}

void UIManager::HandleCollectibleUpdated() { ShowSuccessfulShot(); }

void UIManager::ShowSuccessfulShot() {
    GameEngineScript* g = GameEngineScript::instance();
    if (g && !g->player().isMe()) return;
    // A boost text shown this turn is not overwritten, but the goal sound still plays.
    if (!hatrickTextShown)
        ShowText(textAftershot.Get(), "Game.ShotSuccess", UiKit::Tr("Game.ShotSuccess"), textColorSuccess,
                 UiAnimations::AFTER_SHOT_IN);
    if (AudioManagerLevels* s = Sounds()) s->SndGoal();
}

void UIManager::HandleOnUseBoost(int boost) {
    GameEngineScript* g = GameEngineScript::instance();
    if (g && !g->player().isMe()) return;
    // Boost numbers start at 1 and the name table at 0, so boost 1 reads entry 0. Numbers outside
    // the table never index it.
    std::string_view key = boost >= 1 && boost <= static_cast<int>(LanguageController::BOOST_NAMES.size())
                               ? LanguageController::BOOST_NAMES[static_cast<size_t>(boost - 1)]
                               : "";
    ShowText(textHatTrick.Get(), key, LanguageController::GetBoostName(boost) + "!", UiStyle::GOLDEN,
             UiAnimations::AFTER_SHOT_IN);
    if (AudioManagerLevels* s = Sounds()) s->SndHatTrick();
    hatrickTextShown = true;
}

// Picks the text and sound for the end of a turn. ShootoutController calls it after the rules
// engine's EndTurn, so the game-over and target results are already settled.
void UIManager::EndTurn(bool posePhase, bool myshot) {
    lastPosePhase = posePhase;
    GameEngineScript* g = GameEngineScript::instance();
    if (!g) return;
    bool over = g->IsGameOver();
    if (over) {
        std::string_view key = "Game.Pose.LevelFinish";
        if (g->isEndless()) {
            // Tested before the bonus, so an endless match never shows the bonus text here.
            key = "Game.Pose.EndlessLevelFinish";
        } else if (g->player().scoreBonus > 0) {
            key = "Game.Pose.LevelFinishAllTargets";
            ActivateBallBonusText();
        }
        ShowText(textComplete.Get(), key, UiKit::Tr(key), textColorInfo, UiAnimations::TEXT_INTRO_IN);
        if (AudioManagerLevels* s = Sounds()) {
            if (g->IsWin())
                s->SndGoal();
            else
                s->SndGoalMiss();
        }
        // Leaves before the skip tip, because the final pose cannot be skipped by a tap.
        return;
    }
    LevelController* lc = g->levelController();
    // The tip belongs to a pose that can be skipped, and it is held back while the tutorial runs.
    if (posePhase && !(lc && lc->runTutorial))
        if (TipTextController* tip = tipSkipText.Get()) tip->ShowTip(true);
    UpdatePoseText();
    if (myshot) PlayEndTurnSound();
}

void UIManager::UpdatePoseText() {
    GameEngineScript* g = GameEngineScript::instance();
    if (!g) return;
    if (g->isEndless()) {
        // The spot's count starts one below the number shown: a round() of 2 gives the text for
        // round 3. The spot moves on only at the next turn start, so this still names the round
        // just played. If a controller is missing, 1 is shown.
        int round = 1;
        if (ShootoutController* shot = g->GetShootoutController())
            if (ShootPositionController* spot = shot->shootposController.Get()) round = spot->round() + 1;
        ShowText(textComplete.Get(), "Game.Pose.EndlessRoundComplete",
                 LanguageController::FormatStringInt("Game.Pose.EndlessRoundComplete", round), textColorSuccess,
                 UiAnimations::TEXT_INTRO_IN);
        return;
    }
    if (g->targetCompleted) {
        ShowText(textComplete.Get(), "Game.Pose.Success", UiKit::Tr("Game.Pose.Success"), textColorSuccess,
                 UiAnimations::TEXT_INTRO_IN);
        return;
    }
    // Time left of 0 counts as a timeout only if the countdown is switched on; otherwise the turn
    // reads as a miss.
    std::string_view key = g->timer().timeleft <= 0.0f && g->timer().enabled ? "Game.Pose.Timeout" : "Game.Pose.Miss";
    ShowText(textComplete.Get(), key, UiKit::Tr(key), textColorFail, UiAnimations::TEXT_INTRO_IN);
}

// Plays only the miss sound, since a success was already heard when the score changed.
void UIManager::PlayEndTurnSound() {
    GameEngineScript* g = GameEngineScript::instance();
    if (g && !g->targetCompleted)
        if (AudioManagerLevels* s = Sounds()) s->SndGoalMiss();
}

void UIManager::ActivateBallBonusText() {
    GameEngineScript* g = GameEngineScript::instance();
    if (!g) return;
    StartRoutine(DoBonusText(UiKit::Tr("Game.Pose.BonusBall") + " " + std::to_string(g->player().scoreBonus)));
}

// Takes the text by value because it has to outlive the wait; a reference to the caller's
// temporary string would dangle by then.
Routine UIManager::DoBonusText(std::string text) {
    co_await WaitForSeconds{BONUS_TEXT_DELAY};
    ShowText(textBonus.Get(), "Game.Pose.BonusBall", text, UiStyle::GOLDEN, UiAnimations::TEXT_INTRO_IN);
}

// ---- Match end ----

void UIManager::ShowBallsDialog() {
    ballsDialogShown = true;
    NoteDialog("continue");
    if (DialogBalls* d = ballsDialog.Get()) d->Open();
    ShowDim(true);
}

void UIManager::ShowAfterMatch() {
    afterMatchShown = true;
    GameEngineScript* g = GameEngineScript::instance();
    // Rewards are committed before the result dialog opens, so the dialog is handed an engine that
    // has already booked them.
    if (g) g->CommitRewards();
    if (Text* t = textComplete.Get()) t->gameObject().SetActive(false);
    if (Text* t = textBonus.Get()) t->gameObject().SetActive(false);
    if (TipTextController* tip = tipSkipText.Get()) tip->ShowTip(false);
    if (g && g->isMultiplayer()) {
        NoteDialog("multiplayerResult");
        if (GameObject* m = dialogAfterMatchMultipl.Get()) m->SetActive(true);
    } else {
        NoteDialog("result");
        // The single-player result needs the rules engine for its content. Without it the dim
        // still goes up, but no dialog opens.
        if (AfterMatchDialog* d = dialogAftermatchSinglepl.Get(); d && g) d->Show(*g);
    }
    ShowDim(true);
}

void UIManager::ShowAfterMatchDelay(float delay) { StartRoutine(DoShowAfterMatch(delay)); }

Routine UIManager::DoShowAfterMatch(float delay) {
    co_await WaitForSeconds{delay};
    ShowAfterMatch();
}

// ---- Pause and leaving ----

void UIManager::PauseGame(bool pause) {
    paused_ = pause;
    engine().time().timeScale = pause ? 0.0f : 1.0f;
    if (AudioManagerLevels* s = Sounds()) s->EnablePause(pause);
}

void UIManager::OnPauseGame() {
    // A second request while paused would open the dialog and note it again.
    if (paused_) return;
    PauseGame(true);
    ShowDim(true);
    NoteDialog("pause");
    if (PauseDialog* p = pauseDialog.Get()) p->Open();
}

// Reached through the pause dialog's closed event, so the back key and any other way of closing
// that raises it resume the match alike.
void UIManager::OnPauseClosed() {
    PauseGame(false);
    ShowDim(false);
}

void UIManager::OnApplicationPause(bool paused) {
    // Coming back from the phone's home screen lands on the pause dialog, never in a kick.
    UiDialog* d = dim.Get();
    bool dimShowing = d && d->isOpen();
    // Nothing is opened over a dialog or an existing pause. That also makes it harmless to be
    // called both when the app goes to the background and when it returns.
    if (!dimShowing && !paused_) OnPauseGame();
    (void)paused;
}

// Two locks are needed: the canvases stop the buttons, while inputEnabled stops the back key,
// which does not pass through a canvas.
void UIManager::EnableInput(bool enable) {
    inputEnabled = enable;
    for (const Handle<CanvasGroup>& g : rootCanvas)
        if (CanvasGroup* c = g.Get()) c->interactable = enable;
}

void UIManager::OpenEnergyShop() {
    NoteDialog("energyShop");
    if (DialogHandler* shop = energyShopDialog.Get()) {
        shop->Open();
        return;
    }
    TolvaneLogger::Warning("UIManager: not enough energy for a restart, and this scene has no energy shop");
    if (AudioManagerLevels* s = Sounds()) s->InvalidButton();
}

void UIManager::LoadMenu(int startScreen, int startWorldPage) {
    if (GameObject* s = spinner.Get()) s->SetActive(true);
    EnableInput(false);
    GameEngineScript* g = GameEngineScript::instance();
    // Only a normal single-player level sends the level selection back to its world's page.
    bool handsWorldPage = g && !g->isEndless() && !g->isMultiplayer();
    // Stores the requested screen as given, with -1 standing for no world page.
    leaving = Leave{true, false, startScreen, handsWorldPage ? startWorldPage : -1};
    PauseGame(false);
    if (!SceneRegistry::Find(SceneFlow::MAIN_MENU)) {
        TolvaneLogger::Warning("UIManager: this build has no MainMenu scene to go back to");
        return;
    }
    // Sent only once the menu scene is known to exist, so listeners do not hear of a departure
    // that is not happening.
    OnLeavingLevel.Invoke();
    // The menu opens on the page asked for, knowing it comes from a level; the world page
    // travels only for normal single-player levels.
    std::optional<int> worldPage;
    // Left empty rather than set to a number, so that page 0 stays a real choice.
    if (handsWorldPage) worldPage = startWorldPage;
    // The screen number is clamped before the cast: 5 becomes 2 and -1 becomes 0.
    SceneFlow::LoadMenu(engine(), static_cast<MenuScreen>(std::clamp(startScreen, 0, 2)), worldPage);
}

void UIManager::RestartLevel() {
    EnableInput(false);
    leaving = Leave{false, true, 0, -1};
    PauseGame(false);
    OnLeavingLevel.Invoke();
    // The same level again, as it was asked for (the scene alone would play its world's first).
    LevelRequest again;
    // Copies the whole earlier request, so its other settings survive, and then replaces the level
    // with the one actually being played.
    if (const LevelRequest* asked = scene().setup<LevelRequest>()) again = *asked;
    if (GameEngineScript* g = GameEngineScript::instance()) again.level = g->GetLevelConfig().GetLevel();
    engine().LoadScene(engine().sceneName(), again);
}

void UIManager::RestartLevelIn(float seconds) { StartRoutine(DoRestart(seconds)); }

Routine UIManager::DoRestart(float seconds) {
    // Waits in real time, so a restart asked for during a pause still arrives although the time
    // scale is 0.
    co_await WaitForSecondsRealtime{seconds};
    RestartLevel();
}

void UIManager::DisableSkipTipForEver() {
    skipTipDisabled = true;
    if (TipTextController* tip = tipSkipText.Get()) {
        tip->DisableForEver();
        return;
    }
    // With no tip object in the scene the switch is stored directly, so the player's choice is
    // still kept.
    TolvanePrefs::SetInt(KEY_TIP_SKIP, 1);
    TolvanePrefs::Save();
}

}  // namespace velmora
