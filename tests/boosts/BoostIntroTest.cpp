// The boost introduction on the real level scene: it replaces the start dialog on a boost's
// unlock level while that boost is locked, Claim unlocks it with its stock on disk at once,
// and the match then starts as usual.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/PrefsStore.h"
#include "engine/Text.h"
#include "game/boosts/BoostEngine.h"
#include "game/common/LevelRequest.h"
#include "game/localization/LanguageController.h"
#include "game/match/BoostIntroDialog.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/match/StartDialog.h"
#include "game/match/UIManager.h"
#include "game/progression/GameData.h"

namespace velmora::test {
namespace {

using BT = BoostType;

// The match is built on *engine, so the engine is declared first and destroyed last. Construct
// this after ScopedPrefs and after setting a stock: the stored boost count decides at load whether
// the introduction or the start dialog opens.
struct LevelScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    ScriptedMatch match{*engine};
    explicit LevelScene(Level level) {
        // The request is used twice: it names the scene to load and is handed to that scene, which
        // learns from it which level to set up.
        const LevelRequest request{level};
        EXPECT_TRUE(engine->LoadSceneNow(request.SceneName(), request));
        EXPECT_TRUE(match.Begin());
    }
    UIManager& ui() { return *UIManager::instance(); }
    BoostIntroDialog& intro() { return *ui().boostIntroDialog.Get(); }
};

// The shipped tuning's unlock levels (1-6, 1-3, 1-10, 1-13, 1-18).
constexpr Level STOP_WIND_LEVEL{0, 5}, POWER_SHOT_LEVEL{0, 2}, FREEZE_LEVEL{0, 9};

TEST(BoostIntro, EachUnlockLevelIntroducesItsLockedBoostAndClaimGivesTheStartingStock) {
    // Levels count from zero on both sides, so Level(0, 12) is the level shown as 1-13.
    const std::pair<BT, Level> cases[] = {{BT::KBoostStopWind, STOP_WIND_LEVEL},
                                          {BT::KBoostPowerShot, POWER_SHOT_LEVEL},
                                          {BT::KBoostFreeze, FREEZE_LEVEL},
                                          {BT::KBoostMultiball, Level(0, 12)},
                                          {BT::KBoostGiantball, Level(0, 17)}};
    for (auto [type, level] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // A new store for each case puts the boosts back to locked; a claim from the case before
        // would otherwise still count.
        PrefsStore store;
        ScopedPrefs prefs{store};
        LevelScene scene(level);
        // This has to stop the test on failure, because the lines below read the dialog's fields.
        ASSERT_TRUE(scene.ui().boostIntroShown);
        EXPECT_FALSE(scene.ui().startDialogShown) << "the start dialog waits for the claim";
        BoostIntroDialog& intro = scene.intro();
        EXPECT_TRUE(intro.isOpen());
        EXPECT_EQ(intro.boostType, type);
        EXPECT_EQ(intro.textName->text, LanguageController::GetBoostName(static_cast<int>(type)));
        EXPECT_FALSE(intro.textDescription->text.empty());
        // Boost kinds are numbered from 1 and the icons from 0, so the freeze, number 3, shows
        // icons[2].
        EXPECT_EQ(intro.imageIllustration->sprite, intro.icons[static_cast<size_t>(type) - 1]);
        // A stock of -1 means locked. It differs from 0, which is an unlocked boost with none
        // left.
        EXPECT_EQ(GameData::GetBoosts(type), -1);

        scene.engine->RunFrames(30);
        intro.buttonClaim->Press();
        intro.buttonClaim->Press();  // a second press while it slides out gives nothing more
        // The expected count is the stored -1 plus UNLOCK_STOCK. A second grant of the same size
        // would show as 2 * UNLOCK_STOCK - 1.
        EXPECT_EQ(GameData::GetBoosts(type), BoostEngine::UNLOCK_STOCK - 1);
        EXPECT_FALSE(intro.isOpen());
        EXPECT_TRUE(scene.ui().startDialogShown);
        scene.ui().startDialog->buttonPlay->Press();
        auto* shot = scene.engine->scene().FindObjectOfType<ShootoutController>();
        // Reaching DetectSwipes, where the match waits for a kick, shows that the detour through
        // the introduction did not hold up the start. The wait gives up after 5 seconds.
        EXPECT_TRUE(scene.engine->RunUntil([&] { return shot->GetTouchState() == TouchState::DetectSwipes; }, 5.0f));
    }
}

TEST(BoostIntro, OnlyALockedBoostOnItsOwnLevelIsIntroduced) {
    struct Case {
        const char* what;
        Level level;
        int stock;  // of the freeze, introduced at its own level
    };
    const Level freezeLevel = FREEZE_LEVEL;
    // Each row breaks one of the two conditions. The first two have the right level but an
    // unlocked boost, where 0 shows that an empty stock is not taken for a locked one; the third
    // has the boost locked on another level.
    const Case cases[] = {
        {"the unlock level replayed after the claim", freezeLevel, 0},
        {"the unlock level with the boost bought in the shop before", freezeLevel, 2},
        {"a level that introduces nothing", Level(0, 6), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsStore store;
        ScopedPrefs prefs{store};
        // Must come before the scene is loaded, since the dialog is chosen while the level opens.
        GameData::SetBoost(BT::KBoostFreeze, c.stock);
        LevelScene scene(c.level);
        EXPECT_FALSE(scene.ui().boostIntroShown);
        EXPECT_TRUE(scene.ui().startDialogShown);
        EXPECT_EQ(GameData::GetBoosts(BT::KBoostFreeze), c.stock);
    }
}

TEST(BoostIntro, TheClaimIsOnDiskTheMomentItIsMadeAndAScriptsPlayPressClaimsFirst) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velmora-boost-intro-test";
    // Files left by an interrupted run could hold an already claimed boost, and then no
    // introduction would open.
    std::filesystem::remove_all(dir);
    PrefsStore::OpenResult opened = PrefsStore::OpenInDataDir(dir);
    ASSERT_TRUE(opened.ok()) << opened.error;
    {
        // The inner block ends the scene and the scoped prefs before the store they refer to is
        // reset below.
        ScopedPrefs prefs{*opened.store};
        LevelScene scene(POWER_SHOT_LEVEL);
        MatchAction play;
        play.kind = MatchAction::Kind::Press;
        play.control = "play";
        ASSERT_TRUE(scene.match.Play(play)) << scene.match.error();
        // A second store is opened on the same directory while the first is still in use, so the
        // count it reads must have come from disk. If the key had not been written, the default of
        // -1 would fail the comparison.
        PrefsStore::OpenResult reread = PrefsStore::OpenInDataDir(dir);
        ASSERT_TRUE(reread.ok());
        EXPECT_EQ(reread.store->GetInt(GameData::KeyBoost(BT::KBoostPowerShot), -1), BoostEngine::UNLOCK_STOCK - 1);
        EXPECT_FALSE(scene.ui().startDialogShown) << "play was pressed after the claim";
        // Inside this block the name hides the store result of the outer one. The order of the
        // first two entries proves that a single scripted press on play went through the
        // introduction first.
        const auto& opened = scene.ui().dialogsOpened;
        EXPECT_EQ(std::vector<std::string>(opened.begin(), opened.begin() + 2),
                  (std::vector<std::string>{"boostintro", "start"}));
    }
    opened.store.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmora::test
