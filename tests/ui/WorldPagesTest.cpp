// The world pages as a finger meets them: a quick flick turns one page even when short,
// a slow drag that stays near its page glides back, the next button stops at the last
// page with the invalid sound, and the backgrounds fade into one another on the way.
#include "ui/MenuFixture.h"

#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/SilentAudioBackend.h"
#include "game/progression/GameData.h"
#include "game/ui/LevelButtonScript.h"
#include "game/ui/MainMenuScript.h"
#include "game/ui/ScrollSnapScript.h"
#include "game/ui/WorldSelectionScript.h"
#include "game/uikit/UiPictures.h"

namespace velmora::testing {
namespace {

class WorldPagesTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        StartGame();
        Click("Play");
        Seconds(1.0f);
        snap = Find<ScrollSnapScript>();
        worlds = Find<WorldSelectionScript>();
        ASSERT_NE(snap, nullptr);
    }
    // A finger across the pages, from x0 to x1 at mid-height, over `seconds`.
    void Drag(float x0, float x1, float seconds) {
        Input& in = engine().input();
        int steps = std::max(2, static_cast<int>(seconds * 60.0f));
        in.FeedTouchDown(0, {x0, 480.0f});
        engine().RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            in.FeedTouchMove(0, {x0 + (x1 - x0) * i / steps, 480.0f});
            engine().RunFrames(1);
        }
        in.FeedTouchUp(0, {x1, 480.0f});
        engine().RunFrames(1);
    }
    ScrollSnapScript* snap = nullptr;
    WorldSelectionScript* worlds = nullptr;
};

TEST_F(WorldPagesTest, AQuickShortFlickTurnsThePageAndASlowShortDragDoesNot) {
    snap->SelectPage(1);
    Seconds(0.1f);
    Drag(380.0f, 220.0f, 0.1f);  // 160 pixels of a 540-pixel page, quickly
    Seconds(1.5f);
    EXPECT_EQ(worlds->page(), 2);
    EXPECT_NEAR(snap->position(), 2.0f / 3.0f, 1e-3f);

    Drag(380.0f, 220.0f, 1.0f);  // the same distance, slowly
    Seconds(1.5f);
    EXPECT_EQ(worlds->page(), 2);
    EXPECT_NEAR(snap->position(), 2.0f / 3.0f, 1e-3f);

    Drag(150.0f, 450.0f, 0.6f);  // past half a page back, slowly
    Seconds(1.5f);
    EXPECT_EQ(worlds->page(), 1);
}

TEST_F(WorldPagesTest, NextStopsAtTheLastPageWithTheInvalidSound) {
    for (int i = 0; i < 3; ++i) {
        Click("NextWorld");
        Seconds(1.0f);
    }
    EXPECT_EQ(worlds->page(), 3);
    EXPECT_FALSE(Clickable("NextWorld"));
    EXPECT_TRUE(Shows("More to come"));
    snap->ScrollNext();
    Seconds(1.0f);
    EXPECT_EQ(worlds->page(), 3);
    EXPECT_EQ(engine().silentAudio().Count("InvalidButton"), 1);
    EXPECT_EQ(engine().silentAudio().Count("SndScrollWorld"), 3);
}

TEST_F(WorldPagesTest, BackgroundsFadeIntoOneAnotherAndHiddenOnesAreSwitchedOff) {
    struct Case {
        float distance;  // pages from the first
        std::array<float, 4> alpha;
        std::array<bool, 4> shown;
    };
    const Case cases[] = {
        {0.5f, {1.0f, 0.5f, 0.0f, 0.0f}, {true, true, false, false}},
        {1.0f, {1.0f, 1.0f, 0.0f, 0.0f}, {false, true, false, false}},
        {2.25f, {1.0f, 1.0f, 1.0f, 0.25f}, {false, false, true, true}},
        {1.5f, {1.0f, 1.0f, 0.5f, 0.0f}, {false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        snap->SelectPage(0);
        engine().scene().FindObjectOfType<ScrollRect>(true)->SetHorizontalNormalizedPosition(c.distance / 3.0f);
        engine().RunFrames(1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(worlds->backgrounds[i].Get()->color.a, c.alpha[i], 1e-3f) << "background " << i;
            EXPECT_EQ(worlds->backgroundElements[i].Get()->activeSelf(), c.shown[i]) << "background " << i;
        }
    }
}

TEST_F(WorldPagesTest, BuyingAWorldWithExactlyItsPriceOpensItsFirstLevel) {
    ResourceManager::instance().AddCoins(2400);  // 2500 with the start grant
    Click("NextWorld");
    Seconds(1.0f);
    EXPECT_FALSE(Clickable("Level2-1"));
    Click("World2/WorldLock/Buy");
    EXPECT_EQ(ResourceManager::instance().GetCoins(), 0);
    EXPECT_TRUE(Clickable("Level2-1"));
    Seconds(0.5f);
    EXPECT_TRUE(Shows("Madrid unlocked!")) << "the toast comes down at once";

    Click("NextWorld");
    Seconds(1.0f);
    Click("World3/WorldLock/Buy");
    EXPECT_EQ(Dialogs().back(), "CoinShopDialog") << "short of coins: the coin shop, nothing bought";
    EXPECT_TRUE(Shows("Not enough coins!"));
}

// Each open level's button tells what the level is about; a locked one keeps it to itself.
class WorldPageButtons : public MenuFixture {};

TEST_F(WorldPageButtons, AnOpenLevelsBadgeShowsItsKindAndALockedOneHasNone) {
    for (int level : {4, 8, 10}) GameData::SetLevelUnlocked(0, level);
    StartGame();
    Click("Play");
    Seconds(1.0f);
    struct Case {
        const char* button;
        const char* picture;  // nullptr: locked, no badge
    };
    for (Case c : {Case{"Level1-1", UiPictures::ICON_BALL}, Case{"Level1-5", UiPictures::ICON_KEEPER},
                   Case{"Level1-9", UiPictures::ICON_PIN}, Case{"Level1-11", UiPictures::ICON_DUCK}, Case{"Level1-20", nullptr}}) {
        SCOPED_TRACE(c.button);
        auto* b = inspector().Find(c.button).at(0)->GetComponent<LevelButtonScript>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->typeBadge.Get()->activeInHierarchy(), c.picture != nullptr);
        if (c.picture) {
            EXPECT_EQ(b->typeIcon.Get()->sprite, UiPictures::Picture(c.picture));
        }
    }
}

}  // namespace
}  // namespace velmora::testing
