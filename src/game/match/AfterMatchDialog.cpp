/*
 * Copies a finished match's results into the screen, plays them in step by step and then routes
 * the player on. Show resets the widgets, has UpdateDialog pick the texts and the win flag, and
 * starts RunAnimations, which reads that flag, so UpdateDialog must come first. Restart and
 * continue either leave at once or park their choice in nextAction behind the coin offer, whose
 * completion event resumes it through DoNextAction. Both exits set leaving_, after which presses
 * of those two buttons do nothing.
 */
#include "game/match/AfterMatchDialog.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/localization/LanguageController.h"
#include "game/match/DialogDoubleCoins.h"
#include "game/match/GameEngineScript.h"
#include "game/match/LevelController.h"
#include "game/match/UIManager.h"
#include "game/progression/EnergyManager.h"
#include "game/services/ShareService.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiCountingNumber.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"

namespace velmora {

namespace {
AudioManagerLevels* Sounds() { return AudioManagerLevels::instance(); }
void SetActive(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

void AfterMatchDialog::Start() {
    if (Button* b = buttonShare.Get()) b->gameObject().SetActive(ShareService::IsEnabled());
    if (Button* b = buttonRestart.Get()) Listen(b->onClick, this, &AfterMatchDialog::OnRestartClicked);
    if (Button* b = buttonContinue.Get()) Listen(b->onClick, this, &AfterMatchDialog::OnMainMenuClicked);
    if (Button* b = buttonShare.Get()) Listen(b->onClick, this, &AfterMatchDialog::OnShareClicked);
    if (Button* b = buttonSendGift.Get()) Listen(b->onClick, this, &AfterMatchDialog::OnOpenSendGift);
    if (Button* b = buttonEnergyShop.Get()) Listen(b->onClick, this, &AfterMatchDialog::OnOpenEnergyShopClicked);
    if (DialogDoubleCoins* d = dialogDoubleRewards.Get()) {
        // The same 3 that HandleOnDoubleCoinComplete passes to GiveDoubleCoins; change both
        // together.
        d->factor = 3;
        Listen(d->OnDoubleCoinComplete, this, &AfterMatchDialog::HandleOnDoubleCoinComplete);
    }
}

bool AfterMatchDialog::isOpen() const {
    UiDialog* d = dialog.Get();
    return d && d->isOpen();
}

void AfterMatchDialog::Show(GameEngineScript& game) {
    endless_ = game.isEndless();
    SetActive(normalStars, !endless_);
    SetActive(endlessStars, false);
    for (const Handle<GameObject>& s : {star1, star2, star3}) ShowStar(s, false);
    currentLevel = game.GetLevelConfig().GetLevel();
    const GameEngineScript::Player& me = game.GetPlayer(0);
    score = me.score;
    // Both counters start at 0 so that RunAnimations can count them up to the results.
    if (UiCountingNumber* n = textScore.Get()) n->Set(0);
    if (UiCountingNumber* n = textCoins.Get()) n->Set(0);
    SetActive(textPersonalBest.Get() ? Handle<GameObject>(&textPersonalBest->gameObject()) : Handle<GameObject>(), false);
    UpdateDialog(game);
    SetActive(leaderboardPanel, true);
    if (Button* b = buttonSendGift.Get()) b->gameObject().SetActive(me.collectedGifts > 0);
    SetActive(coinDoubler, me.hasCoinDoubler);
    if (AudioManagerLevels* s = Sounds()) s->StopWindSnd();
    if (UiDialog* d = dialog.Get()) d->Show();
    // The results go in by value, so the routine holds no reference to the game across its waits.
    StartRoutine(RunAnimations(game.GetStars(), me.score, me.coins, me.isPersonalBest()));
}

void AfterMatchDialog::UpdateDialog(GameEngineScript& game) {
    const GameEngineScript::Player& me = game.GetPlayer(0);
    if (Text* t = textBest.Get()) t->text = UiKit::Tr("Game.Aftermatch.PreviousBest") + " " + std::to_string(me.previousBest);
    if (Text* t = textLevel.Get())
        t->text = LanguageController::FormatStringText("Prematch.Level", game.GetLevelConfig().GetLevel().ToString());
    if (game.isEndless())
        SetCompletionTextEndless(me.hits);
    else
        SetCompletionTextStars(game.GetStars());
    LevelController* lc = game.levelController();
    // Restart is hidden while the tutorial runs; with no level controller it stays shown.
    UpdateButtons(!(lc && lc->runTutorial));
}

// Three stars or more take the Stars3 text, 1 or 2 take Stars12 and none takes Stars0. A single
// star already counts as a win.
void AfterMatchDialog::SetCompletionTextStars(int stars) {
    Text* t = textWin.Get();
    std::string_view key = stars >= 3 ? "Game.Aftermatch.Stars3" : stars >= 1 ? "Game.Aftermatch.Stars12" : "Game.Aftermatch.Stars0";
    win = stars >= 1;
    // Recorded before the label check, so textsShown gets the key even when there is no label.
    if (UIManager* ui = UIManager::instance()) ui->textsShown.emplace_back(key);
    if (!t) return;
    t->text = UiKit::Tr(key);
    UiKit::SetGradient(*t, win ? textColorSuccess : textColorFail);
}

// Endless runs are judged by hits: 11 or more win with the Stars3 text, 6 to 10 win with an empty
// label, and 5 or fewer lose with an empty label. RunAnimations skips the text intro and its sound
// when the label is empty.
void AfterMatchDialog::SetCompletionTextEndless(int hits) {
    Text* t = textWin.Get();
    if (hits > 10) {
        win = true;
        if (UIManager* ui = UIManager::instance()) ui->textsShown.emplace_back("Game.Aftermatch.Stars3");
        if (t) {
            t->text = UiKit::Tr("Game.Aftermatch.Stars3");
            UiKit::SetGradient(*t, textColorSuccess);
        }
        return;
    }
    win = hits >= 6;
    if (!t) return;
    t->text.clear();
    if (!win) UiKit::SetGradient(*t, textColorFail);
}

void AfterMatchDialog::UpdateButtons(bool enableRestart) {
    if (Button* b = buttonRestart.Get()) b->gameObject().SetActive(enableRestart);
}

// A star with an Animator is driven by its visibility flag; one without is simply switched on or
// off.
void AfterMatchDialog::ShowStar(const Handle<GameObject>& star, bool animate) {
    GameObject* s = star.Get();
    if (!s) return;
    Animator* a = s->GetComponent<Animator>();
    if (!a) {
        s->SetActive(animate);
        return;
    }
    a->SetBool(UiAnimations::IS_VISIBLE, animate);
    // Hiding jumps straight to the Hidden state instead of waiting for a transition.
    if (!animate) a->Play("Hidden");
}

// The waits add up: with 3 stars the score starts at 0.3 s, the stars come at 0.8, 1.3 and 1.8 s,
// the text at 2.3 s and the coins at 2.7 s. An endless run reaches its coins at 2.2 s. A personal
// best follows 1.5 s after the coins.
Routine AfterMatchDialog::RunAnimations(int stars, int score, int coins, bool isPersonalBest) {
    co_await WaitForSeconds{0.3f};
    if (UiCountingNumber* n = textScore.Get()) n->CountTo(score);
    if (AudioManagerLevels* s = Sounds()) {
        if (win)
            s->SndVictory();
        else
            s->SndLose();
    }
    if (endless_) {
        SetActive(endlessStars, true);
        co_await WaitForSeconds{1.0f};
        co_await WaitForSeconds{0.5f};
    } else {
        co_await WaitForSeconds{0.5f};
        const Handle<GameObject> marks[3] = {star1, star2, star3};
        // The bound of 3 keeps the index inside marks whatever stars holds; 2 stars light star1
        // and star2.
        for (int i = 0; i < stars && i < 3; ++i) {
            ShowStar(marks[i], true);
            if (AudioManagerLevels* s = Sounds()) s->SndStar();
            co_await WaitForSeconds{0.5f};
        }
    }
    if (Text* t = textWin.Get(); t && !t->text.empty()) {
        if (Animator* a = t->GetComponent<Animator>()) a->SetTrigger(UiAnimations::TEXT_INTRO_IN);
        if (AudioManagerLevels* s = Sounds()) s->SndStar();
    }
    co_await WaitForSeconds{0.4f};
    if (UiCountingNumber* n = textCoins.Get()) n->CountTo(coins);
    if (GameObject* lb = leaderboardPanel.Get())
        if (Animator* a = lb->GetComponent<Animator>()) a->SetTrigger("leaderboardIn");
    if (isPersonalBest) {
        co_await WaitForSeconds{1.5f};
        if (Text* t = textPersonalBest.Get()) {
            t->gameObject().SetActive(true);
            if (Animator* a = t->GetComponent<Animator>()) a->SetTrigger(UiAnimations::TEXT_INTRO_IN);
        }
    }
}

void AfterMatchDialog::OnRestartClicked() {
    if (leaving_) return;
    EnergyManager* energy = EnergyManager::instance();
    // Checked before the coin offer, so a player without enough energy is sent to the shop and
    // sees no offer. With no energy manager the restart is not held back.
    if (energy && !energy->IsEnoughEnergyForGame()) {
        OnOpenEnergyShopClicked();
        return;
    }
    if (DialogDoubleCoins* d = dialogDoubleRewards.Get(); d && DialogDoubleCoins::IsAvailable()) {
        // Remembered for DoNextAction, because the restart now waits until the offer reports that
        // it is done.
        nextAction = NEXT_RESTART;
        if (Button* b = buttonSendGift.Get()) b->gameObject().SetActive(false);
        if (UIManager* ui = UIManager::instance()) ui->NoteDialog("doubleCoins");
        d->Open();
        return;
    }
    if (UIManager* ui = UIManager::instance()) ui->EnableInput(false);
    RestartLevel();
}

void AfterMatchDialog::OnMainMenuClicked() {
    if (leaving_) return;
    if (AudioManagerLevels* s = Sounds()) s->SndButton();
    // The same offer as on restart, but with no energy check, since RestartLevel is what spends
    // energy.
    if (DialogDoubleCoins* d = dialogDoubleRewards.Get(); d && DialogDoubleCoins::IsAvailable()) {
        nextAction = NEXT_MAIN_MENU;
        if (Button* b = buttonSendGift.Get()) b->gameObject().SetActive(false);
        if (UIManager* ui = UIManager::instance()) ui->NoteDialog("doubleCoins");
        d->Open();
        return;
    }
    LoadMainMenu();
}

void AfterMatchDialog::OnShareClicked() { ShareService::ShareScore(currentLevel, score, "aftermatch"); }

void AfterMatchDialog::OnOpenSendGift() {
    // Gifts go to friends on the social network; with none installed there is no one to send to.
    HandleGiftSent();
}

void AfterMatchDialog::HandleGiftSent() {
    if (Button* b = buttonSendGift.Get()) b->gameObject().SetActive(false);
    SetActive(toast, true);
}

void AfterMatchDialog::OnOpenEnergyShopClicked() {
    if (UIManager* ui = UIManager::instance()) ui->OpenEnergyShop();
}

// Runs whether or not the video was watched: both cases go on to nextAction and differ only in the
// coins and the delay. Input goes off first, so that the delay is not interrupted by another
// press.
void AfterMatchDialog::HandleOnDoubleCoinComplete(bool videoWatched) {
    if (UIManager* ui = UIManager::instance()) ui->EnableInput(false);
    float delay = NEXT_AFTER_CLOSE;
    if (videoWatched) {
        GameEngineScript* g = GameEngineScript::instance();
        int added = g ? g->GiveDoubleCoins(3) : 0;
        if (UiCountingNumber* n = textCoins.Get()) {
            if (Text* t = n->GetComponent<Text>()) UiKit::SetGradient(*t, UiStyle::GOLDEN);
            // Builds on the counter's target rather than the number on display, so a count still
            // under way does not skew the total: a target of 40 with 80 added runs to 120.
            n->CountTo(n->target() + added);
        }
        delay = NEXT_AFTER_WATCH;
    }
    StartRoutine(DoNextAction(delay));
}

Routine AfterMatchDialog::DoNextAction(float delay) {
    co_await WaitForSeconds{delay};
    if (nextAction == NEXT_RESTART)
        RestartLevel();
    else
        LoadMainMenu();
}

// Spends the energy for the new match without checking it; OnRestartClicked has done that, also on
// the way through the offer. Setting leaving_ keeps a second press from spending it again.
void AfterMatchDialog::RestartLevel() {
    leaving_ = true;
    if (EnergyManager* energy = EnergyManager::instance()) energy->ConsumeEnergyGame();
    if (UIManager* ui = UIManager::instance()) ui->RestartLevelIn(UIManager::RESTART_DELAY);
}

void AfterMatchDialog::LoadMainMenu() {
    leaving_ = true;
    // An endless run returns to the start page, a level match to the level page.
    if (UIManager* ui = UIManager::instance())
        ui->LoadMenu(endless_ ? UIManager::MENU_START : UIManager::MENU_LEVELS, currentLevel.world);
}

}  // namespace velmora
