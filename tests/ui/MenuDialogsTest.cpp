// The menu's dialogs doing what they offer: the energy shop's state and its fill for
// gold balls, the name dialog's OK, the sound switches, the rate dialog after a good
// run of games, the credits' version, and links that reach the browser only when safe.
#include "ui/MenuFixture.h"

#include "engine/InputField.h"
#include "engine/SilentAudioBackend.h"
#include "game/audio/AudioSettings.h"
#include "game/common/TolvanePrefs.h"
#include "game/progression/EnergyManager.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/LevelManager.h"
#include "game/progression/MessageStore.h"
#include "game/progression/StatsCollector.h"
#include "game/ui/NameDialog.h"

namespace velmora::testing {
namespace {

class MenuDialogsTest : public MenuFixture {};

TEST_F(MenuDialogsTest, TheEnergyShopOffersTheFillUntilThePoolIsFull) {
    // The pool lacks 0.5 of its 100, and at 0.1 energy a second that is the 5 s expected below. A
    // fifth game would need 5 x 21 = 105, or 5.5 more, hence the 55 s that must not appear. The
    // time stamp is set to now so that no refill is credited for time already gone.
    GameData::SetEnergy(99.5f);
    GameData::SetEnergyTs(DateTime::Now());
    StartGame();
    GameData::SetGoldBalls(3);  // the fill costs 4
    Click("EnergyShop");
    EXPECT_TRUE(Shows("Refill and keep playing!"));
    // Four starts are all a pool holds: what comes next is the pool filling up, in 5 s
    // (not the 55 s to a fifth start at 105 energy, which never comes).
    EXPECT_TRUE(Shows("Next game in 00:05"));
    // Matches a separate label holding only the time, since the shop's longer sentence would not
    // equal this text.
    EXPECT_TRUE(Shows("00:05")) << "the header's energy says the same";
    // Click insists on a clickable target, so the button does take the press while the player is
    // short; the purchase itself is refused and leaves both balances alone.
    Click("EnergyShopDialog/Fill");
    EXPECT_FLOAT_EQ(EnergyManager::instance()->energy(), 99.5f) << "three gold balls buy nothing";
    EXPECT_EQ(ResourceManager::instance().GetGoldBalls(), 3);

    // Brings the balance to exactly the price of 4, so the fill must go through and leave zero.
    ResourceManager::instance().AddGoldBalls(1);
    Click("EnergyShopDialog/Fill");
    EXPECT_FLOAT_EQ(EnergyManager::instance()->energy(), 100.0f);
    EXPECT_EQ(ResourceManager::instance().GetGoldBalls(), 0);
    EXPECT_TRUE(Shows("Your energy is full!"));
    EXPECT_FALSE(Shows("Next game in 00:05"));
    EXPECT_FALSE(Clickable("EnergyShopDialog/Fill")) << "a full pool is not sold again";
}

TEST_F(MenuDialogsTest, TheNameDialogTakesOnlyANameOthersMaySee) {
    GameData::SetPlayerNameGenerated("Player4821");
    StartGame();
    Click("Settings");
    Click("SettingsDialog/Name");
    auto* field = Find<NameDialog>()->input.Get();
    EXPECT_EQ(field->text(), "Player4821") << "it starts with the name shown today";
    field->SetText("");
    EXPECT_FALSE(Clickable("NameDialog/Ok"));
    // A control character after a good name is enough to disable OK.
    field->SetText("Ana\x01");
    EXPECT_FALSE(Clickable("NameDialog/Ok"));
    // Letters outside ASCII are accepted and must be stored unchanged.
    field->SetText("Ana Lúcia");
    Click("NameDialog/Ok");
    EXPECT_EQ(GameData::GetPlayerNameUser(), "Ana Lúcia");
    // OK closes the name dialog alone; the settings it was opened from stay up.
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"MainMenu", "SettingsDialog"}));
    EXPECT_EQ(engine().silentAudio().Count("SndGiftReceive"), 1);
}

TEST_F(MenuDialogsTest, TheSoundSwitchesFlipTheStoredSettings) {
    StartGame();
    Click("Settings");
    Click("Music/Switch");
    EXPECT_FALSE(AudioSettings::IsOn(AudioSettings::MUSIC_KEY));
    EXPECT_TRUE(AudioSettings::IsOn(AudioSettings::SOUNDS_KEY));
    Click("Sound/Switch");
    EXPECT_FALSE(AudioSettings::IsOn(AudioSettings::SOUNDS_KEY));
    // The second press on the same switch shows that it toggles, where the first could only show
    // that it turns off.
    Click("Music/Switch");
    EXPECT_TRUE(AudioSettings::IsOn(AudioSettings::MUSIC_KEY));
}

TEST_F(MenuDialogsTest, AfterTenGamesAndAGoodOneTheRateDialogComesUpOnce) {
    // Set before the start, and after SetUp has reset the collector, so the run begins with ten
    // games counted.
    TolvanePrefs::SetInt(StatsCollector::KEY_GAMES_SP, 10);
    StartGame();
    // Set just before the menu is loaded again, because it is this return to the menu that brings
    // the dialog up.
    MessageStore::instance()->SetPreviousGame(2);
    SceneFlow::LoadMenu(engine(), MenuScreen::LevelSelectMenu, 0);
    Seconds(0.5f);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"MainMenu"}) << "a second after the page";
    Seconds(1.0f);
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"MainMenu", "RateDialog"}));
    // The game count at which the player was asked is stored, here the 10 seeded above.
    EXPECT_EQ(GameData::GetRateLastCheck(), 10);
    Click("RateDialog/Yes");
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://velmora.example/store/rate"});
    EXPECT_EQ(GameData::GetRateNeverCheck(), 1);

    TolvanePrefs::SetInt(StatsCollector::KEY_GAMES_SP, 40);
    SceneFlow::LoadMenu(engine(), MenuScreen::LevelSelectMenu, 0);
    // Longer than the 1.5 s by which the dialog was up the first time, so a late one would still
    // be seen.
    Seconds(2.0f);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"MainMenu"}) << "never again after yes";
}

TEST_F(MenuDialogsTest, CreditsShowTheVersionAndLinksOpenOnlyWebAddresses) {
    StartGame();
    Click("Settings");
    Click("SettingsDialog/Credits");
    EXPECT_TRUE(Shows("[v" + GConfig::Get().version + "]"));
    // Closes the credits so that the settings' own buttons can be pressed again.
    Back();
    Click("SettingsDialog/Website");
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://velmora.example/"});

    ExternalLinks::SetLinks({{"website", "file:///etc/passwd"}, {"rate", "https://x.example/r"}});
    Click("SettingsDialog/Website");
    // The count is still the 1 from the first press: the button took the second press, but its
    // address has the file scheme and was dropped.
    EXPECT_EQ(links.opened.size(), 1u) << "a file address never reaches the browser";
}

TEST_F(MenuDialogsTest, TheBoostRowShowsUnlockedBoostsAndOpensTheirShop) {
    StartGame();
    EXPECT_FALSE(Clickable("Boost_KBoostPowerShot")) << "a new player has no boost yet";
    // The old engine goes before StartGame builds the next one; assigning over it would construct
    // the new engine while the old one was still alive.
    engine_.reset();
    GameData::SetBoost(BoostType::KBoostPowerShot, 3);
    StartGame();
    EXPECT_TRUE(Clickable("Boost_KBoostPowerShot"));
    // Owning one kind of boost unlocks that kind only.
    EXPECT_FALSE(Clickable("Boost_KBoostFreeze"));
    EXPECT_TRUE(Shows("3"));
    Click("Boost_KBoostPowerShot");
    EXPECT_EQ(Dialogs().back(), "BoostShopDialog");
    EXPECT_EQ(Find<BoostShopDialog>()->boostType, BoostType::KBoostPowerShot);
}

}  // namespace
}  // namespace velmora::testing
