// A player's way through the menus: start-up, the main menu, a world page, the pre-match
// pop-up, a level start against energy (or the energy shop when it is short), the way
// back with the unlock animation and the coins counting up, the back key, and languages.
#include "ui/MenuFixture.h"

#include "engine/SilentAudioBackend.h"
#include "engine/AudioSource.h"
#include "game/audio/AudioManagerMusic.h"
#include "game/common/LevelRequest.h"
#include "game/common/TolvanePrefs.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GameData.h"
#include "game/progression/LevelManager.h"
#include "game/progression/MessageStore.h"
#include "game/ui/CountingText.h"
#include "game/ui/LevelButtonScript.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MainMenuScript.h"
#include "game/ui/MenuHeader.h"
#include "game/ui/WorldSelectionScript.h"

namespace velmora::testing {
namespace {

// Walks whole routes through the menus by pressing named controls and running frames, then
// compares the page, the dialog stack and the stored progress. Returning from a match is played
// without a match: the test stores the result itself and asks SceneFlow for the menu. Scene
// changes and animations need frames, so a wait stands between a request and its check. The
// helpers look their objects up afresh on each call, which keeps them valid across scene changes,
// but they need the menu scene to be loaded.
class MenuFlowTest : public MenuFixture {
protected:
    MenuScreen Screen() { return Find<MainMenuScript>()->screen(); }
    // The number on display, not the stored balance, so a test can catch the header before it has
    // counted up to the new coins.
    int HeaderCoins() { return Find<MenuHeader>()->counters[MenuHeader::COINS].Get()->shown(); }
    // Searches by level id and gives null when no button has it; the tests use the result
    // directly, so they ask only for levels that have a button.
    LevelButtonScript* Button(Level level) {
        for (LevelButtonScript* b : engine().scene().FindObjectsOfType<LevelButtonScript>(true))
            if (b->id() == level) return b;
        return nullptr;
    }
};

TEST_F(MenuFlowTest, ANewPlayerStartsLevelOneFromAWorldPageAgainstEnergy) {
    StartGame();
    EXPECT_EQ(Screen(), MenuScreen::MainMenu);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(Clickable("Level1-1")) << "the world pages are not out yet";

    Click("Play");
    Seconds(1.0f);
    EXPECT_EQ(Screen(), MenuScreen::LevelSelectMenu);
    EXPECT_EQ(Find<WorldSelectionScript>()->page(), 0);
    EXPECT_TRUE(Shows("Lisbon"));
    EXPECT_FALSE(Clickable("Level1-2")) << "locked";

    Click("Level1-1");
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"MainMenu", "PrematchDialog"}));
    EXPECT_TRUE(Shows("Level 1-1"));

    // Read before the press, because the cost is taken at the press itself and not when the level
    // has loaded.
    float before = EnergyManager::instance()->energy();
    Click("PrematchDialog/Play");
    EXPECT_FLOAT_EQ(EnergyManager::instance()->energy(), before - EnergyManager::instance()->energyGame);
    EXPECT_FALSE(Clickable("PrematchDialog/Play")) << "the menu takes no more presses while the level loads";
    Seconds(0.5f);
    ASSERT_EQ(engine().sceneName(), "LevelWorld1");
    // The request travels with the scene load as its setup object, which is how the level scene
    // learns what to play.
    const LevelRequest* request = engine().scene().setup<LevelRequest>();
    ASSERT_NE(request, nullptr);
    // Levels count from zero in code and from one on screen, so Level(0, 0) is the button
    // Level1-1.
    EXPECT_EQ(request->level, Level(0, 0));
    EXPECT_FALSE(request->multiplayer);
    EXPECT_FALSE(request->runTutorial);
}

TEST_F(MenuFlowTest, WithTooLittleEnergyTheEnergyShopOpensAndNothingIsTaken) {
    // One short of the 21 a game costs; the missing 1 at 0.1 a second gives the 10 s shown at the
    // end.
    GameData::SetEnergy(20.0f);
    GameData::SetEnergyTs(DateTime::Now());
    StartGame();
    Click("Play");
    Click("Level1-1");
    Click("PrematchDialog/Play");
    // The pre-match dialog stays open beneath the shop.
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"MainMenu", "PrematchDialog", "EnergyShopDialog"}));
    EXPECT_FLOAT_EQ(EnergyManager::instance()->energy(), 20.0f);
    EXPECT_EQ(engine().silentAudio().Count("InvalidButton"), 1);
    // Twice the half second in which a paid start reaches its level, so a load begun by mistake
    // would show. The countdown still reads 00:10 afterwards because running frames does not move
    // the fixture's clock.
    Seconds(1.0f);
    EXPECT_EQ(engine().sceneName(), SceneFlow::MAIN_MENU);
    EXPECT_TRUE(Shows("Next game in 00:10")) << "21 energy a game, 0.1 a second";
}

TEST_F(MenuFlowTest, BackFromALevelShowsItsWorldTheUnlockAndTheCoinsCountingUp) {
    StartGame();
    // What the level's end does: the result stored, the match coins marked as not yet
    // shown, and the menu asked for with the played world's page.
    LevelManager::instance()->SetLevelEnd(Level(0, 0), 27, 3);
    ResourceManager::instance().AddCoins(40, true);
    SceneFlow::LoadMenu(engine(), MenuScreen::LevelSelectMenu, 0);
    // Three frames: enough for the menu to load, and early enough to find the unlock running and
    // the coins not yet counted.
    Seconds(0.05f);
    ASSERT_EQ(engine().sceneName(), SceneFlow::MAIN_MENU);
    EXPECT_EQ(Screen(), MenuScreen::LevelSelectMenu);
    EXPECT_EQ(Find<WorldSelectionScript>()->page(), 0);
    EXPECT_TRUE(Button(Level(0, 1))->unlocking());
    // Finishing 1-1 opens 1-2 and nothing beyond it.
    EXPECT_FALSE(Button(Level(0, 2))->unlocking());
    EXPECT_EQ(HeaderCoins(), 100) << "the header starts from the coins before the match";

    Seconds(2.5f);
    EXPECT_EQ(HeaderCoins(), 140);
    // Once the header has shown the 40 new coins nothing is left uncommitted, so a later visit
    // would not count them again.
    EXPECT_EQ(ResourceManager::instance().GetCoinsUncommitted(), 0);
    EXPECT_TRUE(MessageStore::instance()->justUnlockedLevel.IsNull()) << "the marker is used up";
    EXPECT_FALSE(Button(Level(0, 1))->unlocking());
    EXPECT_TRUE(Clickable("Level1-2"));
    EXPECT_TRUE(Shows("3/72"));
}

TEST_F(MenuFlowTest, PassingLevelThreeOpensMultiplayerWithAToast) {
    StartGame();
    EXPECT_FALSE(Clickable("Multiplayer"));
    EXPECT_TRUE(Shows("Complete level 1-3 to unlock"));
    LevelManager* levels = LevelManager::instance();
    // Passes 1-1, 1-2 and 1-3 in order, the last being the one the lock text names.
    for (int l = 0; l < 3; ++l) levels->SetLevelEnd(Level(0, l), 20, 1);
    SceneFlow::LoadMenu(engine(), MenuScreen::LevelSelectMenu, 0);
    Seconds(0.6f);
    EXPECT_FALSE(Shows("Multiplayer unlocked!")) << "the toast waits 1.2 s";
    // Makes 1.8 s in all since the menu was asked for, past the toast's 1.2 s delay.
    Seconds(1.2f);
    EXPECT_TRUE(Shows("Multiplayer unlocked!"));
    // Leaves the world page for the main page, where the multiplayer button is.
    Back();
    Seconds(0.5f);
    EXPECT_TRUE(Clickable("Multiplayer"));
    EXPECT_FALSE(Shows("Complete level 1-3 to unlock"));
}

TEST_F(MenuFlowTest, TheMenuMusicFadesInALevelAndIsBackInTheMenu) {
    StartGame();
    ASSERT_NE(AudioManagerMusic::instance(), nullptr);
    EXPECT_TRUE(AudioManagerMusic::instance()->music.Get()->isPlaying());
    Click("Play");
    Click("Level1-1");
    Click("PrematchDialog/Play");
    // Long enough for the level to be loaded, short enough that the fade is still running.
    Seconds(1.5f);
    ASSERT_EQ(engine().sceneName(), "LevelWorld1");
    EXPECT_TRUE(AudioManagerMusic::instance()->isFadingOut());
    // Back before the fade has ended: the same music comes back up.
    SceneFlow::LoadMenu(engine(), MenuScreen::LevelSelectMenu, 0);
    Seconds(0.5f);
    // Fetched after the load, so that no pointer from before the scene change is used.
    AudioManagerMusic* music = AudioManagerMusic::instance();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isFadingOut());
    // Half a second is enough to undo the fade completely, not just to stop it.
    EXPECT_FLOAT_EQ(music->music.Get()->volume, 1.0f);
    EXPECT_TRUE(music->music.Get()->isPlaying());
}

TEST_F(MenuFlowTest, BackClosesTheTopDialogThenThePageThenAsksToQuit) {
    StartGame();
    Click("Play");
    Click("Level1-1");
    Back();
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(Screen(), MenuScreen::LevelSelectMenu);
    Back();
    EXPECT_EQ(Screen(), MenuScreen::MainMenu);
    Back();
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"MainMenu", "QuitDialog"}));
    // On the quit dialog the back key means no: it closes the dialog and requests nothing.
    Back();
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(engine().quitRequested());
    // Opens the dialog again, since the last press closed it, so that Yes can be tried.
    Back();
    Click("QuitDialog/Yes");
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(MenuFlowTest, SwitchingTheLanguageChangesEveryTextAtOnce) {
    // Written before the start so that the language is there for the whole run. It holds only the
    // few keys checked below.
    WriteStrings("de",
                 "\"MainMenu.Play\" = \"Spielen\";\n"
                 "\"Settings.Title\" = \"Einstellungen\";\n"
                 "\"Lock.UnlockAtLevel\" = \"Schließe Level %d ab\";\n"
                 "\"World.Name1\" = \"Lissabon\";\n"
                 "\"Prematch.Level\" = \"Stufe %d\";\n");
    StartGame();
    Click("Settings");
    Click("SettingsDialog/Language");
    Click("Lang_de");
    EXPECT_EQ(TolvanePrefs::GetString("lang"), "de");
    // The main page behind the dialogs, the dialog itself and its language name all follow.
    EXPECT_TRUE(Shows("Spielen"));
    EXPECT_TRUE(Shows("Einstellungen"));
    // The placeholder is %d, yet what fills it is the level's label, such as 1-3, and not a plain
    // number.
    EXPECT_TRUE(Shows("Schließe Level 1-3 ab"));
    // This name is not in the strings written above, so it does not depend on the translation
    // supplying it.
    EXPECT_TRUE(Shows("Deutsch"));
    EXPECT_FALSE(Shows("Play"));
    // Two steps back clear the dialogs off the main page, so that Play can be pressed.
    Back();
    Back();
    // Controls are found by object name, which stays Play although its text now reads Spielen.
    Click("Play");
    Seconds(0.5f);
    EXPECT_TRUE(Shows("Lissabon"));
    Click("Level1-1");
    EXPECT_TRUE(Shows("Stufe 1-1"));
}

TEST_F(MenuFlowTest, AFirstRunTakesTheSystemLanguageAndKeepsIt) {
    struct Case {
        const char* lang;
        const char* stored;
        const char* playText;
    };
    WriteStrings("de", "\"MainMenu.Play\" = \"Spielen\";\n");
    // German has a strings file and is taken; Japanese has none, so the game falls back to English
    // and stores that.
    for (const Case& c : {Case{"de_DE.UTF-8", "de", "Spielen"}, Case{"ja_JP.UTF-8", "en", "Play"}}) {
        SCOPED_TRACE(c.lang);
        // SetUp has cleared the other locale variables, so LANG alone decides here; TearDown puts
        // the player's own values back.
        setenv("LANG", c.lang, 1);
        // Without this the second case would find the language stored by the first and would no
        // longer be a first run. The reset likewise drops what is held in memory.
        store.DeleteKey("lang");
        MyLocalization::instance().Reset();
        StartGame();
        EXPECT_EQ(TolvanePrefs::GetString("lang"), c.stored);
        EXPECT_TRUE(Shows(c.playText));
        engine_.reset();
    }
}

// Builds the engine and the loading screen by hand, because StartGame marks the tutorial as done
// and would hide the first case.
TEST_F(MenuFlowTest, TheStartUpGoesToTheCoachedFirstMatchUntilItIsDone) {
    struct Case {
        bool tutorialDone;
        const char* scene;
    };
    for (const Case& c : {Case{false, "LevelWorld1"}, Case{true, "MainMenu"}}) {
        SCOPED_TRACE(c.scene);
        GameData::SetTutorialComplete(c.tutorialDone);
        engine_ = std::make_unique<Engine>(EngineOptions{root_ / "assets", root_ / "data"});
        RunObjects::Ensure(engine().scene());
        auto* screen = engine().scene().CreateObject("LoadingScreen")->AddComponent<LoadingScreen>();
        screen->kind = LoadingScreen::Kind::Startup;
        screen->tutorialAvailable = true;
        engine().RunFrames(2);  // the screen is gone with its scene from here on
        ASSERT_EQ(engine().sceneName(), c.scene);
        // Where the scene carries a level request, it must ask for the first level with the
        // coaching switched on.
        if (const LevelRequest* r = engine().scene().setup<LevelRequest>()) {
            EXPECT_EQ(r->level, Level(0, 0));
            EXPECT_TRUE(r->runTutorial);
        }
        // Ends this run before the next case changes the saved flag and builds its own engine.
        engine_.reset();
    }
}

}  // namespace
}  // namespace velmora::testing
