// SdlAudioBackend: plays the engine's audio sources through SDL2_mixer. Each clip of the
// clip registry is converted once to the device's format and kept; each play takes a
// mixer channel, remembered with the source that owns it, so a source's Stop, Pause and
// volume changes reach exactly the sounds it started. Pitch is taken when a sound starts
// (SDL_mixer can't bend a playing chunk); a change is heard from the next play.
//
// SDL_mixer mixes on its own thread, reading the converted samples: they are only freed
// when the backend closes, after every channel has been halted. One backend at a time:
// SDL_mixer has one device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioBackend.h"

struct Mix_Chunk;

namespace velmora {

struct AudioClip;

class SdlAudioBackend : public IAudioBackend {
public:
    struct Options {
        int frequency = 44100;
        int bufferFrames = 1024;  // about 23 ms of latency at 44.1 kHz
        int channels = 32;        // mixer channels to start with; more are added when all are busy
        // Convert every registered clip at open, so no cue stalls the frame that first plays it.
        bool preload = true;
    };

    static constexpr int MAX_CHANNELS = 256;
    static constexpr float MAX_GAIN = 4.0f;  // the loudest volume x volume scale honoured

    // Opens the default audio device. Without one (a machine with no sound) it logs a
    // warning and is not ok(): install it only when ok(), and the game plays on silently.
    SdlAudioBackend() : SdlAudioBackend(Options{}) {}
    explicit SdlAudioBackend(const Options& options);
    // Closes the device. If the current engine still plays through this backend, the
    // engine gets its silent one back first, so sources destroyed later never call in here.
    ~SdlAudioBackend() override;
    bool ok() const { return open_; }
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, std::string_view clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void UnPause(const AudioSource& source) override;
    void Refresh(const AudioSource& source) override;
    void Release(ObjectId source) override;
    std::optional<float> ClipLength(std::string_view clip) const override;

    // Converts every registered clip now.
    void PreloadAll();

    int frequency() const { return frequency_; }
    int channelCount() const { return static_cast<int>(voices_.size()); }
    // Mixer channels sounding for a source, paused ones included.
    std::vector<int> ChannelsOf(ObjectId source) const;

    // A clip as the mixer takes it: interleaved signed 16-bit, `outChannels` per frame, at
    // `rate`, scaled by `gain` and clamped, and resampled so it plays `pitch` times faster.
    static std::vector<int16_t> Convert(const AudioClip& clip, int rate, int outChannels, float gain,
                                        float pitch);

private:
    struct Voice {
        ObjectId owner{};
        bool oneShot = false;
        float volumeScale = 1.0f;
        float chunkGain = 1.0f;
    };
    struct Converted {
        const AudioClip* clip = nullptr;  // the registry's clip this was made from
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    // The mixer's copy of a clip at a whole-number gain and a pitch; null for an unknown
    // or empty clip (logged once per name).
    Mix_Chunk* ChunkFor(std::string_view clip, float gain, float pitch);
    void Start(const AudioSource& source, std::string_view clip, float volumeScale, bool oneShot, bool loop);
    int FreeChannel(std::string_view clip);
    void ApplyVolume(int channel, const AudioSource& source);
    bool Owns(int channel, ObjectId source) const;

    bool open_ = false;
    int frequency_ = 0;
    int outChannels_ = 2;
    std::vector<Voice> voices_;  // by mixer channel
    std::map<std::string, std::unique_ptr<Converted>, std::less<>> chunks_;
    // Conversions of clips the registry has since replaced; a channel may still play them.
    std::vector<std::unique_ptr<Converted>> retired_;
    std::set<std::string, std::less<>> reportedMissing_;
    bool reportedFull_ = false;
};

}  // namespace velmora
