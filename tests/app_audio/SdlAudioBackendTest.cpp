// The SDL_mixer backend against SDL's dummy audio driver (no sound card needed): which
// mixer channels a source holds, how loud what reaches the mix is, and what a bad clip
// name or a full mixer gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <SDL_mixer.h>  // Required for: reading back channel state

#include "app/SdlAudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace velmora {
namespace {

AudioClip Sine(const std::string& name, float seconds, float peak, int rate = 44100) {
    AudioClip c;
    c.name = name;
    c.sampleRate = rate;
    c.samples.resize(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < c.samples.size(); ++i)
        c.samples[i] = peak * std::sin(2.0f * 3.14159265f * 440.0f * i / rate);
    return c;
}

class SdlAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Long enough that nothing ends by itself while a test looks at it.
        AudioClipRegistry::Add(Sine("TestHum", 20.0f, 0.5f));
        AudioClipRegistry::Add(Sine("TestBeep", 20.0f, 0.5f));
    }
    void SetUp() override {
        SdlAudioBackend::Options o;
        o.channels = 4;
        o.preload = false;
        backend = std::make_unique<SdlAudioBackend>(o);
        ASSERT_TRUE(backend->ok()) << "the dummy driver always opens";
        engine.SetAudioBackend(backend.get());
    }

    AudioSource* Source(const char* name) {
        return engine.scene().CreateObject(name)->AddComponent<AudioSource>();
    }
    size_t Count(AudioSource* s) { return backend->ChannelsOf(s->id()).size(); }

    // What reaches the mix, relative to the clip as made: the channel's volume times the
    // gain baked into the mixer's copy.
    float Heard(int channel) {
        Mix_Chunk* chunk = Mix_GetChunk(channel);
        const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
        int peak = 0;
        for (Uint32 i = 0; i < chunk->alen / 2; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
        return (peak / 32767.0f / 0.5f) * Mix_Volume(channel, -1) / static_cast<float>(MIX_MAX_VOLUME);
    }

    Engine engine;
    // Goes before the engine, as in the desktop program: it hands the engine back its
    // silent backend, so the sources destroyed afterwards don't call into a closed mixer.
    std::unique_ptr<SdlAudioBackend> backend;
};

TEST(SdlAudioConvert, ResamplesScalesAndClamps) {
    AudioClip ramp;
    ramp.sampleRate = 4;
    ramp.samples = {0.0f, 0.5f, 1.0f, -1.0f};
    struct Case {
        int rate;
        int channels;
        float gain, pitch;
        std::vector<int16_t> expected;
    } cases[] = {
        {4, 1, 1.0f, 1.0f, {0, 16384, 32767, -32767}},
        {4, 2, 1.0f, 1.0f, {0, 0, 16384, 16384, 32767, 32767, -32767, -32767}},
        {8, 1, 1.0f, 1.0f, {0, 8192, 16384, 24575, 32767, 0, -32767}},  // twice the rate: midpoints
        {4, 1, 1.0f, 2.0f, {0, 32767}},                                 // twice as fast: half the frames
        {4, 1, 3.0f, 1.0f, {0, 32767, 32767, -32767}},                  // louder, clamped, never wrapped
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlAudioBackend::Convert(ramp, c.rate, c.channels, c.gain, c.pitch), c.expected)
            << c.rate << " Hz, " << c.channels << " ch, gain " << c.gain << ", pitch " << c.pitch;
    EXPECT_TRUE(SdlAudioBackend::Convert(AudioClip{}, 44100, 2, 1.0f, 1.0f).empty());
    EXPECT_TRUE(SdlAudioBackend::Convert(ramp, 44100, 2, 1.0f, 0.0f).empty());
}

TEST_F(SdlAudio, ChannelsFollowTheSourceThatStartedThem) {
    AudioSource* a = Source("A");
    AudioSource* b = Source("B");
    a->clip = "TestHum";
    a->loop = true;
    a->Play();
    a->PlayOneShot("TestBeep");
    a->PlayOneShot("TestBeep");
    b->PlayOneShot("TestBeep");
    EXPECT_EQ(Count(a), 3u);
    EXPECT_EQ(Count(b), 1u);

    a->Play();
    EXPECT_EQ(Count(a), 3u) << "a new Play replaces the source's clip and keeps its one-shots";

    a->Pause();
    for (int ch : backend->ChannelsOf(a->id())) EXPECT_TRUE(Mix_Paused(ch)) << ch;
    EXPECT_FALSE(Mix_Paused(backend->ChannelsOf(b->id())[0])) << "another source plays on";
    a->UnPause();
    for (int ch : backend->ChannelsOf(a->id())) EXPECT_FALSE(Mix_Paused(ch)) << ch;

    a->Stop();
    EXPECT_EQ(Count(a), 0u);
    EXPECT_EQ(Count(b), 1u);

    engine.scene().Destroy(&b->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "a destroyed source's sounds stop with it";
}

TEST_F(SdlAudio, WhatIsHeardIsVolumeTimesScaleAndMuteSilences) {
    struct Case {
        float volume, scale, heard;
    } cases[] = {
        {1.0f, 1.0f, 1.0f},  {0.5f, 1.0f, 0.5f},
        {0.8f, 0.3f, 0.24f}, {1.0f, 2.0f, 2.0f},  // SndPoints: louder than the clip itself
        {1.0f, 10.0f, 2.0f},  // the clip peaks at half: never past full scale, never wrapped
    };
    for (const Case& c : cases) {
        AudioSource* s = Source("Channel");
        s->volume = c.volume;
        s->PlayOneShot("TestBeep", c.scale);
        ASSERT_EQ(Count(s), 1u);
        EXPECT_NEAR(Heard(backend->ChannelsOf(s->id())[0]), c.heard, 0.02f) << c.volume << " x " << c.scale;
        s->Stop();
    }
    AudioSource* s = Source("Loop");
    s->clip = "TestHum";
    s->loop = true;
    s->Play();
    int ch = backend->ChannelsOf(s->id())[0];
    s->mute = true;
    engine.RunFrames(1);  // the source sends its change on its next update
    EXPECT_EQ(Mix_Volume(ch, -1), 0);
    EXPECT_EQ(Count(s), 1u) << "muted, still playing";
    s->mute = false;
    s->volume = 0.25f;
    engine.RunFrames(1);
    EXPECT_NEAR(Heard(ch), 0.25f, 0.02f);
}

TEST_F(SdlAudio, UnknownClipsAreReportedOnceAndAFullMixerGrows) {
    LogCapture log;
    AudioSource* s = Source("Channel");
    s->PlayOneShot("TestNoSuchClip");
    s->PlayOneShot("TestNoSuchClip");
    EXPECT_EQ(Count(s), 0u);
    EXPECT_EQ(log.Count("TestNoSuchClip"), 1u);
    EXPECT_FALSE(backend->ClipLength("TestNoSuchClip").has_value());
    EXPECT_NEAR(backend->ClipLength("TestBeep").value(), 20.0f, 1e-3f);

    // Opened with 4 channels; ten sounds at once all play.
    std::vector<AudioSource*> many;
    for (int i = 0; i < 10; ++i) {
        many.push_back(Source("Pin"));
        many.back()->PlayOneShot("TestBeep");
    }
    for (AudioSource* p : many) EXPECT_EQ(Count(p), 1u);
    EXPECT_GE(backend->channelCount(), 10);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(SdlAudioDevice, NoDeviceMeansNotOkAndSilentAndAClosedBackendLeavesTheEngine) {
    Engine engine;
    AudioSource* s = engine.scene().CreateObject("Channel")->AddComponent<AudioSource>();
    {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        LogCapture log;
        SdlAudioBackend none;
        EXPECT_FALSE(none.ok());
        EXPECT_TRUE(log.Contains("plays silently"));
        // Installed by mistake, it plays nothing and breaks nothing.
        engine.SetAudioBackend(&none);
        s->PlayOneShot("TestBeep");
        EXPECT_TRUE(none.ChannelsOf(s->id()).empty());
    }
    EXPECT_EQ(dynamic_cast<SdlAudioBackend*>(&engine.audio()), nullptr)
        << "a backend that closes leaves the engine";

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = std::make_unique<SdlAudioBackend>();
    ASSERT_TRUE(audio->ok());
    engine.SetAudioBackend(audio.get());
    audio.reset();
    EXPECT_EQ(dynamic_cast<SdlAudioBackend*>(&engine.audio()), nullptr)
        << "the engine is back on its silent backend";
    s->PlayOneShot("TestBeep");  // reaches the silent backend, not a freed one
}

}  // namespace
}  // namespace velmora
