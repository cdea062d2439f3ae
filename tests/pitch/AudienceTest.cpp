// The stands: about a quarter of the spectators bob up and down over their seats.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "game/pitch/AudienceManager.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

TEST(Audience, MovingSpectatorsBobWithinTheirBand) {
    test::PitchScene s;
    auto* stands = BuildPitchObjects(s.scene()).stands->GetComponent<AudienceManager>();
    s.Frame();
    ASSERT_EQ(stands->guys.size(), s.scene().FindGameObjectsWithTag("spectator").size());
    int moving = 0;
    for (const AudienceManager::Guy& g : stands->guys) moving += g.isMoving ? 1 : 0;
    EXPECT_GT(moving, 0);
    // Half is a loose upper bound that leaves room around the expected quarter.
    EXPECT_LT(moving, static_cast<int>(stands->guys.size()) / 2);
    bool wentUp = false;
    for (int i = 0; i < 240; ++i) {
        s.Frame();
        for (const AudienceManager::Guy& g : stands->guys) {
            const float y = g.mObject->transform().position().y;
            if (!g.isMoving) {
                // A seated spectator must keep the starting height exactly. The assertions stop at
                // the first failure instead of repeating it for each spectator and frame.
                ASSERT_FLOAT_EQ(y, g.startY);
                continue;
            }
            ASSERT_GE(y, g.startY - 0.02f);
            ASSERT_LE(y, g.startY + AudienceManager::BOB_HEIGHT + 0.02f);
            // Staying within the band would also hold if nobody moved, so at least one clear rise
            // of more than 0.1 is required.
            wentUp = wentUp || y > g.startY + 0.1f;
        }
    }
    EXPECT_TRUE(wentUp);
}

}  // namespace
}  // namespace velmora
