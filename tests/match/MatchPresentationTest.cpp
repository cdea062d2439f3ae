// The match as a player sees it in the level scene: the texts of each moment, the pause
// and the ways out, the extra balls and the result screen, the HUD's counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/Text.h"
#include "game/audio/AudioSettings.h"
#include "game/common/LevelRequest.h"
#include "game/common/TolvanePrefs.h"
#include "game/kick/BallController.h"
#include "game/match/AfterMatchDialog.h"
#include "game/match/DialogBalls.h"
#include "game/match/GameEngineScript.h"
#include "game/match/Hud.h"
#include "game/match/HudWidgets.h"
#include "game/match/KickLightControl.h"
#include "engine/Image.h"
#include "game/match/PauseDialog.h"
#include "game/match/PlayerController.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/match/StartDialog.h"
#include "game/match/UIManager.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/ResourceManager.h"
#include "game/uikit/UiAnimations.h"
#include "game/services/VideoAds.h"
#include "game/uikit/UiDialog.h"

namespace velmora {
namespace {

MatchAction Swipe(float dx = 0.0f) {
    MatchAction a;
    a.kind = MatchAction::Kind::Swipe;
    a.dx = dx;
    a.h = 0.2f;
    return a;
}
MatchAction Press(MatchAction::Kind kind, const char* control) {
    MatchAction a;
    a.kind = kind;
    a.control = control;
    return a;
}
// Straight kicks score; a kick far to the side misses.
MatchScript Kicks(int goals, int misses) {
    MatchScript s;
    s.actions.assign(static_cast<size_t>(goals), Swipe());
    s.actions.insert(s.actions.end(), static_cast<size_t>(misses), Swipe(0.9f));
    return s;
}

// Level 1-1 of a fresh player, with its whole interface.
struct LevelScene {
    PrefsStore store;
    ScopedPrefs prefs{store};
    Engine engine;
    ScriptedMatch match{engine};
    explicit LevelScene(Level level = Level(0, 0)) {
        EXPECT_TRUE(engine.LoadSceneNow(LevelRequest::SceneName(level), LevelRequest{level}));
        EXPECT_TRUE(match.Begin());
    }
    UIManager& ui() { return *UIManager::instance(); }
    GameEngineScript& rules() { return *GameEngineScript::instance(); }
    ShootoutController& shot() { return *engine.scene().FindObjectOfType<ShootoutController>(); }
    double now() const { return engine.time().time(); }
    size_t Count(const char* key) { return static_cast<size_t>(std::count(ui().textsShown.begin(), ui().textsShown.end(), key)); }
};

TEST(MatchTexts, EachTurnSaysShootAndHowItWentAndTheLastKickSaysTheLevelIsDone) {
    LevelScene s;
    ASSERT_TRUE(s.ui().startDialogShown) << "the match waits on its start dialog";
    EXPECT_EQ(s.ui().dialogsOpened.front(), "start");
    ASSERT_TRUE(s.match.Play(Kicks(9, 1)));
    EXPECT_EQ(s.Count("Game.Shoot"), 10u);
    EXPECT_EQ(s.Count("Game.ShotSuccess"), 9u);
    EXPECT_EQ(s.Count("Game.Pose.Success"), 9u) << "nine scoring turns";
    EXPECT_EQ(s.Count("Game.Pose.Miss"), 0u) << "the missed last kick ends the match instead";
    EXPECT_EQ(s.Count("Game.Pose.LevelFinish"), 1u);

    LevelScene last;
    ASSERT_TRUE(last.match.Play(Kicks(10, 0)));
    EXPECT_EQ(last.Count("Game.ShotSuccess"), 9u) << "scoring on the last kick shows no success text";
    auto finish = std::find(last.ui().textsShown.begin(), last.ui().textsShown.end(), "Game.Pose.LevelFinish");
    ASSERT_NE(finish, last.ui().textsShown.end());
    EXPECT_EQ(*(finish - 1), "Game.Shoot") << "the finish text follows the last kick's turn text";
}

TEST(MatchTexts, ABoostTextKeepsTheSuccessTextOutOfItsTurn) {
    LevelScene s;
    s.match.PressPlay();
    ASSERT_TRUE(s.engine.RunUntil([&] { return s.shot().GetTouchState() == TouchState::DetectSwipes; }, 5.0f));
    s.ui().HandleOnUseBoost(static_cast<int>(BoostType::KBoostFreeze));
    s.ui().HandleOnUpdatedScore(3);
    EXPECT_EQ(s.ui().textsShown.back(), "Boost.NameFreeze");
    EXPECT_EQ(s.Count("Game.ShotSuccess"), 0u);
    s.ui().StartTurn();
    s.ui().HandleOnUpdatedScore(3);
    EXPECT_EQ(s.Count("Game.ShotSuccess"), 1u) << "the next turn shows it again";
}

TEST(MatchTexts, APinLevelFinishedEarlyShowsTheBallBonusHalfASecondAfterTheFinish) {
    LevelScene s(Level(0, 8));
    std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/tests/levels/1-9.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string err;
    std::optional<MatchScript> script = ParseMatchScript(text.str(), err);
    ASSERT_TRUE(script) << err;
    // Kick by kick, so the test sees the end of the last flight itself.
    for (const MatchAction& a : script->actions) ASSERT_TRUE(s.match.Play(a));
    auto shown = [&](const char* key) { return s.Count(key) > 0; };
    ASSERT_TRUE(s.engine.RunUntil([&] { return shown("Game.Pose.LevelFinishAllTargets"); }, 10.0f));
    const double finish = s.now();
    EXPECT_FALSE(shown("Game.Pose.BonusBall"));
    ASSERT_TRUE(s.engine.RunUntil([&] { return shown("Game.Pose.BonusBall"); }, 2.0f));
    EXPECT_NEAR(s.now() - finish, UIManager::BONUS_TEXT_DELAY, 0.02);
    EXPECT_EQ(s.ui().textBonus->text, "Ball bonus " + std::to_string(s.rules().player().scoreBonus));
    EXPECT_GT(s.rules().player().scoreBonus, 0);
}

TEST(Pause, FreezesTheTurnsWaitsAndTheBallAndResumesWhereTheyWere) {
    LevelScene s;
    s.match.PressPlay();
    ASSERT_TRUE(s.engine.RunUntil([&] { return s.shot().GetTouchState() == TouchState::DetectSwipes; }, 5.0f));
    s.shot().SwipeEnd(0.0f, 0.2f, 0.0f, s.shot().kickPower());
    s.engine.RunFrames(40);  // the run-up and some flight
    BallController* ball = PlayerController::instance()->GetBall();
    const Vec3 at = ball->transform().position();
    const double clock = s.now();

    // The window minimised (a phone's home button): the pause dialog is up as if pressed.
    s.engine.SetApplicationPaused(true);
    s.engine.RunFrames(1);
    ASSERT_TRUE(s.ui().isPaused());
    EXPECT_TRUE(s.ui().pauseDialog->isOpen());
    s.engine.SetApplicationPaused(false);
    s.engine.RunFrames(60 * 5);  // longer than the rest of the flight and the turn's end
    EXPECT_EQ(ball->transform().position(), at) << "the ball hangs where it was";
    EXPECT_NEAR(s.now(), clock, 1e-6) << "game time stands still";
    EXPECT_EQ(s.rules().player().ballsShot, 0) << "the turn has not ended";

    s.ui().pauseDialog->buttonBack->Press();
    EXPECT_FALSE(s.ui().isPaused());
    ASSERT_TRUE(s.engine.RunUntil([&] { return s.rules().player().ballsShot == 1; }, 5.0f));
    EXPECT_GT(s.rules().player().score, 0) << "the kick went on into the goal";
}

TEST(Pause, QuittingGoesToTheMenuPageOfTheLevelsWorldOrTheStartForEndless) {
    struct Case {
        const char* what;
        bool endless;
        int startScreen, worldPage;
    };
    const Case cases[] = {{"a world level", false, UIManager::MENU_LEVELS, 0},
                          {"endless", true, UIManager::MENU_START, -1}};
    for (const Case& c : cases) {
        LevelScene s;
        if (c.endless) s.rules().levelConfig.gameType = LevelConfig::GameType::EndlessMode;
        s.match.PressPlay();
        s.engine.RunFrames(60);
        ASSERT_TRUE(s.match.Play(Press(MatchAction::Kind::Press, "pause"))) << s.match.error();
        ASSERT_TRUE(s.ui().isPaused());
        s.engine.RunFrames(30);  // the dialog comes in on real time
        s.ui().pauseDialog->buttonQuit->Press();
        EXPECT_TRUE(s.ui().leaving.menu) << c.what;
        EXPECT_EQ(s.ui().leaving.startScreen, c.startScreen) << c.what;
        EXPECT_EQ(s.ui().leaving.worldPage, c.worldPage) << c.what;
        EXPECT_FALSE(s.rules().rewardsCommitted()) << "a match given up pays nothing";
        s.engine.RunFrames(1);
        EXPECT_EQ(s.engine.sceneName(), "MainMenu") << c.what;
        EXPECT_FLOAT_EQ(s.engine.time().timeScale, 1.0f) << "the menu does not start frozen";
    }
}

TEST(ExtraBalls, GoldAndVideoGiveTheirBallsAfterTheirDelaysAndASecondEndShowsTheResult) {
    struct Case {
        const char* how;
        int GConfigData::*balls;
        float delay;
    };
    const Case cases[] = {{"gold", &GConfigData::continueBallsBuy, DialogBalls::BUY_DELAY},
                          {"video", &GConfigData::continueBallsVideo, DialogBalls::VIDEO_DELAY}};
    for (const Case& c : cases) {
        LevelScene s;
        const GConfigData& cfg = GConfig::Get();  // the shipped tuning, read with the scene's assets
        const int balls = cfg.*c.balls;
        ASSERT_GT(balls, 0);
        ASSERT_TRUE(s.match.Play(Kicks(8, 2))) << s.match.error();  // 21 of 30 points: two stars
        ASSERT_TRUE(s.ui().ballsDialogShown) << c.how;
        const int gold = ResourceManager::instance().GetGoldBalls();
        // Paid: the gold balls are spent, or the video has played to its end.
        double paidAt = -1.0, ballsAt = -1.0;
        Subscription paid = ResourceManager::OnGoldBallsChanged.Subscribe([&](int) { paidAt = s.now(); });
        Subscription watched = VideoAds::OnVideoAdCompleted().Subscribe([&](AdReward, int) { paidAt = s.now(); });
        Subscription more = GameEngineScript::OnUpdatedBalls.Subscribe([&] { ballsAt = s.now(); });
        ASSERT_TRUE(s.match.Play(Press(MatchAction::Kind::Continue, c.how))) << s.match.error();
        ASSERT_TRUE(s.engine.RunUntil([&] { return ballsAt >= 0.0; }, 3.0f)) << c.how;
        ASSERT_GE(paidAt, 0.0) << c.how;
        EXPECT_NEAR(ballsAt - paidAt, c.delay, 0.05) << c.how;
        EXPECT_EQ(s.rules().player().ballsLeft, balls) << c.how;
        if (std::string(c.how) == "gold") {
            EXPECT_EQ(ResourceManager::instance().GetGoldBalls(), gold - cfg.priceContinue);
        } else {
            EXPECT_EQ(ResourceManager::instance().GetGoldBalls(), gold) << "a video costs no gold balls";
        }
        // Play the extra balls out: this end goes straight to the result.
        MatchScript rest = Kicks(0, balls);
        ASSERT_TRUE(s.match.Play(rest));
        EXPECT_EQ(std::count(s.ui().dialogsOpened.begin(), s.ui().dialogsOpened.end(), "continue"), 1) << c.how;
        EXPECT_EQ(s.ui().dialogsOpened.back(), "result") << c.how;
        EXPECT_TRUE(s.rules().rewardsCommitted());
    }
}

TEST(ExtraBalls, ShortOfGoldBallsNothingIsBoughtAndTheOfferStays) {
    LevelScene s;
    TolvanePrefs::SetInt(GameData::KEY_GOLD_BALLS, 1);
    ASSERT_TRUE(s.match.Play(Kicks(8, 2)));
    ASSERT_TRUE(s.match.Play(Press(MatchAction::Kind::Continue, "gold"))) << s.match.error();
    s.engine.RunFrames(60);
    EXPECT_EQ(ResourceManager::instance().GetGoldBalls(), 1);
    EXPECT_EQ(s.rules().player().ballsLeft, 0);
    EXPECT_TRUE(s.ui().ballsDialog->isOpen());
    EXPECT_TRUE(s.match.Play(MatchScript{{Press(MatchAction::Kind::Continue, "close")}}));
    EXPECT_EQ(s.ui().dialogsOpened.back(), "result") << "closing the offer shows the result";
}

TEST(ResultScreen, ADialogActionWithItsDialogClosedIsAnErrorNamingTheAction) {
    LevelScene s;
    EXPECT_FALSE(s.match.Play(MatchScript{{Swipe(), Press(MatchAction::Kind::Double, "watch")}}));
    EXPECT_EQ(s.match.error().rfind("action 1: ", 0), 0u) << s.match.error();
    EXPECT_EQ(s.match.error().find('\n'), std::string::npos);
}

TEST(ResultScreen, RestartingFromTheResultPaysTheMatchOnceAndPlaysTheLevelAgain) {
    LevelScene s;
    ASSERT_TRUE(s.match.Play(Kicks(10, 0)));
    ASSERT_TRUE(s.ui().afterMatchShown);
    const int coins = ResourceManager::instance().GetCoins();
    EXPECT_EQ(coins, 90);
    ASSERT_TRUE(s.match.Play(Press(MatchAction::Kind::Press, "restart"))) << s.match.error();
    s.engine.RunFrames(30);
    EXPECT_EQ(ResourceManager::instance().GetCoins(), coins);
    ASSERT_NE(UIManager::instance(), nullptr);
    EXPECT_TRUE(UIManager::instance()->startDialogShown) << "a new match waits on its start dialog";
    EXPECT_FALSE(GameEngineScript::instance()->rewardsCommitted());
}

TEST(Pause, TheSoundSwitchTurnsTheStoredSettingOverAtEveryPress) {
    for (bool onAtStart : {true, false}) {
        LevelScene s;
        AudioSettings::Set(AudioSettings::SOUNDS_KEY, onAtStart);
        s.match.PressPlay();
        s.engine.RunFrames(120);
        ASSERT_TRUE(s.match.Play(Press(MatchAction::Kind::Press, "pause"))) << s.match.error();
        for (bool expected : {!onAtStart, onAtStart}) {
            ASSERT_TRUE(s.match.Play(Press(MatchAction::Kind::Press, "sound"))) << s.match.error();
            EXPECT_EQ(AudioSettings::IsOn(AudioSettings::SOUNDS_KEY), expected) << "sounds were on: " << onAtStart;
        }
    }
}

TEST(Pause, RestartingPlaysTheSameLevelAgainForAGamesEnergy) {
    LevelScene s(Level(0, 1));
    s.match.PressPlay();
    s.engine.RunFrames(120);
    ASSERT_TRUE(s.match.Play(Press(MatchAction::Kind::Press, "pause"))) << s.match.error();
    s.engine.RunFrames(30);
    const float energy = EnergyManager::instance()->energy();
    s.ui().pauseDialog->buttonRestart->Press();
    s.engine.RunFrames(60);
    ASSERT_NE(GameEngineScript::instance(), nullptr);
    EXPECT_EQ(GameEngineScript::instance()->GetLevelConfig().GetLevel().ToString(), "1-2");
    EXPECT_TRUE(UIManager::instance()->startDialogShown) << "a new match waits on its start dialog";
    EXPECT_NEAR(EnergyManager::instance()->energy(), energy - EnergyManager::instance()->energyGame, 0.5f);
}

TEST(Hud, BallsCountDownAndPulseFromTwoLeftAndStarsLightAsTheScoreGrows) {
    LevelScene s;
    Hud* hud = s.ui().hudSingle.Get();
    ASSERT_NE(hud, nullptr);
    s.engine.RunFrames(1);
    EXPECT_EQ(hud->ballsText->text, "10/10");
    ASSERT_TRUE(s.match.Play(Kicks(8, 0)));
    EXPECT_EQ(hud->ballsText->text, "2/10");
    EXPECT_TRUE(hud->animatorBallsText->GetBool(UiAnimations::ATTENTION_ON));
    s.engine.RunFrames(70);  // the stars follow the bar a second later
    const int stars = s.rules().GetStars();
    EXPECT_EQ(stars, 2) << "21 of 30 points";
    EXPECT_TRUE(hud->star1->isEnabled());
    EXPECT_TRUE(hud->star2->isEnabled());
    EXPECT_FALSE(hud->star3->isEnabled());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(KickLights, AKickFlashesItsLightThenShowsHowItWent) {
    Engine engine;
    GameObject* panel = engine.scene().CreateObject("Panel");
    auto* res = panel->AddComponent<LightResources>();
    res->spritesHudLight = {"unset", "success", "failed"};
    GameObject* flash = engine.scene().CreateObject("Flash", &panel->transform());
    res->flashImage = flash->AddComponent<Image>();
    flash->SetActive(false);
    KickLightControl* lights[2];
    for (KickLightControl*& l : lights) {
        GameObject* o = engine.scene().CreateObject("Light", &panel->transform());
        l = o->AddComponent<KickLightControl>();
        l->image = o->AddComponent<Image>();
        l->SetState(LightState::Unset);
    }
    engine.RunFrames(1);
    lights[1]->UpdateStateTo(LightState::Failed);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(flash->transform().parent(), &lights[1]->transform()) << "the one flash moves to the light";
    EXPECT_EQ(lights[1]->image->sprite, "unset") << "the light changes under the flash";
    engine.RunFrames(static_cast<int>(KickLightControl::FLASH_SECONDS * 60.0f) + 2);
    EXPECT_EQ(lights[1]->state(), LightState::Failed);
    EXPECT_EQ(lights[1]->image->sprite, "failed");
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(lights[0]->image->sprite, "unset");
}

}  // namespace
}  // namespace velmora
