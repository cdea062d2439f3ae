// The boost interface on the real level scene: the buttons and their states, the cards
// and their slots, the snow, the shop's purchases and every count refreshed after one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "game/boosts/BoostButtonIngame.h"
#include "game/boosts/BoostButtonScript.h"
#include "game/boosts/BoostCard.h"
#include "game/boosts/BoostCollectController.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/BoostPanel.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/boosts/SnowParticleController.h"
#include "game/match/GameEngineScript.h"
#include "game/common/LevelRequest.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/GoalieScript.h"
#include "game/pitch/HumanWallScript.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"

namespace velmora::test {
namespace {

using BT = BoostType;

// Level 1-7 (no boost introduced there) for a player holding `stock`, the match begun.
struct Interface {
    PrefsStore& store;
    // Set up before the constructor body runs, because the GameData calls there must already land
    // in this test's store. Members are destroyed in reverse order, so it also outlasts the engine
    // and the match declared below it.
    ScopedPrefs scopedPrefs{store};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ScriptedMatch> match;

    // A boost listed in `stock` is unlocked, even with a count of 0; one left out stays locked and
    // gets no button. Levels count from zero, so Level(0, 6) is 1-7. Stock and coins are written
    // before the scene loads, so the panel is built from them.
    Interface(PrefsStore& s, const std::map<BT, int>& stock, int coins = 100, Level level = Level(0, 6)) : store(s) {
        for (auto [type, count] : stock) GameData::SetBoost(type, count);
        GameData::SetCoins(coins);
        GameData::Flush();
        // A fixed seed, so that random draws during the match repeat from run to run.
        Random::Seed(1);
        engine = std::make_unique<Engine>();
        match = std::make_unique<ScriptedMatch>(*engine);
        const LevelRequest request{level};
        // EXPECT rather than ASSERT: gtest's fatal assertions return from the function, which a
        // constructor does not allow. A failed load is therefore reported, but the test goes on.
        EXPECT_TRUE(engine->LoadSceneNow(request.SceneName(), request));
        EXPECT_TRUE(match->Begin());
        match->PressPlay();
    }
    ~Interface() {
        // The match was built on the engine, so it goes first, and both go while the scoped
        // preferences are still in place.
        match.reset();
        engine.reset();
    }
    Scene& scene() { return engine->scene(); }
    BoostPanel* panel() { return scene().FindObjectOfType<BoostPanel>(); }
    // Null for a locked boost. The helpers count(), interactable() and Press() dereference the
    // result unchecked, so call them just for boosts that are unlocked.
    BoostButtonIngame* button(BT t) { return panel()->ButtonFor(t); }
    BoostShopDialog* shop() { return scene().FindObjectOfType<BoostShopDialog>(true); }
    BoostCollectController* cards() { return scene().FindObjectOfType<BoostCollectController>(); }
    BoostEngine* boosts() { return BoostEngine::instance(); }
    ShootoutController* shot() { return scene().FindObjectOfType<ShootoutController>(); }
    std::string count(BT t) { return button(t)->textCount->text; }
    bool interactable(BT t) { return button(t)->button->interactable; }
    // The extra frame lets the interface react to the press before the test looks at it.
    void Press(BT t) {
        button(t)->button->Press();
        engine->RunFrames(1);
    }
    // A turn counts as open once the shootout accepts swipes. On a timeout this returns false, so
    // callers assert on it instead of pressing buttons at the wrong moment.
    bool WaitForTurn() {
        return engine->RunUntil([&] { return shot()->GetTouchState() == TouchState::DetectSwipes; }, 20.0f);
    }
    // Comes back before the next turn is open: a test can look at the state during the kick right
    // afterwards, and has to call WaitForTurn before it uses a boost button again.
    void Kick(float h = 0.2f, float dx = 0.0f) {
        MatchAction a;
        a.kind = MatchAction::Kind::Swipe;
        a.h = h;
        a.dx = dx;
        match->Play(a);
    }
    // Lets every card finish its flight.
    void Settle() { engine->RunFrames(60); }
};

TEST(BoostButtons, OneButtonPerUnlockedBoostWithItsStockOrAPlus) {
    PrefsStore store;
    Interface ui(store, {{BT::KBoostPowerShot, 4}, {BT::KBoostMultiball, 0}});
    EXPECT_EQ(ui.count(BT::KBoostPowerShot), "4");
    EXPECT_EQ(ui.count(BT::KBoostMultiball), "+");
    EXPECT_EQ(ui.button(BT::KBoostFreeze), nullptr) << "locked: no button";
    EXPECT_EQ(ui.button(BT::KBoostPowerShot)->imageIcon->sprite, GConfig::Get().GetIconBoost(BT::KBoostPowerShot));
    int shown = 0;
    // The panel's list can hold inactive buttons too, so the active ones are counted to show that
    // no locked boost has one.
    for (auto& b : ui.panel()->buttons) shown += b->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

TEST(BoostButtons, AnEmptyStockOpensTheShopAndHoldsTheMatchInsteadOfUsingABoost) {
    PrefsStore store;
    Interface ui(store, {{BT::KBoostMultiball, 0}});
    ASSERT_TRUE(ui.WaitForTurn());
    ui.Press(BT::KBoostMultiball);
    EXPECT_FALSE(ui.boosts()->IsUsingBoost(BT::KBoostMultiball));
    ASSERT_TRUE(ui.shop()->isOpen());
    EXPECT_EQ(ui.shop()->boostType, BT::KBoostMultiball);
    EXPECT_EQ(ui.engine->time().timeScale, 0.0f) << "the turn waits while the player shops";
    // The back key closes it, as it closes every dialog.
    ui.engine->input().FeedKey(KeyCode::Escape, true);
    // Press and release each get a frame of their own. Frames still run with the time scale at 0,
    // otherwise the dialog could not be closed from the keyboard.
    ui.engine->RunFrames(1);
    ui.engine->input().FeedKey(KeyCode::Escape, false);
    ui.engine->RunFrames(1);
    EXPECT_FALSE(ui.shop()->isOpen());
    EXPECT_EQ(ui.engine->time().timeScale, 1.0f);
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostMultiball), 0);
}

TEST(BoostButtons, APressUsesOneAndTheButtonRestsUntilItsBoostHasRunOut) {
    PrefsStore store;
    Interface ui(store, {{BT::KBoostPowerShot, 3}, {BT::KBoostGiantball, 1}});
    ASSERT_TRUE(ui.WaitForTurn());
    ui.Press(BT::KBoostPowerShot);
    EXPECT_TRUE(ui.boosts()->IsUsingBoost(BT::KBoostPowerShot));
    EXPECT_EQ(ui.count(BT::KBoostPowerShot), "2");
    EXPECT_FALSE(ui.interactable(BT::KBoostPowerShot)) << "disabled while it runs";
    EXPECT_TRUE(ui.button(BT::KBoostPowerShot)->effect->activeSelf());
    // The bar shows a quarter for each turn left: a power shot covers two turns, so 2 / 4 = 0.5
    // now and 1 / 4 = 0.25 after the next kick.
    EXPECT_FLOAT_EQ(ui.button(BT::KBoostPowerShot)->progressbar->fillAmount(), 0.5f);
    ui.Press(BT::KBoostPowerShot);
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostPowerShot), 2) << "a press on a running boost does nothing";
    ui.Kick();
    // The giant ball is in stock and not running, so the kick alone is what disables its button.
    EXPECT_FALSE(ui.interactable(BT::KBoostGiantball)) << "no boost during the kick";
    EXPECT_LT(ui.button(BT::KBoostGiantball)->imageIcon->color.r, 0.9f) << "and it looks it";
    EXPECT_EQ(ui.button(BT::KBoostPowerShot)->imageIcon->color, Color::White()) << "the running one glows on";
    ASSERT_TRUE(ui.WaitForTurn());
    EXPECT_TRUE(ui.interactable(BT::KBoostGiantball));
    EXPECT_FALSE(ui.interactable(BT::KBoostPowerShot)) << "one more turn to run";
    EXPECT_FLOAT_EQ(ui.button(BT::KBoostPowerShot)->progressbar->fillAmount(), 0.25f);
    // This kick ends the second and last covered turn. The button comes back because two power
    // shots are still in stock; the effect goes off with the boost.
    ui.Kick();
    ASSERT_TRUE(ui.WaitForTurn());
    EXPECT_TRUE(ui.interactable(BT::KBoostPowerShot));
    EXPECT_FALSE(ui.button(BT::KBoostPowerShot)->effect->activeSelf());
}

// There are three slots for four boosts. The boosts are used directly on the engine, which shows
// that the cards follow its events and not the buttons. Stop wind has a stock of 2 because it is
// used twice.
TEST(BoostCards, ASameBoostReusesItsSlotAndAFourthDifferentOneGetsNone) {
    PrefsStore store;
    Interface ui(store, {{BT::KBoostStopWind, 2}, {BT::KBoostPowerShot, 1}, {BT::KBoostFreeze, 1},
                        {BT::KBoostGiantball, 1}});
    ASSERT_TRUE(ui.WaitForTurn());
    BoostEngine* e = ui.boosts();
    e->UseBoost(BT::KBoostStopWind);
    e->UseBoost(BT::KBoostPowerShot);
    e->UseBoost(BT::KBoostFreeze);
    ui.Settle();
    BoostCollectController* c = ui.cards();
    // Fatal, because the lines below dereference the slots.
    ASSERT_TRUE(c->slots[0] && c->slots[1] && c->slots[2]);
    EXPECT_EQ(c->slots[0]->type(), BT::KBoostStopWind);
    EXPECT_TRUE(c->slots[0]->initialized());
    // PickSlot gives the slot a boost's card already holds, here 1 for the second boost used, and
    // -1 when the boost has no card and no slot is free.
    EXPECT_EQ(c->PickSlot(BT::KBoostPowerShot), 1);
    EXPECT_EQ(c->PickSlot(BT::KBoostGiantball), -1);
    // Kept just to compare addresses later. The card may be gone by then, so do not dereference
    // it.
    BoostCard* first = c->slots[0].Get();
    e->UseBoost(BT::KBoostStopWind);  // again: the same slot, a new card
    e->UseBoost(BT::KBoostGiantball);
    ui.Settle();
    EXPECT_NE(c->slots[0].Get(), first);
    EXPECT_EQ(c->slots[0]->type(), BT::KBoostStopWind);
    for (auto& s : c->slots) EXPECT_NE(s->type(), BT::KBoostGiantball) << "no slot for a fourth boost";
    // Stop wind covers three turns, so a fresh count fills 3 / 4 of the bar.
    EXPECT_FLOAT_EQ(c->slots[0]->progressbar->fillAmount(), 0.75f) << "the restarted count";
}

// A freeze covers the turn it is used in and the one after. The count goes from 2 to 1 at the
// first kick's turn end, where card and snow stay, and to 0 at the second, where both go.
TEST(BoostCards, ACardLeavesItsSlotAtTheTurnEndItsBoostRunsOutAndTheSnowWithTheFreeze) {
    PrefsStore store;
    Interface ui(store, {{BT::KBoostFreeze, 1}});
    ASSERT_TRUE(ui.WaitForTurn());
    ui.Press(BT::KBoostFreeze);
    ui.Settle();
    auto* snow = ui.scene().FindObjectOfType<SnowParticleController>();
    EXPECT_TRUE(snow->snowing());
    EXPECT_GT(snow->snowParticles->GetComponent<ParticleSystem>()->particleCount(), 20) << "flakes fall";
    BoostCollectController* c = ui.cards();
    ASSERT_TRUE(c->slots[0]);
    ui.Kick();
    ASSERT_TRUE(ui.WaitForTurn());
    EXPECT_TRUE(c->slots[0]) << "one turn left";
    EXPECT_TRUE(snow->snowing());
    ui.Kick();
    ASSERT_TRUE(ui.WaitForTurn());
    EXPECT_FALSE(c->slots[0]);
    EXPECT_FALSE(snow->snowing());
}

// Each level goes through the same sequence: nothing frozen in the turn of the press, something
// frozen in the next, nothing in the one after. The freeze's two turns thus hold the defenders for
// one.
TEST(BoostEffects, FreezeFromTheButtonHoldsTheKeeperAndTheWallForTheNextTurnOnly) {
    // 1-5's keeper comes in at its fourth turn; 1-6's wall stands from the first.
    for (auto [level, kicksBefore] : {std::pair{Level(0, 4), 3}, std::pair{Level(0, 5), 0}}) {
        // A new store and scene for each level, so the first level's spent freeze and progress do
        // not carry over.
        PrefsStore store;
        Interface ui(store, {{BT::KBoostFreeze, 1}}, 100, level);
        // Counts frozen wall players plus the keeper if there is one, so one check serves both the
        // keeper's level and the wall's.
        auto frozen = [&] {
            int n = 0;
            for (HumanWallScript* d : ui.scene().FindObjectsOfType<HumanWallScript>()) n += d->frozen ? 1 : 0;
            if (GoalieScript* g = ui.scene().FindObjectOfType<GoalieScript>()) n += g->isFrozen() ? 1 : 0;
            return n;
        };
        // Wide of the post: three goals would be a hat trick, and its boost a freeze.
        for (int i = 0; i < kicksBefore; ++i) ui.Kick(0.2f, 0.6f);
        ASSERT_TRUE(ui.WaitForTurn());
        ui.Press(BT::KBoostFreeze);
        EXPECT_EQ(frozen(), 0) << level.ToString() << ": the turn-start rule acts from the next turn";
        ui.Kick();
        ASSERT_TRUE(ui.WaitForTurn());
        EXPECT_GT(frozen(), 0) << level.ToString();
        ui.Kick();
        ASSERT_TRUE(ui.WaitForTurn());
        EXPECT_EQ(frozen(), 0) << level.ToString();
    }
}

TEST(BoostShop, ExactCoinsBuyAPackAndEveryCountShowsTheNewStock) {
    PrefsStore store;
    Interface ui(store, {{BT::KBoostMultiball, 0}});
    // Set after the scene has loaded, replacing the 100 coins from the constructor. Price index 1
    // belongs to the pack of three and index 0 to the single boost, so this is exactly enough for
    // the purchase below.
    GameData::SetCoins(GConfig::Get().GetBoostPrice(BT::KBoostMultiball, 1));  // the level's own tuning
    GameData::Flush();
    // A stock display elsewhere (a menu's) follows too.
    GameObject* menu = ui.scene().CreateObject("MenuCount");
    auto* display = menu->AddComponent<BoostButtonScript>();
    display->SetType(BT::KBoostMultiball);
    ASSERT_TRUE(ui.WaitForTurn());
    ui.Press(BT::KBoostMultiball);
    ASSERT_TRUE(ui.shop()->isOpen());
    std::string error;
    ASSERT_TRUE(BoostControls::Buy(ui.scene(), BT::KBoostMultiball, 3, error)) << error;
    // Gives the displays time to catch up before the shown numbers are compared with the saved
    // ones.
    ui.engine->RunFrames(40);
    EXPECT_EQ(GameData::GetCoins(), 0);
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostMultiball), 3);
    EXPECT_EQ(ui.shop()->shownCoins(), 0);
    EXPECT_EQ(ui.shop()->shownStock(), 3);
    EXPECT_EQ(ui.count(BT::KBoostMultiball), "3") << "the in-match button, without reopening";
    EXPECT_EQ(display->shown(), 3);
    EXPECT_FALSE(ui.shop()->coinShopOpen());
    // Short of coins now: nothing changes and the coin shop opens over the boost shop.
    ui.shop()->OnBuy1();
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostMultiball), 3);
    EXPECT_EQ(GameData::GetCoins(), 0);
    EXPECT_TRUE(ui.shop()->coinShopOpen());
}

TEST(BoostShop, APackForALockedBoostUnlocksItOneShort) {
    PrefsStore store;
    Interface ui(store, {}, 5000);
    BoostShopDialog* shop = ui.shop();
    // Opened directly, since a locked boost has no button to press.
    shop->Open(BT::KBoostGiantball);
    ui.engine->RunFrames(2);
    shop->OnBuy2();
    // Three bought leave two in stock, because the unlock takes one. A boost already unlocked with
    // a stock of 0 ends at 3 from the same pack.
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostGiantball), 2);
    EXPECT_EQ(GameData::GetCoins(), 5000 - GConfig::Get().GetBoostPrice(BT::KBoostGiantball, 1));
    ASSERT_NE(ui.button(BT::KBoostGiantball), nullptr) << "the panel shows the newly unlocked boost";
    EXPECT_EQ(ui.count(BT::KBoostGiantball), "2");
}

TEST(BoostShop, APurchaseIsOnDiskTheMomentItIsMade) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velmora-boost-shop-test";
    // The directory name is fixed, so leftovers of an aborted run are cleared first; old stock or
    // coins would spoil the numbers.
    std::filesystem::remove_all(dir);
    PrefsStore::OpenResult opened = PrefsStore::OpenInDataDir(dir);
    ASSERT_TRUE(opened.ok()) << opened.error;
    {
        // The inner scope ends the interface before the store it refers to is reset below.
        Interface ui(*opened.store, {{BT::KBoostFreeze, 1}}, 1000);
        ui.shop()->Open(BT::KBoostFreeze);
        ui.engine->RunFrames(2);
        ui.shop()->OnBuy1();
        // What another process (or this one after a kill) reads from the file now.
        PrefsStore::OpenResult reread = PrefsStore::OpenInDataDir(dir);
        ASSERT_TRUE(reread.ok());
        // The fallbacks differ from the expected values, so a key missing from the file fails the
        // check. One freeze plus one bought makes 2.
        EXPECT_EQ(reread.store->GetInt(GameData::KeyBoost(BT::KBoostFreeze), -1), 2);
        EXPECT_EQ(reread.store->GetInt(GameData::KEY_COINS, 0), 1000 - GConfig::Get().GetBoostPrice(BT::KBoostFreeze, 0));
    }
    // The store is released before its directory is deleted.
    opened.store.reset();
    std::filesystem::remove_all(dir);
}

TEST(BoostCards, BoostsFromAMysteryBoxFlyToTheirButtonAndAreGiven) {
    PrefsStore store;
    Interface ui(store, {{BT::KBoostPowerShot, 1}});
    ASSERT_TRUE(ui.WaitForTurn());
    // The event is raised by hand, so no mystery box has to be hit in the match.
    BoostEngine::OnBoostItemsCollected.Invoke(BT::KBoostPowerShot, 2);
    ui.engine->RunFrames(150);
    // The first card starts the boost (two in, one used); the second finds it running: one in.
    EXPECT_TRUE(ui.boosts()->IsUsingBoost(BT::KBoostPowerShot));
    // Traced from a stock of 1: the first card adds two and uses one, 1 + 2 - 1 = 2, and the
    // second adds one, giving 3.
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostPowerShot), 3);
    EXPECT_EQ(ui.count(BT::KBoostPowerShot), "3");
}

}  // namespace
}  // namespace velmora::test
