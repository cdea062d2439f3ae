/*
 * Plays the menu music if the stored setting is on, and ends it through a fade: StopMusic starts a
 * routine that lowers the volume frame by frame, then destroys the object, unless CancelFadeOut
 * stops it first.
 */
#include "game/audio/AudioManagerMusic.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/audio/AudioSettings.h"

namespace velmora {

void AudioManagerMusic::OnSingletonCreate() {
    if (!music) {
        GameObject* child = scene().CreateObject("Music", &transform());
        auto* s = child->AddComponent<AudioSource>();
        s->clip = musicClip;
        s->loop = true;
        music = s;
    }
    isMusicOn = AudioSettings::IsOn(AudioSettings::MUSIC_KEY);
    if (isMusicOn)
        if (AudioSource* s = music.Get()) s->Play();
}

void AudioManagerMusic::SetMusicSts(bool on) {
    AudioSettings::Set(AudioSettings::MUSIC_KEY, on);
    isMusicOn = on;
    AudioSource* s = music.Get();
    if (!s) return;
    if (on) {
        if (!s->isPlaying()) s->Play();
    } else {
        s->Stop();
    }
}

void AudioManagerMusic::StopMusic() {
    AudioManagerMusic* m = instance();
    // A second fade routine would lower the volume twice as fast, and CancelFadeOut could stop
    // only the newer one.
    if (!m || m->fadingOut_) return;
    m->fadingOut_ = true;
    m->fade_ = m->StartRoutine(m->DoFadeOut());
}

void AudioManagerMusic::CancelFadeOut() {
    if (!fadingOut_) return;
    StopRoutine(fade_);
    fadingOut_ = false;
    if (AudioSource* s = music.Get()) {
        s->volume = 1.0f;
        if (isMusicOn && !s->isPlaying()) s->Play();
    }
}

Routine AudioManagerMusic::DoFadeOut() {
    while (true) {
        AudioSource* s = music.Get();
        if (!s || s->volume <= 0.0f) break;
        co_await NextFrame{};
        // The source may be gone after the wait, so it is looked up again; from volume 1, the fade
        // takes about 5 seconds of game time.
        if ((s = music.Get())) s->volume = std::max(0.0f, s->volume - time().deltaTime() * FADE_PER_SECOND);
    }
    scene().Destroy(&gameObject());
}

}  // namespace velmora
