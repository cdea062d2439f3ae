// Audio sources against the recording backend: what plays, for how long, and pausing.
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/SilentAudioBackend.h"

namespace velmora {
namespace {

// Plays sounds through an AudioSource and steps frames to see when they end, reading back what
// reached the recording backend. The backend knows how long each of the two clips lasts, and
// RunFrames advances 1/60 s per frame, so frame counts translate into playhead positions.
class AudioSources : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetAudioBackend(&backend);
        backend.SetClipLength("Whistle", 0.5f);
        backend.SetClipLength("Crowd", 2.0f);
        source = scene.CreateObject("Channel")->AddComponent<AudioSource>();
    }
    // Declared before the engine, which keeps a pointer to it: members are destroyed in reverse
    // order, so the backend outlives the engine.
    SilentAudioBackend backend;
    Engine engine;
    Scene& scene = engine.scene();
    AudioSource* source = nullptr;
};

TEST_F(AudioSources, OneShotsAndClipsPlayForTheirLength) {
    source->volume = 0.5f;
    source->PlayOneShot("Whistle", 2.0f);
    ASSERT_EQ(backend.plays().size(), 1u);
    EXPECT_TRUE(backend.plays()[0].oneShot);
    EXPECT_FLOAT_EQ(backend.plays()[0].volume, 1.0f) << "source volume x volume scale";
    EXPECT_EQ(backend.plays()[0].source, "Channel");
    EXPECT_TRUE(source->isPlaying());
    // 31 frames are about 0.517 s, one frame past the end of the clip.
    engine.RunFrames(31);
    EXPECT_FALSE(source->isPlaying()) << "a half-second one-shot is over after half a second";

    source->clip = "Crowd";
    source->Play();
    engine.RunFrames(60);
    EXPECT_TRUE(source->isPlaying());
    // The tolerance is slightly more than one frame of 1/60 s.
    EXPECT_NEAR(source->time, 1.0f, 0.02f);
    // 121 frames in total make about 2.017 s, just over the clip's 2 s.
    engine.RunFrames(61);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    engine.RunFrames(150);
    EXPECT_TRUE(source->isPlaying()) << "a loop keeps going";
    // 150 frames are 2.5 s, and the playhead wraps at 2 s, leaving 0.5.
    EXPECT_NEAR(source->time, 0.5f, 0.02f);
}

TEST_F(AudioSources, PauseHoldsThePlayheadAndTimeScaleDoesNot) {
    source->clip = "Crowd";
    source->Play();
    engine.time().timeScale = 0.0f;
    engine.RunFrames(30);
    EXPECT_NEAR(source->time, 0.5f, 0.02f) << "sound runs on real time";
    source->Pause();
    engine.RunFrames(60);
    EXPECT_NEAR(source->time, 0.5f, 0.02f);
    EXPECT_TRUE(source->isPaused());
    EXPECT_TRUE(source->isPlaying()) << "a paused source is still playing";
    source->UnPause();
    engine.RunFrames(30);
    // Half a second before the pause and half after it; the second spent paused adds nothing.
    EXPECT_NEAR(source->time, 1.0f, 0.02f);
    EXPECT_EQ(backend.pauses(), 1);
    EXPECT_EQ(backend.unpauses(), 1);
}

TEST_F(AudioSources, DeactivatingTheObjectStopsItsSound) {
    source->clip = "Crowd";
    source->loop = true;
    source->Play();
    source->gameObject().SetActive(false);
    // Checked without running a frame: the stop happens inside SetActive.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend.stops(), 1);
    // Nothing to stop: no stray stop reaches the backend.
    source->Stop();
    EXPECT_EQ(backend.stops(), 1);
}

TEST_F(AudioSources, MutedPlaysAreRecordedAsSilent) {
    source->mute = true;
    source->PlayOneShot("Whistle");
    // Count includes muted plays and CountAudible leaves them out, so a test can tell a silent
    // play from one that was never asked for.
    EXPECT_EQ(backend.Count("Whistle"), 1);
    EXPECT_EQ(backend.CountAudible("Whistle"), 0);
}

}  // namespace
}  // namespace velmora
