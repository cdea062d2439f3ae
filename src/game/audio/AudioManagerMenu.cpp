/*
 * Plays the menu's one-shot cues on a single source, made at creation if the scene gave none, and
 * applies the sound and music switches. Sound is handled here through the mute flag, while the
 * music switch is passed on to the music manager when there is one.
 */
#include "game/audio/AudioManagerMenu.h"

#include "engine/Scene.h"
#include "game/audio/AudioManagerMusic.h"
#include "game/audio/AudioSettings.h"

namespace velmora {

void AudioManagerMenu::OnSingletonCreate() {
    if (!channel) {
        GameObject* child = scene().CreateObject("MenuChannel", &transform());
        channel = child->AddComponent<AudioSource>();
    }
    isSoundOn = AudioSettings::IsOn(AudioSettings::SOUNDS_KEY);
    isMusicOn = AudioSettings::IsOn(AudioSettings::MUSIC_KEY);
    mute = !isSoundOn;
    if (AudioSource* s = channel.Get()) s->mute = mute;
}

void AudioManagerMenu::Play(std::string_view clip, float volumeScale) {
    AudioSource* s = channel.Get();
    if (mute || !s) return;
    s->PlayOneShot(clip, volumeScale);
}

void AudioManagerMenu::SetSoundSts(bool on) {
    AudioSettings::Set(AudioSettings::SOUNDS_KEY, on);
    isSoundOn = on;
    mute = !on;
    if (AudioSource* s = channel.Get()) s->mute = mute;
}

void AudioManagerMenu::SetMusicSts(bool on) {
    isMusicOn = on;
    // Exactly one branch stores the setting: the music manager writes it itself, and without one
    // it is written here so the choice is kept.
    if (AudioManagerMusic* music = AudioManagerMusic::instance())
        music->SetMusicSts(on);
    else
        AudioSettings::Set(AudioSettings::MUSIC_KEY, on);
}

}  // namespace velmora
