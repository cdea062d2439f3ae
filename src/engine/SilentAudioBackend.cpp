/*
 * Stands in for real sound output by appending a record for each play and counting stops, pauses
 * and resumes. Both play calls go through Record, which copies the source's values at that moment,
 * so later changes to the source don't alter the history.
 */
#include "engine/SilentAudioBackend.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace velmora {

void SilentAudioBackend::Record(const AudioSource& source, std::string_view clip, float volumeScale, bool oneShot) {
    PlayRecord r;
    r.clip = std::string(clip);
    r.source = source.gameObject().name;
    r.volume = source.mute ? 0.0f : source.volume * volumeScale;
    r.oneShot = oneShot;
    // A one-shot is recorded as not looping even when its source loops.
    r.loop = !oneShot && source.loop;
    // Without a current engine the time stays 0.
    if (Engine* e = Engine::Current()) r.realTime = e->time().unscaledTime();
    plays_.push_back(std::move(r));
}

void SilentAudioBackend::Play(const AudioSource& source) { Record(source, source.clip, 1.0f, false); }
void SilentAudioBackend::PlayOneShot(const AudioSource& source, std::string_view clip, float volumeScale) {
    Record(source, clip, volumeScale, true);
}
void SilentAudioBackend::Stop(const AudioSource&) { ++stops_; }
void SilentAudioBackend::Pause(const AudioSource&) { ++pauses_; }
void SilentAudioBackend::UnPause(const AudioSource&) { ++unpauses_; }

std::optional<float> SilentAudioBackend::ClipLength(std::string_view clip) const {
    if (clip.empty()) return std::nullopt;
    // A length set by hand wins over the registry; only a clip unknown to both gets the default.
    if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
    if (auto length = AudioClipRegistry::Length(clip)) return *length;
    return DEFAULT_CLIP_LENGTH;
}

int SilentAudioBackend::Count(std::string_view clip) const {
    int n = 0;
    for (const PlayRecord& r : plays_) n += r.clip == clip;
    return n;
}

int SilentAudioBackend::CountAudible(std::string_view clip) const {
    int n = 0;
    for (const PlayRecord& r : plays_) n += r.clip == clip && r.volume > 0.0f;
    return n;
}

// Lengths set by hand survive.
void SilentAudioBackend::Clear() {
    plays_.clear();
    stops_ = pauses_ = unpauses_ = 0;
}

}  // namespace velmora
