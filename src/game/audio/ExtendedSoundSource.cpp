/*
 * Drives one audio source's volume over time with a coroutine kept in fadeRoutine. Playing,
 * stopping and starting a new fade first cancel the running one, so two fades don't fight over the
 * volume. originalVolume, captured on waking, is the level that Play and a finished fade-out
 * return to. A fade looks the source up again after each wait and ends if it is gone.
 */
#include "game/audio/ExtendedSoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace velmora {

void ExtendedSoundSource::Awake() {
    if (!source) source = GetComponent<AudioSource>();
    if (AudioSource* s = source.Get()) originalVolume = s->volume;
    targetVolume = originalVolume;
}

void ExtendedSoundSource::CancelFade() {
    if (!fadeRoutine.IsNull()) StopRoutine(fadeRoutine);
    fadeRoutine = {};
}

void ExtendedSoundSource::Play() {
    AudioSource* s = source.Get();
    CancelFade();
    if (!s) return;
    s->volume = originalVolume;
    s->Play();
    isPlaying = true;
}

void ExtendedSoundSource::Stop() {
    isPlaying = false;
    CancelFade();
    if (AudioSource* s = source.Get()) s->Stop();
}

void ExtendedSoundSource::Fadeout() {
    isPlaying = false;
    AudioSource* s = source.Get();
    if (!s || !s->isPlaying()) return;
    CancelFade();
    fadeRoutine = StartRoutine(DoFadeout());
}

Routine ExtendedSoundSource::DoFadeout() {
    while (true) {
        co_await NextFrame{};
        AudioSource* s = source.Get();
        if (!s) co_return;
        // At the default speed of 0.2, fading from 1 to 0 takes five seconds.
        s->volume = std::max(0.0f, s->volume - time().unscaledDeltaTime() * fadeoutSpeed);
        if (s->volume <= 0.0f) {
            s->Stop();
            // Restored only after the stop, so the jump back to the original level isn't heard.
            s->volume = originalVolume;
            co_return;
        }
    }
}

void ExtendedSoundSource::FadeToVolume(float v) {
    CancelFade();
    AudioSource* s = source.Get();
    if (!s) return;
    // A source can't go above full volume; a target above it would never be reached.
    v = std::clamp(v, 0.0f, 1.0f);
    targetVolume = v;
    fadeDirection = s->volume < v ? 1 : -1;
    if (s->volume == v) return;
    fadeRoutine = StartRoutine(DoFadeTo(v));
}

Routine ExtendedSoundSource::DoFadeTo(float v) {
    double last = time().unscaledTime();
    double carried = 0.0;
    while (true) {
        co_await WaitForSecondsRealtime{FADE_TICK};
        AudioSource* s = source.Get();
        if (!s) co_return;
        // One step per 0.01 s of real time that has passed, however long the frame was, so
        // the fade takes the same time at 30 and at 144 frames per second.
        double now = time().unscaledTime();
        carried += now - last;
        last = now;
        // A 0.033 s wait gives 3 steps and carries about 0.003 s over; at speed 0.2 those steps
        // move the volume by 0.006. The small addend keeps floor from losing a step when the
        // quotient lands just under a whole number.
        int steps = static_cast<int>(std::floor(carried / FADE_TICK + 1e-6));
        carried -= steps * static_cast<double>(FADE_TICK);
        float vol = s->volume + static_cast<float>(fadeDirection * steps) * FADE_TICK * fadeoutSpeed;
        if ((fadeDirection > 0 && vol >= v) || (fadeDirection < 0 && vol <= v)) {
            s->volume = v;
            co_return;
        }
        s->volume = vol;
    }
}

}  // namespace velmora
