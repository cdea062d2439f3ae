/*
 * Runs a level's audio through a fixed set of sources, creating those the scene left unset and
 * then applying the stored sound setting. One-shot cues all pass through PlayOn, which drops them
 * while muted, and the goal, pin and bucket cues ask a limiter first. Loops are started and faded
 * through their wrappers, so they are muted by the flag on their sources instead. The duck and
 * heartbeat sequences run as routines that call the same one-shot path.
 */
#include "game/audio/AudioManagerLevels.h"

#include "engine/AudioBackend.h"
#include "engine/Scene.h"
#include "game/audio/AudioSettings.h"
#include "game/common/TolvaneLogger.h"

namespace velmora {
namespace {

AudioSource* MakeChannel(GameObject& owner, const char* name, const std::string& clip, bool loop) {
    GameObject* child = owner.scene().CreateObject(name, &owner.transform());
    auto* s = child->AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = loop;
    return s;
}

ExtendedSoundSource* MakeLoop(GameObject& owner, const char* name, const std::string& clip, float volume = 1.0f) {
    AudioSource* s = MakeChannel(owner, name, clip, true);
    s->volume = volume;  // before the loop wrapper takes it as its original volume
    auto* ext = s->gameObject().AddComponent<ExtendedSoundSource>();
    ext->source = s;
    return ext;
}

}  // namespace

void AudioManagerLevels::OnSingletonCreate() {
    GameObject& go = gameObject();
    if (!channelA) channelA = MakeChannel(go, "ChannelA", {}, false);
    if (!channelB) channelB = MakeChannel(go, "ChannelB", {}, false);
    if (!channelC) channelC = MakeChannel(go, "ChannelC", {}, false);
    if (!timerChannel) timerChannel = MakeChannel(go, "TimerChannel", clips.timer, false);
    // The wind starts silent and rises to the match's wind: started at full volume, a calm
    // level would open with seconds of gale while it faded down to nothing.
    if (!windLoop) windLoop = MakeLoop(go, "WindLoop", clips.windLoop, 0.0f);
    if (!flameLoop) flameLoop = MakeLoop(go, "FlameLoop", clips.flameLoop);
    if (!controlLoop) controlLoop = MakeLoop(go, "ControlLoop", clips.controlLoop);

    // This has to follow the creation above: ApplyMute skips sources that do not exist, so one
    // made later would miss the stored setting.
    isSoundOn = AudioSettings::IsOn(AudioSettings::SOUNDS_KEY);
    isMusicOn = AudioSettings::IsOn(AudioSettings::MUSIC_KEY);
    mute = !isSoundOn;
    ApplyMute();
}

void AudioManagerLevels::RemapReferences(const ReferenceMap& map) {
    // Pointers to the members, so that Remap works on the handles themselves. A new channel or
    // loop belongs in these lists and in ForEachChannel.
    for (Handle<AudioSource>* h : {&channelA, &channelB, &channelC, &timerChannel}) map.Remap(*h);
    for (Handle<ExtendedSoundSource>* h : {&windLoop, &flameLoop, &controlLoop}) map.Remap(*h);
}

template <class F>
void AudioManagerLevels::ForEachChannel(F&& f) {
    for (AudioSource* s : {channelA.Get(), channelB.Get(), channelC.Get(), timerChannel.Get()})
        if (s) f(*s);
    for (ExtendedSoundSource* l : {windLoop.Get(), flameLoop.Get(), controlLoop.Get()})
        if (l && l->source) f(*l->source);
}

void AudioManagerLevels::PlayOn(AudioSource* channel, std::string_view clip, float volumeScale) {
    // A cue dropped here is not queued; it stays unheard when sound comes back on.
    if (mute || !channel) return;
    channel->PlayOneShot(clip, volumeScale);
}

void AudioManagerLevels::ApplyMute() {
    ForEachChannel([&](AudioSource& s) { s.mute = mute; });
}

void AudioManagerLevels::SndGoal() {
    if (goalPlayer.TryPlay(time().time())) PlayB(clips.goal);
}

void AudioManagerLevels::SndHitPin() {
    if (pinPlayer.TryPlay(time().time())) PlayC(clips.hitPin);
}

void AudioManagerLevels::SndHitBucket() {
    if (bucketPlayer.TryPlay(time().time())) PlayC(clips.hitBucket);
}

void AudioManagerLevels::StartLoop(ExtendedSoundSource* loop) {
    // The check lets callers ask for a loop repeatedly without starting it again.
    if (loop && !loop->isPlaying) loop->Play();
}

void AudioManagerLevels::PlayWindAudio() { StartLoop(windLoop.Get()); }

void AudioManagerLevels::ChangeWindVol(float wind) {
    // Only the strength counts, not the sign: winds of -3.5 and 3.5 both fade to 0.5.
    if (ExtendedSoundSource* l = windLoop.Get()) l->FadeToVolume(std::abs(wind) / WIND_VOLUME_DIVISOR);
}

void AudioManagerLevels::StopWindSnd() {
    if (ExtendedSoundSource* l = windLoop.Get()) l->Fadeout();
}

void AudioManagerLevels::EnableSndFlame(bool on) {
    if (on)
        StartLoop(flameLoop.Get());
    else if (ExtendedSoundSource* l = flameLoop.Get())
        l->Fadeout();
}

void AudioManagerLevels::EnableSndControlBoost(bool on) {
    if (on)
        StartLoop(controlLoop.Get());
    else if (ExtendedSoundSource* l = controlLoop.Get())
        l->Fadeout();
}

void AudioManagerLevels::SndDuck(int times) {
    // Each call starts its own routine, so two calls close together overlap.
    if (times > 0) StartRoutine(DoDuck(times));
}

Routine AudioManagerLevels::DoDuck(int times) {
    for (int i = 0; i < times; ++i) {
        // The wait sits between plays, not after the last: three quacks come at about 0, 0.3 and
        // 0.6 s.
        if (i > 0) co_await WaitForSeconds{DUCK_GAP};
        PlayA(clips.duck);
    }
}

void AudioManagerLevels::PlayTickLoop(float delay) {
    // Ends the previous loop first; otherwise two heartbeats would run, and the handle would reach
    // only the newer one.
    StopTick();
    // A zero or negative gap would replay the heartbeat every frame.
    constexpr float MIN_GAP = 0.05f;
    // Written as a negated comparison so that NaN, which fails every comparison, is also replaced.
    if (!(delay >= MIN_GAP)) {
        TolvaneLogger::Warning("AudioManagerLevels: tick loop gap " + std::to_string(delay) + " s is too short, using " +
                               std::to_string(MIN_GAP));
        delay = MIN_GAP;
    }
    tickRoutine_ = StartRoutine(DoTickLoop(delay));
}

Routine AudioManagerLevels::DoTickLoop(float delay) {
    // Has no end of its own; StopTick is what ends it.
    while (true) {
        PlayC(clips.heartbeat, TICK_VOLUME);
        co_await WaitForSeconds{delay};
    }
}

void AudioManagerLevels::StopTick() {
    if (!tickRoutine_.IsNull()) StopRoutine(tickRoutine_);
    // Cleared so that a second StopTick finds nothing to stop.
    tickRoutine_ = {};
}

void AudioManagerLevels::SndTimer(bool play) {
    if (!play) {
        // Zero makes the next SndTimer(true) play at once instead of waiting out the old
        // countdown.
        timerCountdown = 0.0f;
        return;
    }
    if (timerCountdown <= 0.0f) {
        AudioSource* ch = timerChannel.Get();
        PlayOn(ch, clips.timer);
        float length = ch ? engine().audio().ClipLength(clips.timer).value_or(0.0f) : 0.0f;
        // The countdown is set even when PlayOn dropped the clip, so muting does not change the
        // rhythm. A 1 s clip gives 0.97 s.
        timerCountdown = length - TIMER_LEAD;
    } else {
        timerCountdown -= time().deltaTime();
    }
}

void AudioManagerLevels::EnablePause(bool on) {
    // With sound off, neither pausing nor resuming touches the sources.
    if (!isSoundOn) return;
    ForEachChannel([&](AudioSource& s) {
        if (on)
            s.Pause();
        else
            s.UnPause();
    });
}

void AudioManagerLevels::SetSoundSts(bool on) {
    AudioSettings::Set(AudioSettings::SOUNDS_KEY, on);
    isSoundOn = on;
    mute = !on;
    // Reaches loops that are already running, which the check in PlayOn does not cover.
    ApplyMute();
}

void AudioManagerLevels::SetMusicSts(bool on) {
    AudioSettings::Set(AudioSettings::MUSIC_KEY, on);
    isMusicOn = on;
}

}  // namespace velmora
