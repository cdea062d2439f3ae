// The game's sound: which cue plays which clip on which channel, the repeat limiter,
// loops and fades, sequences, pausing and the sound and music settings.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/SilentAudioBackend.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/audio/AudioManagerMusic.h"
#include "game/audio/AudioSettings.h"

namespace velmora {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Gives each test a level sound manager over a backend that records plays, pauses and resumes
// instead of sounding them. Tests call a cue, advance time with `Run` and read the record.
class LevelAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // Switched on before the manager is created, because a manager reads the stored settings
        // when it starts and other tests leave them off.
        AudioSettings::Set(AudioSettings::SOUNDS_KEY, true);
        AudioSettings::Set(AudioSettings::MUSIC_KEY, true);
        // Installed before the manager exists, so whatever it plays from its creation on is
        // recorded.
        engine.SetAudioBackend(&backend);
        audio = scene.CreateObject("AudioManager")->AddComponent<AudioManagerLevels>();
    }
    // Seconds of game and real time, frame by frame.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / FRAME + 0.5f)); }
    // Declared before the engine and so destroyed after it: the engine holds a plain pointer to
    // this backend, and its sources may still use it while they go.
    SilentAudioBackend backend;
    Engine engine;
    // Bound to the engine's scene, so it has to stay declared after `engine`.
    Scene& scene = engine.scene();
    AudioManagerLevels* audio = nullptr;
};

TEST_F(LevelAudio, EveryCuePlaysItsClipOnItsChannel) {
    using M = AudioManagerLevels;
    // One row per cue. Several cues share a clip: SndCash serves three of them, and SndPoints is
    // played at volume 1 by SndTextCharIn but at 2 by SndPoints.
    struct Row {
        void (M::*cue)();
        const char* clip;
        const char* channel;
        float volume;
    } rows[] = {
        {&M::SndButton, "SndButton", "ChannelA", 1},
        {&M::SndVictory, "SndVictory", "ChannelA", 1},
        {&M::SndHitTarget, "SndHitTarget", "ChannelA", 1},
        {&M::SndGoalPost, "SndGoalPost", "ChannelA", 1},
        {&M::SndCollectCoin, "SndCollectCoin", "ChannelA", 1},
        {&M::SndDuckHit, "SndDuckHit", "ChannelA", 1},
        {&M::SndCoinTossPlay, "SndCoinTossPlay", "ChannelA", 1},
        {&M::InvalidButton, "InvalidButton", "ChannelA", 1},
        {&M::SndCash, "SndCash", "ChannelB", 1},
        {&M::SndCoins, "SndCash", "ChannelB", 1},
        {&M::SndGoldBallCurrency, "SndCash", "ChannelB", 1},
        {&M::SndGoalMiss, "SndGoalMiss", "ChannelB", 1},
        {&M::SndWistle, "SndWistle", "ChannelB", 1},
        {&M::SndAirdrop, "SndAirdrop", "ChannelB", 1},
        {&M::SndTextCharIn, "SndPoints", "ChannelB", 1},
        {&M::SndPoints, "SndPoints", "ChannelB", 2},
        {&M::SndGoal, "SndGoal", "ChannelB", 1},
        {&M::SndKick, "SndKick", "ChannelC", 1},
        {&M::SndHitPin, "SndHitPin", "ChannelC", 1},
        {&M::SndHitBucket, "SndHitBucket", "ChannelC", 1},
    };
    // No time passes between rows. The rate-limited cues still sound, because each of them appears
    // only once in the table.
    for (const Row& r : rows) {
        backend.Clear();
        // Through std::invoke: GCC 12's vptr check of `(audio->*cue)()`, where `audio` is a
        // member of the fixture, reads an unset `this` when the cue is not virtual.
        std::invoke(r.cue, audio);
        ASSERT_EQ(backend.plays().size(), 1u) << r.clip;
        const auto& p = backend.plays()[0];
        EXPECT_EQ(p.clip, r.clip);
        EXPECT_EQ(p.source, r.channel) << r.clip;
        EXPECT_FLOAT_EQ(p.volume, r.volume) << r.clip;
        EXPECT_TRUE(p.oneShot) << "one-shots play over whatever the channel plays: " << r.clip;
    }
}

TEST_F(LevelAudio, LimitedSoundsPlayAtMostOncePerHalfSecondEach) {
    using M = AudioManagerLevels;
    // For each clip the calls come at 0, 0.3 and 0.6 s. The third plays although it is only 0.3 s
    // after the second, so a suppressed call must not restart the half-second wait.
    for (auto [cue, clip] : {std::pair{&M::SndGoal, "SndGoal"}, std::pair{&M::SndHitPin, "SndHitPin"},
                             std::pair{&M::SndHitBucket, "SndHitBucket"}}) {
        std::invoke(cue, audio);
        Run(0.3f);
        std::invoke(cue, audio);
        EXPECT_EQ(backend.Count(clip), 1) << clip << ": two within half a second play once";
        Run(0.3f);
        std::invoke(cue, audio);
        EXPECT_EQ(backend.Count(clip), 2) << clip << ": 0.6 s after the first it plays again";
    }
    // The limiters are separate: a pin right after a goal still sounds.
    backend.Clear();
    // Lets the waits left over from the loop run out, so only the two calls below decide the
    // result.
    Run(1.0f);
    audio->SndGoal();
    audio->SndHitPin();
    EXPECT_EQ(backend.plays().size(), 2u);
}

TEST_F(LevelAudio, TurningSoundOffMutesLoopsAtOnceAndSilencesLaterCues) {
    audio->PlayWindAudio();
    audio->EnableSndFlame(true);
    audio->EnableSndControlBoost(true);
    audio->SetSoundSts(false);
    // Muting must leave the loops running, so that they can be heard again without a restart.
    for (auto* loop : {audio->windLoop.Get(), audio->flameLoop.Get(), audio->controlLoop.Get()}) {
        EXPECT_TRUE(loop->source->mute) << loop->gameObject().name;
        EXPECT_TRUE(loop->source->isPlaying()) << "muted, not stopped";
    }
    // Drops the plays recorded when the loops started, so the record holds only what is played
    // after the switch-off.
    backend.Clear();
    audio->SndKick();
    audio->SndGoal();
    audio->SndDuck(2);
    // Long enough for a second quack, due 0.3 s after the first, to show up if the sequence
    // ignored the setting.
    Run(1.0f);
    EXPECT_TRUE(backend.plays().empty());
    EXPECT_FALSE(AudioSettings::IsOn(AudioSettings::SOUNDS_KEY)) << "the setting is stored";
    EXPECT_FALSE(audio->GetSoundSts());

    // A manager of the next level scene reads the stored setting.
    auto* next = scene.CreateObject("Next")->AddComponent<AudioManagerLevels>();
    // Created after the setting was stored as off, so it must start off without being told.
    EXPECT_FALSE(next->isSoundOn);
    EXPECT_TRUE(next->channelA->mute);
    next->SetSoundSts(true);
    next->SndKick();
    EXPECT_EQ(backend.CountAudible("SndKick"), 1);
}

TEST_F(LevelAudio, PauseWorksOnlyWhileSoundIsOn) {
    audio->PlayWindAudio();
    audio->EnablePause(true);
    EXPECT_TRUE(audio->windLoop->source->isPaused());
    audio->EnablePause(false);
    EXPECT_FALSE(audio->windLoop->source->isPaused());

    audio->SetSoundSts(false);
    // The pause and resume above have already raised these counters, so the checks below compare
    // with a snapshot and not with zero.
    int pauses = backend.pauses(), unpauses = backend.unpauses();
    audio->EnablePause(true);
    EXPECT_FALSE(audio->windLoop->source->isPaused()) << "pausing while sound is off does nothing";
    audio->EnablePause(false);
    EXPECT_EQ(backend.pauses(), pauses);
    EXPECT_EQ(backend.unpauses(), unpauses) << "and resuming afterwards does nothing either";
}

TEST_F(LevelAudio, WindLoopFadesToWindStrengthAndFadesOut) {
    // `wind` is the wrapper that keeps the fade and its own `isPlaying` flag; `src` is the source
    // that sounds. The two can disagree during a fade-out, which is checked at the end.
    ExtendedSoundSource* wind = audio->windLoop.Get();
    AudioSource* src = wind->source.Get();
    ASSERT_FLOAT_EQ(wind->originalVolume, 0.0f) << "the wind starts silent";
    // A calm match: the loop runs, and nothing is heard of it at any time.
    audio->PlayWindAudio();
    EXPECT_TRUE(wind->isPlaying);
    audio->ChangeWindVol(0.0f);
    // Looks every half second for 5 s, so a volume that rises for a while and falls back is caught
    // as well.
    for (int i = 0; i < 10; ++i) {
        Run(0.5f);
        ASSERT_FLOAT_EQ(src->volume, 0.0f) << "after " << (i + 1) * 0.5f << " s";
    }

    audio->ChangeWindVol(-3.5f);  // |wind| / 7 = 0.5
    // The wind's sign is dropped: -3.5 gives a target of 0.5, above the present 0, so the fade
    // goes up.
    EXPECT_EQ(wind->fadeDirection, 1);
    Run(1.0f);
    // The tolerance allows for about three frames, each of which moves the volume by 0.2 / 60, or
    // 0.0033.
    EXPECT_NEAR(src->volume, 0.2f, 0.011f) << "fades at 0.2 per second of real time";
    // Reaching 0.5 takes 2.5 s and 3 s have now passed, so the exact comparison below also shows
    // that the fade does not overshoot.
    Run(2.0f);
    EXPECT_FLOAT_EQ(src->volume, 0.5f) << "ends exactly on the target";
    EXPECT_FALSE(wind->fading());

    // The fade runs on real time: a paused match still fades.
    engine.time().timeScale = 0.0f;
    audio->ChangeWindVol(1.4f);  // down to 0.2
    EXPECT_EQ(wind->fadeDirection, -1);
    // From 0.5 at 0.2 per second, one second leads to 0.3, still short of the target 0.2. The time
    // scale stays at 0 for the rest of the test.
    Run(1.0f);
    EXPECT_NEAR(src->volume, 0.3f, 0.011f);
    // Play cancels the fade and restores the original volume.
    wind->isPlaying = false;
    // A loop marked as playing is not started again, which is why the flag is cleared by hand just
    // before this call.
    audio->PlayWindAudio();
    EXPECT_FLOAT_EQ(src->volume, 0.0f);
    EXPECT_FALSE(wind->fading());

    audio->ChangeWindVol(7.0f);
    // The way from 0 to 1 takes 5 s; the sixth leaves a margin.
    Run(6.0f);
    ASSERT_FLOAT_EQ(src->volume, 1.0f) << "a full gale is heard at full volume";
    audio->StopWindSnd();
    EXPECT_FALSE(wind->isPlaying) << "marked not playing at once";
    // Fading from 1 takes 5 s, so after 4 s about 0.2 is left. The further 1.5 s below go past the
    // end.
    Run(4.0f);
    EXPECT_TRUE(src->isPlaying()) << "still fading after 4 s";
    EXPECT_LT(src->volume, 0.25f);
    Run(1.5f);
    EXPECT_FALSE(src->isPlaying()) << "stopped at 0";
    // The original volume of the wind is 0, so here the restored value equals the end of the fade.
    EXPECT_FLOAT_EQ(src->volume, 0.0f) << "and back at its original volume for the next start";
}

TEST_F(LevelAudio, LoopsStartOnceAndStopByFading) {
    audio->EnableSndFlame(true);
    audio->EnableSndFlame(true);
    EXPECT_EQ(backend.Count("SndFlameLoop"), 1) << "a playing loop is not restarted";
    audio->EnableSndFlame(false);
    EXPECT_TRUE(audio->flameLoop->fading());
    audio->EnableSndControlBoost(false);  // not playing: nothing to fade
    EXPECT_FALSE(audio->controlLoop->fading());
    EXPECT_EQ(backend.Count("SndControlLoop"), 0);
}

TEST_F(LevelAudio, DuckQuacksTimesApartAndTheHeartbeatTicksUntilStopped) {
    audio->SndDuck(2);
    EXPECT_EQ(backend.Count("SndDuck"), 1);
    // The quacks are 0.3 s apart: at 0.25 s the second is not due, and at 0.35 s it has sounded.
    // The extra second afterwards shows that the argument 2 is the total.
    Run(0.25f);
    EXPECT_EQ(backend.Count("SndDuck"), 1);
    Run(0.1f);
    EXPECT_EQ(backend.Count("SndDuck"), 2) << "the second quack 0.3 s later";
    Run(1.0f);
    EXPECT_EQ(backend.Count("SndDuck"), 2);

    // The argument is the time between beats in seconds, and the first beat sounds at once.
    audio->PlayTickLoop(0.8333f);
    EXPECT_EQ(backend.Count("SndHeartbeat"), 1);
    EXPECT_EQ(backend.plays().back().source, "ChannelC");
    EXPECT_FLOAT_EQ(backend.plays().back().volume, 0.4f);
    Run(2.0f);
    EXPECT_EQ(backend.Count("SndHeartbeat"), 3) << "beats at 0, 0.83 and 1.67 s";
    audio->PlayTickLoop(0.8333f);  // restarting never doubles the beat
    // The restart at 2 s gives the fourth beat at once. Its next one would come at about 2.83 s,
    // after the 2.5 s reached here.
    Run(0.5f);
    EXPECT_EQ(backend.Count("SndHeartbeat"), 4);
    audio->StopTick();
    // Two seconds would hold two more beats if the loop were still running.
    Run(2.0f);
    EXPECT_EQ(backend.Count("SndHeartbeat"), 4);
    EXPECT_FALSE(audio->tickLoopRunning());
}

TEST_F(LevelAudio, TimerRepeatsAtItsClipLength) {
    // The silent backend has no real clip to measure, so the test sets the length from which the
    // repeat time is worked out.
    backend.SetClipLength("SndTimer", 0.5f);
    int frames = 0;
    // The turn timer calls SndTimer(true) every frame during its last 1.8 s.
    std::vector<int> playedAt;
    // Runs through frame 60, because the third tick is expected exactly there.
    for (; frames < 61; ++frames) {
        // Comparing the record's size around the call shows on which frames a call really played.
        size_t before = backend.plays().size();
        audio->SndTimer(true);
        if (backend.plays().size() > before) playedAt.push_back(frames);
        engine.Frame(FRAME);
    }
    // Due again 0.47 s (clip length less 0.03 s) later, heard on the frame that finds it due.
    EXPECT_EQ(playedAt, (std::vector<int>{0, 30, 60}));
    EXPECT_EQ(backend.plays().back().source, "TimerChannel");
    audio->SndTimer(false);
    EXPECT_FLOAT_EQ(audio->timerCountdown, 0.0f);
    audio->SndTimer(true);
    // Three ticks came from the loop and the fourth from this call, which would have been held
    // back had the countdown not been cleared.
    EXPECT_EQ(backend.Count("SndTimer"), 4) << "after a reset the next call ticks at once";
}

TEST_F(LevelAudio, MissingChannelsPlayNothing) {
    scene.Destroy(&audio->channelA->gameObject());
    // Runs a frame so that the destruction has taken effect before the cues are called.
    engine.Frame(FRAME);
    backend.Clear();
    audio->SndButton();
    audio->SndKick();
    ASSERT_EQ(backend.plays().size(), 1u);
    // SndButton belongs to the destroyed ChannelA and is dropped, while SndKick still sounds on
    // ChannelC.
    EXPECT_EQ(backend.plays()[0].clip, "SndKick");
}

// The switches live in the player's preference store: written and saved at once, and any
// stored value but 1 reads as off.
TEST(SoundSettings, AreStoredSavedAndReadBackByTheNextManager) {
    // Declared before the engine so that it outlives it, and put in place before any setting is
    // read. It starts empty, which is what makes the default visible.
    PrefsStore store;
    ScopedPrefs scoped(store);
    SilentAudioBackend backend;
    Engine engine;
    engine.SetAudioBackend(&backend);
    EXPECT_TRUE(AudioSettings::IsOn(AudioSettings::SOUNDS_KEY)) << "on by default";
    auto* audio = engine.scene().CreateObject("Audio")->AddComponent<AudioManagerLevels>();
    audio->SetSoundSts(false);
    // The fallback of -1 tells a stored 0 apart from a value that was never written.
    EXPECT_EQ(store.GetInt("sounds", -1), 0);
    EXPECT_EQ(store.pendingChanges(), 0u) << "saved at once";
    audio->SetMusicSts(false);
    EXPECT_EQ(store.GetInt("music", -1), 0);

    struct Case {
        PrefValue stored;
        bool on;
    } cases[] = {{PrefValue(1), true}, {PrefValue(0), false}, {PrefValue(2), false}, {PrefValue(-1), false}};
    for (const Case& c : cases) {
        // Written directly to the store, past the manager, to give values that switching never
        // stores. Each case needs a new manager, because the setting is read when one starts.
        store.Set("sounds", c.stored);
        auto* next = engine.scene().CreateObject("Next")->AddComponent<AudioManagerLevels>();
        EXPECT_EQ(next->isSoundOn, c.on) << std::get<int>(c.stored);
        EXPECT_EQ(next->mute, !c.on);
    }
}

// Takes over the level fixture unchanged, so a level manager exists beside the menu or music
// manager that each test creates.
class MenuAudio : public LevelAudio {};

TEST_F(MenuAudio, MenuCuesUseTheirVolumeScales) {
    auto* menu = scene.CreateObject("MenuAudio")->AddComponent<AudioManagerMenu>();
    using M = AudioManagerMenu;
    struct Row {
        void (M::*cue)();
        const char* clip;
        float volume;
    } rows[] = {
        {&M::SndButton, "SndButton", 1},          {&M::SndGoldBallCurrency, "SndCash", 1},
        {&M::SndScrollWorld, "SndScrollWorld", 1}, {&M::SndDialogAutoOpen, "SndDialogAutoOpen", 0.3f},
        {&M::SndHudStarInsert, "SndHudStarInsert", 0.4f}, {&M::SndHudCoinInsert, "SndHudCoinInsert", 0.7f},
    };
    for (const Row& r : rows) {
        backend.Clear();
        (menu->*r.cue)();
        ASSERT_EQ(backend.plays().size(), 1u) << r.clip;
        EXPECT_EQ(backend.plays()[0].clip, r.clip);
        EXPECT_EQ(backend.plays()[0].source, "MenuChannel");
        EXPECT_FLOAT_EQ(backend.plays()[0].volume, r.volume) << r.clip;
    }
    menu->SetSoundSts(false);
    // Clears the last row's play, so an empty record means that the muted cue added nothing.
    backend.Clear();
    menu->SndButton();
    EXPECT_TRUE(backend.plays().empty());
}

TEST_F(MenuAudio, MusicFollowsItsSettingAndFadesOutAcrossScenes) {
    auto* menu = scene.CreateObject("MenuAudio")->AddComponent<AudioManagerMenu>();
    auto* music = scene.CreateObject("MusicManager")->AddComponent<AudioManagerMusic>();
    AudioSource* track = music->music.Get();
    EXPECT_TRUE(track->isPlaying()) << "starts at creation with music on";
    EXPECT_TRUE(track->loop);

    menu->SetMusicSts(false);
    EXPECT_FALSE(track->isPlaying());
    EXPECT_FALSE(AudioSettings::IsOn(AudioSettings::MUSIC_KEY));
    menu->SetMusicSts(true);
    menu->SetMusicSts(true);
    EXPECT_TRUE(track->isPlaying());
    // One start came at creation and one from the first switch back on; the second switch-on added
    // none.
    EXPECT_EQ(backend.Count("SndMusic"), 2) << "switching on while playing does not restart it";

    AudioManagerMusic::StopMusic();
    // At 0.2 per second the volume falls from 1 to 0.5 in 2.5 s. The 3 s that follow go past the 5
    // s a full fade takes, and `track` must not be read after that.
    Run(2.5f);
    EXPECT_NEAR(track->volume, 0.5f, 0.02f) << "0.2 volume per second of game time";
    Run(3.0f);
    EXPECT_EQ(AudioManagerMusic::instance(), nullptr) << "at 0 the music object is gone";
    AudioManagerMusic::StopMusic();  // no music manager: nothing happens
}

TEST_F(MenuAudio, MusicStaysOffWhenTheSettingIsOff) {
    // Set before the manager is created, since that is when it decides whether to start the track.
    AudioSettings::Set(AudioSettings::MUSIC_KEY, false);
    auto* music = scene.CreateObject("MusicManager")->AddComponent<AudioManagerMusic>();
    EXPECT_FALSE(music->music->isPlaying());
    EXPECT_EQ(backend.Count("SndMusic"), 0);
}

}  // namespace
}  // namespace velmora
