// AudioSource: a sound channel on an object. It plays its own clip (once or looping) and
// one-shots over it; the engine's audio backend makes the sound. Playback time runs on
// real time, as sound does, so a paused game does not stretch a clip; Pause() holds it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace velmora {

class IAudioBackend;

class AudioSource : public Behaviour<AudioSource> {
public:
    std::string clip;  // clip name in the registry
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;  // keeps playing, silently
    bool playOnAwake = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clipName` over whatever this source plays; does not change `clip` or `time`.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);

    // True while the clip or a one-shot is sounding, paused or not.
    bool isPlaying() const { return playing_ || oneShotLeft_ > 0.0f; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time = 0.0f;
    // Length of the current clip in seconds (0 when unknown).
    float clipLength() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IAudioBackend& backend() const;
    void RefreshIfChanged();

    bool playing_ = false;
    bool paused_ = false;
    float oneShotLeft_ = 0.0f;
    float sentVolume_ = 1.0f, sentPitch_ = 1.0f;
    bool sentMute_ = false;
};

}  // namespace velmora
