// How the keeper and the wall play, measured on the real level scenes as a player meets
// them: kicks aimed on an empty pitch, then played with the keeper's dive noise and the
// defenders' jumps drawing per seed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/common/Level.h"
#include "game/progression/LevelManager.h"
#include "game/scenes/FeelProbe.h"

namespace velmora {
namespace {

LevelConfig Record(const std::string& level) {
    Engine engine;
    const LevelConfig* r = LevelManager::Ensure(engine.scene()).GetLevelConfig(Level::Parse(level));
    EXPECT_NE(r, nullptr) << level;
    return r ? *r : LevelConfig{};
}

// From 1-1's spot, 20 m out: the keeper reaches what crosses near him at any height, a
// top one much further than a weak one, and no keeper reaches a ball placed by the post.
TEST(KeeperFeel, SavesNearTheCentreAndIsBeatenByThePost) {
    struct Row {
        LevelConfig::EGoalieLevel skill;
        float x, y;
        bool saved;
    } rows[] = {
        {LevelConfig::EGoalieLevel::Top, 0.5f, 2.25f, true},     // arms up, beside the head
        {LevelConfig::EGoalieLevel::Top, -1.25f, 0.0f, true},    // along the grass: he lies on it
        {LevelConfig::EGoalieLevel::Top, 1.75f, 1.5f, true},
        {LevelConfig::EGoalieLevel::Top, -2.5f, 0.0f, true},     // a full dive
        {LevelConfig::EGoalieLevel::Top, 2.4f, 1.0f, true},      // rising only as high as the ball
        {LevelConfig::EGoalieLevel::Top, -2.4f, 2.2f, true},     // to the top corner
        {LevelConfig::EGoalieLevel::Top, 3.2f, 0.0f, false},     // by the post
        {LevelConfig::EGoalieLevel::Top, -3.2f, 1.5f, false},
        {LevelConfig::EGoalieLevel::Week, -1.0f, 0.5f, true},
        {LevelConfig::EGoalieLevel::Week, 2.5f, 0.0f, false},    // where the top one gets there
    };
    LevelConfig bare = BareRecord(Record("1-1"));
    bare.enableGoalie = true;
    bare.goalieAppearTurn = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "skill " << static_cast<int>(r.skill) << " x " << r.x << " y " << r.y);
        std::optional<ProbeKick> kick = AimAt(bare, r.x, r.y);
        ASSERT_TRUE(kick) << "no kick reaches there";
        LevelConfig withKeeper = bare;
        withKeeper.goalieLevel = r.skill;
        const bool goal = PlayProbeKicks(withKeeper, {*kick}, 1)[0][0];
        EXPECT_EQ(!goal, r.saved);
    }
}

// 1-6's wall of four, 11 m out, from x -1.45 to 1.85: a kick along the grass under its
// centre gets through in at most a few seeds, one just past its end scores, and a lofted
// kick over it dips under the bar whatever the defenders' jumps.
TEST(WallFeel, TheWallStopsMostLowKicksAndALoftedOneDipsOverIt) {
    LevelConfig r = BareRecord(Record("1-6"));
    const LevelConfig level = Record("1-6");
    r.defenderCount = level.defenderCount;
    r.wallPosition = level.wallPosition;
    ASSERT_EQ(r.defenderCount, 4);
    const ProbeKick underTheCentre{0.2f / 11.0f, 0.0f, 0.0f};
    const ProbeKick pastTheEnd{-1.71f / 11.0f, 0.0f, 0.0f};
    const ProbeKick overTheTop{0.0f, 0.285f, 0.0f};
    int under = 0, past = 0, over = 0;
    for (const std::vector<bool>& seed : PlayProbeKicks(r, {underTheCentre, pastTheEnd, overTheTop}, 10)) {
        under += seed[0];
        past += seed[1];
        over += seed[2];
    }
    EXPECT_LE(under, 4);
    EXPECT_GE(past, 9);
    EXPECT_GE(over, 9);
}

}  // namespace
}  // namespace velmora
