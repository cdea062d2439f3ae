// The wardrobe in the real main menu: buying takes the coins and grants the item together,
// wearing and taking off, a short wallet, timed items that extend and run out, and the
// kicker of the next match wearing what was bought.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/common/LevelRequest.h"
#include "game/common/TolvanePrefs.h"
#include "game/localization/LanguageController.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataCustomize.h"
#include "game/progression/PlayerPrefUtils.h"
#include "game/pitch/Footballer.h"
#include "game/pitch/PlayerModifier.h"
#include "game/scenes/Stadium.h"
#include "game/ui/CustomizeDialog.h"
#include "game/ui/ShirtSelectButtonScript.h"

namespace velmora::testing {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// Plays the wardrobe through the real menu: a test sets the coins, opens the dialog, clicks tabs
// and cards by name, then mostly reads the outcome back from GameData and GameDataCustomize
// instead of the widgets. That saved state is shared by whatever engine is running, so a test that
// starts the game more than once has to put it back itself. One test swaps in a store on disk to
// see what a purchase writes, and another carries the purchases into a match scene.
class WardrobeTest : public MenuFixture {
protected:
    // The balance is set after the game has started, so it replaces whatever the start left there.
    // The 0.7 seconds after the click give the dialog time to open before a test clicks inside it.
    void OpenWardrobe(int coins) {
        StartGame();
        GameData::SetCoins(coins);
        TolvanePrefs::Save();
        Click("Customize");
        Seconds(0.7f);
    }
    int Coins() { return GameData::GetCoins(); }
};

// The rows pin the price from both sides: 300 coins for Shirt2 leave 0, while 299 stay 299 and
// bring up the coin shop with nothing worn. The woolly hat takes 400, from 1000 down to 600.
TEST_F(WardrobeTest, BuyingTakesThePriceAndWearsTheItemOrOpensTheCoinShop) {
    struct Row {
        const char* page;
        const char* card;
        int coins;
        int coinsAfter;
        int shirt;
        HatId hat;
        bool coinShop;
    } rows[] = {
        {"TabShirtsPage", "Shirt2", 300, 0, 2, HatId::NoHat, false},  // the exact price leaves nothing
        {"TabShirtsPage", "Shirt2", 299, 299, 0, HatId::NoHat, true},
        {"TabHatsPage", "WoollyHat", 1000, 600, 0, HatId::WoollyHat, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.card) + " with " + std::to_string(r.coins) + " coins");
        // The last row's engine goes before the saved state is changed. Without the relocking
        // below, the 299-coin row would find Shirt2 already owned from the row before and would
        // never test a short wallet.
        engine_.reset();
        GameDataCustomize::SetShirtState(2, ShirtStatus::Locked);
        GameDataCustomize::SetEquippedShirt(0);
        GameDataCustomize::SetHatState(static_cast<int>(HatId::WoollyHat), ShirtStatus::Locked);
        GameDataCustomize::SetEquippedHat(HatId::NoHat);
        OpenWardrobe(r.coins);
        Click(r.page);
        Click(r.card);
        EXPECT_EQ(Coins(), r.coinsAfter);
        EXPECT_EQ(GameDataCustomize::GetEquippedShirt(), r.shirt);
        EXPECT_EQ(GameDataCustomize::GetEquippedHat(), r.hat);
        const auto dialogs = Dialogs();
        // Compared with the row's flag both ways, so a purchase that succeeds must also leave the
        // coin shop closed.
        EXPECT_EQ(std::find(dialogs.begin(), dialogs.end(), "CoinShopDialog") != dialogs.end(), r.coinShop);
    }
}

// Price and item must land in the same save: with two, a game stopped in between would leave coins
// gone without a hat, or a hat that cost nothing.
TEST_F(WardrobeTest, APurchaseReachesTheDiskWholeInOneSave) {
    const std::filesystem::path file = root_ / "prefs.db";
    auto disk = PrefsStore::Open(file);
    // The file-backed store takes over before the game starts, so the menu reads and writes this
    // file from its first frame.
    scopedPrefs_.reset();
    scopedPrefs_.emplace(*disk.store);
    OpenWardrobe(1000);
    Click("TabHatsPage");
    int saves = 0;
    // Hooked in just before the buying click, so saves made while opening the wardrobe don't
    // count. It is unhooked right after, since it holds a reference to a local counter.
    disk.store->SetSavedHook([&saves] { ++saves; });
    Click("VikingHat");
    disk.store->SetSavedHook(nullptr);
    EXPECT_EQ(saves, 1);
    // A second store reads the file afresh, so the checks see what reached the disk and not what
    // the first store holds in memory. 1000 coins less 800 for the Viking hat leave 200.
    auto reread = PrefsStore::Open(file);
    EXPECT_EQ(reread.store->GetInt("coins", 0), 200);
    EXPECT_EQ(reread.store->GetInt(GameDataCustomize::GenerateHatKey(static_cast<int>(HatId::VikingHat)), 0),
              static_cast<int>(ShirtStatus::Owned));
    // The disk store is a local of this test, so the usual one goes back before it is destroyed.
    scopedPrefs_.reset();
    scopedPrefs_.emplace(store);
}

// The same click means different things: on a worn hat it takes the hat off, on a worn shirt it
// changes nothing. The coins stay at 600 after the first purchase, whatever is clicked later.
TEST_F(WardrobeTest, TheWornHatComesOffButTheWornShirtStays) {
    OpenWardrobe(1000);
    Click("TabHatsPage");
    Click("WoollyHat");
    ASSERT_EQ(GameDataCustomize::GetEquippedHat(), HatId::WoollyHat);
    Click("WoollyHat");
    EXPECT_EQ(GameDataCustomize::GetEquippedHat(), HatId::NoHat);
    EXPECT_EQ(Coins(), 600) << "taking it off and putting it on again is free";
    // Bare-headed, the no-hat card is the one worn, with nothing on it to take off.
    Text* noHat = inspector().Find("NoHat/PriceRow/Price").at(0)->GetComponent<Text>();
    // A missing translation turns into "?", so the check fails with a readable text instead of
    // reading an empty optional.
    EXPECT_EQ(noHat->text, LanguageController::GetString("ShopShirt.Equipped").value_or("?"));
    Click("NoHat");
    EXPECT_EQ(GameDataCustomize::GetEquippedHat(), HatId::NoHat);
    Click("WoollyHat");
    EXPECT_EQ(GameDataCustomize::GetEquippedHat(), HatId::WoollyHat);
    EXPECT_EQ(Coins(), 600);
    Click("TabShirtsPage");
    Click("Shirt0");
    EXPECT_EQ(GameDataCustomize::GetEquippedShirt(), 0);
    EXPECT_EQ(Coins(), 600);
}

// One purchase adds 24 hours. With 1 hour left it runs to 25; once it has run out, the next one
// counts from now and gives 24, with nothing carried over. The two purchases take 500 coins each,
// 2000 down to 1000.
TEST_F(WardrobeTest, ATimedItemExtendsFromItsExpiryOrFromNowOnceItRanOut) {
    OpenWardrobe(2000);
    const std::string key = GameDataCustomize::GenerateSpecialItemKey(static_cast<int>(SpecialItemId::CoinCaptainBanner));
    // The expiry is written straight into the preferences, which gives a running item without
    // paying for one.
    PlayerPrefUtils::SetDateTime(key, DateTime::UtcNow().AddSeconds(3600));
    Click("TabItemsPage");
    Click("CoinCaptainBanner");
    EXPECT_EQ(GameDataCustomize::GetSpecialItemTimeLeft(SpecialItemId::CoinCaptainBanner), 25 * 3600);
    // One hour more than the 25 that were left. The time left must then read 0, not minus 3600.
    clock_.Advance(hours(26));
    EXPECT_EQ(GameDataCustomize::GetSpecialItemTimeLeft(SpecialItemId::CoinCaptainBanner), 0);
    Click("CoinCaptainBanner");
    EXPECT_EQ(GameDataCustomize::GetSpecialItemTimeLeft(SpecialItemId::CoinCaptainBanner), 24 * 3600);
    EXPECT_EQ(Coins(), 1000);
}

// The three purchases cost 300, 800 and 500, so 2000 coins cover them with 400 to spare.
TEST_F(WardrobeTest, TheNextMatchsKickerWearsTheShirtTheHatAndTheBannerUntilItRunsOut) {
    OpenWardrobe(2000);
    Click("Shirt2");
    Click("TabHatsPage");
    Click("VikingHat");
    Click("TabItemsPage");
    Click("CoinCaptainBanner");
    ASSERT_TRUE(engine().LoadSceneNow(LevelRequest::SceneName(Level(0, 0)), LevelRequest{Level(0, 0), false, false}));
    BuildStadium(engine().scene(), 0);  // the window builds the stadium and its kicker round the pitch
    Seconds(0.2f);
    auto* dress = Find<PlayerModifier>();
    ASSERT_NE(dress, nullptr);
    Footballer* f = dress->figure.Get();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->shirtTexture(), "shirts/stripes_yellow");
    EXPECT_EQ(dress->currentHat, HatId::VikingHat);
    // Asserted, since the next line goes through the pointer. The parent matters as much as the
    // hat: hung on the head bone, it follows the head as the figure moves.
    ASSERT_NE(dress->hat.Get(), nullptr);
    EXPECT_EQ(dress->hat->transform().parent(), &f->bones[Footballer::HEAD]->transform());
    ASSERT_NE(dress->captainBanner.Get(), nullptr);
    EXPECT_EQ(dress->captainBanner->transform().parent(), &f->bones[Footballer::UPPER_ARM_L]->transform());
    // Nothing that wasn't bought may appear on the figure.
    EXPECT_EQ(dress->propellor.Get(), nullptr);
    // Exactly the 24 hours a newly bought banner lasts. The frames after it give the figure time
    // to notice and drop the banner.
    clock_.Advance(hours(24));
    Seconds(1.2f);
    EXPECT_EQ(dress->captainBanner.Get(), nullptr) << "gone from the figure within a second of running out";
}

// The country is stored in lower case before the wardrobe opens, and its shirt must still be found
// and put at the head of the national group.
TEST_F(WardrobeTest, ThePlayersOwnCountrysShirtComesFirstWhateverTheCase) {
    GameData::SetPlayerNationality("pt");
    OpenWardrobe(0);
    Click("GroupNational");
    GameObject* first = nullptr;
    // Shirt17 serves to reach the list it sits in. The loop then takes the first child that is a
    // shirt card, passing over children of other kinds.
    for (Transform* c : inspector().FindClickable("Shirt17")->transform().parent()->children())
        if (c->gameObject().GetComponent<ShirtSelectButtonScript>()) {
            first = &c->gameObject();
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Shirt17");
}

}  // namespace
}  // namespace velmora::testing
