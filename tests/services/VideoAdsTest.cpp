// Rewarded videos: what each kind of video pays, to whom it is announced, and what a
// skipped, failed or unavailable video leaves behind.
#include <gtest/gtest.h>

#include <memory>

#include <chrono>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "game/online/SyncService.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/ResourceManager.h"
#include "game/services/DesktopAdsService.h"
#include "game/services/IAnalytics.h"
#include "game/services/IntertitialAds.h"
#include "game/services/ScriptedAdsService.h"
#include "game/services/VideoAds.h"

namespace velmora {
namespace {

// Keeps video results alone; the level and world calls are accepted and dropped.
struct RecordingAnalytics : IAnalytics {
    void LogLevelProgress(Level, int, int, int) override {}
    void LogLevelEnd(Level, int, int, int) override {}
    void LogMultiplayerLevelEnd(Level, int, bool, int, int) override {}
    void LogWorldUnlock(int, int) override {}
    // emplace_back builds a std::string from the view, so the entry stays valid after the caller's
    // buffer is gone.
    void LogVideoResult(std::string_view rewardKind) override { videos.emplace_back(rewardKind); }
    std::vector<std::string> videos;
};

// One call of OnVideoAdCompleted, stored so that tests can check both how many came and what they
// carried.
struct Completion {
    AdReward reward;
    int amount;
};

class VideoAdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The service, the analytics and a fresh ResourceManager go in before any component
        // exists, because VideoAds starts the installed service by itself:
        // ServiceStartsOnceForTheWholeRun finds it initialized without asking for it.
        VideoAds::SetAdsService(&ads);
        IAnalytics::Set(&analytics);
        // The manager is one object for the whole process, so it is overwritten to keep coins
        // earned in an earlier test out of this one.
        ResourceManager::instance() = ResourceManager();
        engine = std::make_unique<Engine>();
        Scene& scene = engine->scene();
        sync = scene.CreateObject("Sync")->AddComponent<SyncService>();
        energy = scene.CreateObject("Energy")->AddComponent<EnergyManager>();
        video = scene.CreateObject("Video")->AddComponent<VideoAds>();
        coinsBefore = ResourceManager::instance().GetCoins();
        energyBefore = energy->energy();
    }
    void TearDown() override {
        // The scene goes first, while the service and analytics it may still reach are installed.
        // The two static pointers are then cleared, because the objects they point to are members
        // of this fixture and die with it.
        engine.reset();
        VideoAds::SetAdsService(nullptr);
        IAnalytics::Set(nullptr);
    }

    int coinsGained() const { return ResourceManager::instance().GetCoins() - coinsBefore; }

    // The energy pool refills with the wall clock; a clock that stands still keeps it exact.
    ManualClock clock{SystemTime(std::chrono::seconds(1772366400))};
    // Member order matters here and for the prefs below: members are destroyed in reverse, so each
    // scope object ends before the clock or store it was given.
    ScopedClock scopedClock{clock};
    PrefsStore store;
    ScopedPrefs scopedPrefs{store};
    ScriptedAdsService ads;
    RecordingAnalytics analytics;
    std::unique_ptr<Engine> engine;
    SyncService* sync = nullptr;
    EnergyManager* energy = nullptr;
    VideoAds* video = nullptr;
    int coinsBefore = 0;
    float energyBefore = 0;
    std::vector<Completion> completions;
    // Subscribed while the fixture is constructed, so before SetUp creates the VideoAds component.
    // Being declared after completions, it is also destroyed before the vector its callback writes
    // to.
    Subscription listening = VideoAds::OnVideoAdCompleted().Subscribe(
        [this](AdReward r, int amount) { completions.push_back({r, amount}); });
};

TEST_F(VideoAdsFixture, EveryKindAndResult) {
    const AdReward kinds[] = {AdReward::Coins, AdReward::EnergyFill, AdReward::ExtraBalls, AdReward::DoubleCoins};
    const ShowResult results[] = {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed};
    for (AdReward kind : kinds) {
        for (ShowResult result : results) {
            SCOPED_TRACE(std::string(AdRewardName(kind)) + " " + ShowResultName(result));
            completions.clear();
            analytics.videos.clear();
            // Two games are paid for out of a full pool to make room for the reward. Without that
            // the cap would swallow part of the 20, and the exact difference checked below would
            // not hold; the ASSERT_LT guards this.
            energy->FillEnergy();
            energy->ConsumeEnergyGame();
            energy->ConsumeEnergyGame();
            energyBefore = energy->energy();
            ASSERT_LT(energyBefore + 20.0f, EnergyManager::MAX_ENERGY);
            // Coins, energy and sync requests carry over from one pass to the next (the first pass
            // alone leaves 80 more coins), so each pass measures from its own starting values.
            coinsBefore = ResourceManager::instance().GetCoins();
            const int syncsBefore = sync->immediateSyncRequests;

            ASSERT_TRUE(video->IsVideosAvailable(kind));
            video->PlayVideoAd(kind);
            ASSERT_EQ(ads.shownPlacements.back(), "rewardedVideo");
            // Nothing is paid while the video runs.
            EXPECT_EQ(coinsGained(), 0);
            EXPECT_TRUE(completions.empty());
            // Complete plays the part of the video ending and returns true because a show was
            // pending; with none pending it returns false, as NoVideoReadyMeansNoShowAndNoCallback
            // checks.
            ASSERT_TRUE(ads.Complete(result));

            const bool watched = result == ShowResult::Finished;
            // Only two of the twelve combinations credit anything here. A finished EnergyFill
            // gives coins 0 and energyAdded 20, so one sync and an announced 20; a finished
            // ExtraBalls gives 0 and 0, so no sync, yet it is still announced, with amount 0.
            const int coins = watched && kind == AdReward::Coins ? 80 : 0;
            const int energyAdded = watched && kind == AdReward::EnergyFill ? 20 : 0;
            EXPECT_EQ(coinsGained(), coins);
            EXPECT_FLOAT_EQ(energy->energy() - energyBefore, static_cast<float>(energyAdded));
            EXPECT_EQ(sync->immediateSyncRequests - syncsBefore, coins + energyAdded > 0 ? 1 : 0);
            if (watched) {
                // Has to be an ASSERT: going on with an empty vector would make the reads of
                // completions[0] undefined.
                ASSERT_EQ(completions.size(), 1u);
                EXPECT_EQ(completions[0].reward, kind);
                EXPECT_EQ(completions[0].amount, coins + energyAdded);
            } else {
                EXPECT_TRUE(completions.empty());
            }
            // Analytics hears of every result, watched or not.
            EXPECT_EQ(analytics.videos, std::vector<std::string>{AdRewardName(kind)});
        }
    }
}

TEST_F(VideoAdsFixture, EnergyVideoNeverOverfillsAndIsAnnouncedWithTheFill) {
    energy->FillEnergy();
    std::vector<float> changes;
    Subscription counting = EnergyManager::OnEnergyChanged.Subscribe([&](float c) { changes.push_back(c); });
    video->PlayVideoAd(AdReward::EnergyFill);
    ads.Complete(ShowResult::Finished);
    EXPECT_FLOAT_EQ(energy->energy(), EnergyManager::MAX_ENERGY);
    ASSERT_EQ(completions.size(), 1u);
    // The announced amount is the nominal reward, not what the pool could take: energy was already
    // at its maximum and stays there, yet listeners are told 20.
    EXPECT_EQ(completions[0].amount, 20);
    // The pool announces the change 0.7 s of game time later, while the bar fills.
    engine->RunFrames(36);
    // At 60 frames a second, 36 frames are 0.6 s and the 12 that follow make 0.8 s, so the two
    // checks bracket the 0.7 s delay.
    EXPECT_TRUE(changes.empty());
    engine->RunFrames(12);
    EXPECT_EQ(changes, std::vector<float>{20.0f});
}

TEST_F(VideoAdsFixture, NoVideoReadyMeansNoShowAndNoCallback) {
    ads.ready = false;
    EXPECT_FALSE(video->IsVideosAvailable(AdReward::Coins));
    // Played in spite of the refusal above: PlayVideoAd has to hold back by itself, even when its
    // caller skips the availability check.
    video->PlayVideoAd(AdReward::Coins);
    EXPECT_TRUE(ads.shownPlacements.empty());
    EXPECT_FALSE(ads.Complete(ShowResult::Finished));
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(analytics.videos.empty());
    EXPECT_EQ(coinsGained(), 0);
}

TEST_F(VideoAdsFixture, RewardAmountsShownInTheShops) {
    EXPECT_EQ(video->GetVideoAdReward(AdReward::EnergyFill), 20);
    // These are the quoted figures. ExtraBalls and DoubleCoins quote the coin amount as well,
    // although finishing one credits no coins in EveryKindAndResult.
    for (AdReward kind : {AdReward::Coins, AdReward::ExtraBalls, AdReward::DoubleCoins})
        EXPECT_EQ(video->GetVideoAdReward(kind), 80);
    video->coinsPerVideo = 120;
    // The amount is read at the time of the call, so a change to coinsPerVideo shows at once.
    EXPECT_EQ(video->GetVideoAdReward(AdReward::Coins), 120);
}

TEST_F(VideoAdsFixture, ServiceStartsOnceForTheWholeRun) {
    EXPECT_EQ(ads.initializeCount, 1);
    EXPECT_EQ(ads.initializedGameId, "velmora");
#ifdef NDEBUG
    EXPECT_FALSE(ads.initializedTestMode);
#else
    EXPECT_TRUE(ads.initializedTestMode);
#endif
    // The copy a second scene brings along gives way to the first.
    engine->scene().CreateObject("Video2")->AddComponent<VideoAds>();
    engine->Frame(0.01f);
    EXPECT_EQ(VideoAds::instance(), video);
    // Still 1: the second component must not start the service again.
    EXPECT_EQ(ads.initializeCount, 1);
}

TEST_F(VideoAdsFixture, VideoEndingAfterTheComponentIsGonePaysNothing) {
    video->PlayVideoAd(AdReward::Coins);
    engine->scene().Destroy(&video->gameObject());
    // The frame lets the removal take place before the video ends, so the service is left holding
    // a callback whose component no longer exists.
    engine->Frame(0.01f);
    // Opened just before the video completes, so the message it finds comes from the late callback
    // and not from the set-up.
    LogCapture logs;
    ads.Complete(ShowResult::Finished);
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(logs.Contains("nothing paid"));
}

// The desktop video runs on real time, so a paused match doesn't stop it.
class DesktopVideo : public ::testing::Test {
protected:
    void SetUp() override {
        VideoAds::SetAdsService(&ads);
        ResourceManager::instance() = ResourceManager();
        engine = std::make_unique<Engine>();
        video = engine->scene().CreateObject("Video")->AddComponent<VideoAds>();
        coinsBefore = ResourceManager::instance().GetCoins();
        // Game time stands still in all the tests of this fixture, so a video that counted scaled
        // time would never end.
        engine->time().timeScale = 0.0f;
    }
    void TearDown() override {
        engine.reset();
        VideoAds::SetAdsService(nullptr);
    }
    // Turns seconds into 60 Hz frames; adding 0.5 before the cast rounds to the nearest frame,
    // where plain truncation could lose one to float error. 4.9 s gives 294 frames.
    void RunSeconds(float seconds) { engine->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    PrefsStore store;
    ScopedPrefs scopedPrefs{store};
    DesktopAdsService ads;
    std::unique_ptr<Engine> engine;
    VideoAds* video = nullptr;
    int coinsBefore = 0;
    int completed = 0;
    Subscription listening = VideoAds::OnVideoAdCompleted().Subscribe([this](AdReward, int) { ++completed; });
};

TEST_F(DesktopVideo, WatchedToTheEndAfterFiveSecondsOfRealTime) {
    ASSERT_TRUE(video->IsVideosAvailable(AdReward::Coins));
    video->PlayVideoAd(AdReward::Coins);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(video->IsVideosAvailable(AdReward::Coins));
    // A second press while it runs starts nothing.
    video->PlayVideoAd(AdReward::Coins);

    RunSeconds(4.9f);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_NEAR(ads.SecondsLeft(), 0.1f, 0.02f);
    EXPECT_EQ(completed, 0);

    // 12 more frames make 306, or 5.1 s, just past the end. The single completion and the 80 coins
    // also show that the second press was not queued.
    RunSeconds(0.2f);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ResourceManager::instance().GetCoins() - coinsBefore, 80);
    EXPECT_TRUE(video->IsVideosAvailable(AdReward::Coins));
}

TEST_F(DesktopVideo, SkippedVideoPaysNothing) {
    video->PlayVideoAd(AdReward::Coins);
    RunSeconds(3.0f);
    // 3 of 5 seconds is 0.6.
    EXPECT_NEAR(ads.Progress(), 0.6f, 0.01f);
    ads.Skip();
    EXPECT_FALSE(ads.IsShowing());
    // Takes the total to 6 s, past the full length, so a timer still running after the skip would
    // have paid by now.
    RunSeconds(3.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ResourceManager::instance().GetCoins(), coinsBefore);
}

TEST_F(DesktopVideo, SwitchedOffMeansUnavailableAndAShowFails) {
    ads.SetAvailable(false);
    EXPECT_FALSE(video->IsVideosAvailable(AdReward::EnergyFill));
    std::vector<ShowResult> results;
    // Calls the service directly, past VideoAds. No frame runs before the check, so the Failed
    // result has to arrive inside Show itself.
    ads.Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(ads.IsShowing());
}

// A program that installs no ads service still offers videos: the desktop ones.
TEST(DesktopVideoByDefault, PlaysWhenNoServiceIsInstalled) {
    VideoAds::SetAdsService(nullptr);
    PrefsStore store;
    ScopedPrefs scopedPrefs{store};
    ResourceManager::instance() = ResourceManager();
    Engine engine;
    VideoAds* video = engine.scene().CreateObject("Video")->AddComponent<VideoAds>();
    // With nothing installed, adsService() supplies a desktop service; the cast gives null for any
    // other kind, which the assert catches.
    auto* desktop = dynamic_cast<DesktopAdsService*>(VideoAds::adsService());
    ASSERT_NE(desktop, nullptr);
    ASSERT_TRUE(video->IsVideosAvailable(AdReward::Coins));
    video->PlayVideoAd(AdReward::Coins);
    // 302 frames: the five seconds and two frames to spare.
    engine.RunFrames(5 * 60 + 2);
    EXPECT_FALSE(desktop->IsShowing());
    // Compared with a plain 80, not a difference, which relies on the fresh ResourceManager and
    // empty store above starting at zero coins.
    EXPECT_EQ(ResourceManager::instance().GetCoins(), 80);
}

TEST(Interstitials, NoneShippedAndSkippedSlotsCounted) {
    Engine engine;
    auto* inter = engine.scene().CreateObject("Inter")->AddComponent<IntertitialAds>();
    EXPECT_FALSE(inter->HasAds());
    bool called = false;
    inter->ShowInterstitial(AdLocation::LevelToMenu, [&] { called = true; });
    engine.RunFrames(10);
    // The callback does not run when there is no ad to show, so a caller can't count on it to
    // carry on.
    EXPECT_FALSE(called);
    inter->ShowInterstitialSlotSkipped(AdLocation::LevelToMenu);
    inter->ShowInterstitialSlotSkipped(AdLocation::StartLevel);
    // Both locations share one count, and the ShowInterstitial call above adds nothing to it.
    EXPECT_EQ(inter->skippedSlots(), 2);
    EXPECT_FALSE(inter->skipLevelToMenuInterstitial);
}

}  // namespace
}  // namespace velmora
