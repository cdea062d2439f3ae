// SilentAudioBackend: plays nothing and remembers every play, for headless runs and tests
// ("the goal sound played once"). Clip lengths come from the clip registry, or from
// SetClipLength, or default to one second.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace velmora {

class SilentAudioBackend : public IAudioBackend {
public:
    struct PlayRecord {
        std::string clip;
        std::string source;  // the source's object name
        float volume = 1.0f;  // the source's volume x the volume scale, 0 when muted
        bool oneShot = false;
        bool loop = false;
        double realTime = 0.0;  // engine real time of the play
    };

    static constexpr float DEFAULT_CLIP_LENGTH = 1.0f;

    void Play(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, std::string_view clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void UnPause(const AudioSource& source) override;
    void Refresh(const AudioSource&) override {}
    void Release(ObjectId) override {}
    std::optional<float> ClipLength(std::string_view clip) const override;

    void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }

    const std::vector<PlayRecord>& plays() const { return plays_; }
    // Plays of a clip, muted ones included (check `volume` to tell them apart).
    int Count(std::string_view clip) const;
    // Plays of a clip that could be heard (not muted, volume above 0).
    int CountAudible(std::string_view clip) const;
    int stops() const { return stops_; }
    int pauses() const { return pauses_; }
    int unpauses() const { return unpauses_; }
    void Clear();

private:
    void Record(const AudioSource& source, std::string_view clip, float volumeScale, bool oneShot);

    std::vector<PlayRecord> plays_;
    std::map<std::string, float, std::less<>> lengths_;
    int stops_ = 0, pauses_ = 0, unpauses_ = 0;
};

}  // namespace velmora
