/*
 * Keeps one source's playback state and passes changes on to the audio backend. The end of a clip
 * or one-shot is worked out here by counting unscaled time in Update, without asking the backend
 * whether the sound has finished. Volume, pitch and mute are plain public fields, so
 * RefreshIfChanged compares them with the values last sent and calls the backend only on a
 * difference.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/AudioBackend.h"
#include "engine/Engine.h"
#include "engine/Time.h"

namespace velmora {

IAudioBackend& AudioSource::backend() const { return engine().audio(); }

float AudioSource::clipLength() const { return backend().ClipLength(clip).value_or(0.0f); }

void AudioSource::Start() {
    if (playOnAwake && !playing_) Play();
}

void AudioSource::Play() {
    if (clip.empty()) return;
    RefreshIfChanged();
    playing_ = true;
    paused_ = false;
    time = 0.0f;
    backend().Play(*this);
}

void AudioSource::Stop() {
    // Read before the flags are cleared, because isPlaying() is computed from them.
    bool wasSounding = isPlaying();
    playing_ = false;
    paused_ = false;
    oneShotLeft_ = 0.0f;
    time = 0.0f;
    if (wasSounding) backend().Stop(*this);
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    paused_ = true;
    backend().Pause(*this);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    backend().UnPause(*this);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    if (clipName.empty()) return;
    RefreshIfChanged();
    IAudioBackend& b = backend();
    // One countdown covers overlapping one-shots, so the longest remainder wins: with 2 s left, a
    // 1 s clip at pitch 2 needs 0.5 s and the 2 stays. The 0.01 floor keeps a zero or negative
    // pitch out of the division.
    oneShotLeft_ = std::max(oneShotLeft_, b.ClipLength(clipName).value_or(0.0f) / std::max(pitch, 0.01f));
    b.PlayOneShot(*this, clipName, volumeScale);
}

void AudioSource::RefreshIfChanged() {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == sentVolume_ && pitch == sentPitch_ && mute == sentMute_) return;
    sentVolume_ = volume;
    sentPitch_ = pitch;
    sentMute_ = mute;
    backend().Refresh(*this);
}

void AudioSource::Update() {
    RefreshIfChanged();
    if (paused_) return;
    float dt = this->Component::time().unscaledDeltaTime();
    if (oneShotLeft_ > 0.0f) oneShotLeft_ = std::max(0.0f, oneShotLeft_ - dt);
    if (!playing_) return;
    time += dt * pitch;
    float length = clipLength();
    // A clip of unknown length can't end by time, so it counts as playing until Stop.
    if (length <= 0.0f) return;
    if (time >= length) {
        if (loop) {
            // Keeps the overshoot, so the loop doesn't drift: 2.1 s into a 2 s clip becomes 0.1 s.
            time = std::fmod(time, length);
        } else {
            playing_ = false;
            time = 0.0f;
        }
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { backend().Release(id()); }

}  // namespace velmora
