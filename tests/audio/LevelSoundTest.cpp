// A level scene is heard: its audio manager is there from the start and a played kick
// reaches the speakers through it.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SilentAudioBackend.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/audio/AudioSettings.h"
#include "game/common/LevelRequest.h"
#include "game/match/ScriptedMatch.h"

namespace velmora {
namespace {

TEST(LevelSound, AKickOnLevelOneOneIsHeard) {
    AudioSettings::Set(AudioSettings::SOUNDS_KEY, true);
    SilentAudioBackend backend;
    Engine engine;
    engine.SetAudioBackend(&backend);
    ASSERT_TRUE(engine.LoadSceneNow("LevelWorld1", LevelRequest{Level(0, 0)}));
    ASSERT_NE(AudioManagerLevels::instance(), nullptr) << "the level scene has its audio manager";

    ScriptedMatch match(engine);
    ASSERT_TRUE(match.Begin());
    MatchAction swipe;
    swipe.kind = MatchAction::Kind::Swipe;
    swipe.h = 0.2f;
    match.Play(MatchScript{{swipe}});
    EXPECT_EQ(backend.CountAudible("SndKick"), 1);
    for (const auto& p : backend.plays()) {
        if (p.clip == "SndKick") {
            EXPECT_EQ(p.source, "ChannelC");
        }
    }
}

}  // namespace
}  // namespace velmora
