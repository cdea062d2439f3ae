// The stands: about a quarter of the spectators bob up and down over their seats.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/MeshRenderer.h"
#include "game/match/GameEngineScript.h"
#include "game/pitch/AudienceManager.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

// Both tests build the pitch objects in a PitchScene, take the AudienceManager from the stands and
// step the frames by hand. The first leaves the crowd idle and compares each spectator's height
// with its startY. The second sends OnScoredHit with "goal", then follows the heights, the crowd
// picture's texture and cheering() until the cheer is over.
TEST(Audience, MovingSpectatorsBobWithinTheirBand) {
    test::PitchScene s;
    auto* stands = BuildPitchObjects(s.scene()).stands->GetComponent<AudienceManager>();
    s.Frame();
    ASSERT_EQ(stands->guys.size(), s.scene().FindGameObjectsWithTag("spectator").size());
    int moving = 0;
    for (const AudienceManager::Guy& g : stands->guys) moving += g.isMoving ? 1 : 0;
    EXPECT_GT(moving, 0);
    EXPECT_LT(moving, static_cast<int>(stands->guys.size()) / 2);
    bool wentUp = false;
    // 240 frames are four seconds at the 60 frames a second the fixture counts with, time enough
    // for a bob to rise clearly.
    for (int i = 0; i < 240; ++i) {
        s.Frame();
        for (const AudienceManager::Guy& g : stands->guys) {
            const float y = g.mObject->transform().position().y;
            if (!g.isMoving) {
                ASSERT_FLOAT_EQ(y, g.startY);
                continue;
            }
            ASSERT_GE(y, g.startY - 0.02f);
            ASSERT_LE(y, g.startY + AudienceManager::BOB_HEIGHT + 0.02f);
            wentUp = wentUp || y > g.startY + 0.1f;
        }
    }
    EXPECT_TRUE(wentUp);
}

// A goal brings the whole crowd to its feet: the stands' picture turns to the cheering
// crowd, every spectator jumps, and after the cheer the stands settle back.
TEST(Audience, AGoalBringsTheCrowdToItsFeetForAWhile) {
    test::PitchScene s;
    auto* stands = BuildPitchObjects(s.scene()).stands->GetComponent<AudienceManager>();
    // The crowd object must exist before the first frame, since crowds is expected to hold it
    // right after.
    GameObject* crowd = s.scene().CreateObject("Crowd");
    crowd->tag = "crowd";
    auto* picture = crowd->AddComponent<MeshRenderer>("Quad");
    s.Frame();
    ASSERT_EQ(stands->crowds.size(), 1u);
    const auto shows = [&](const char* p) { return picture->material().mainTexture() == p; };
    auto seen = [&](float seconds, const char* p) {
        bool any = false;
        // The frame runs in the loop's step, so time passes even once the picture was seen: 2.0
        // seconds is always 120 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i, s.Frame()) any = any || shows(p);
        return any;
    };
    EXPECT_FALSE(seen(2.0f, AudienceManager::CROWD_CHEERING)) << "the crowd cheers with no goal";

    GameEngineScript::OnScoredHit.Invoke("target", 1);
    EXPECT_FALSE(stands->cheering()) << "only a goal brings them up";
    GameEngineScript::OnScoredHit.Invoke("goal", 1);
    ASSERT_TRUE(stands->cheering());
    int jumping = 0;
    for (int i = 0; i < 30; ++i) {
        s.Frame();
        // Counted afresh each frame, so only spectators in the air at the same moment add up.
        jumping = 0;
        for (const AudienceManager::Guy& g : stands->guys) jumping += g.mObject->transform().position().y > g.startY + 0.05f;
        if (jumping > static_cast<int>(stands->guys.size()) / 2) break;
    }
    EXPECT_GT(jumping, static_cast<int>(stands->guys.size()) / 2) << "most of the crowd stays seated for a goal";
    EXPECT_TRUE(seen(1.0f, AudienceManager::CROWD_CHEERING));

    // Called for the time it passes; the result is dropped because the picture may still cheer at
    // the start.
    seen(AudienceManager::CHEER_SECONDS, AudienceManager::CROWD_CHEERING);
    EXPECT_FALSE(stands->cheering());
    EXPECT_FALSE(seen(2.0f, AudienceManager::CROWD_CHEERING)) << "the cheer never ends";
}

}  // namespace
}  // namespace velmora
