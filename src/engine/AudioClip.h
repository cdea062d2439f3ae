// AudioClip: a sound in memory, mono float samples in -1..1 at `sampleRate`. Clips are
// found by name in the AudioClipRegistry; most are made in code by generators
// registered under their name and built the first time they are asked for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    bool empty() const { return samples.empty() || sampleRate <= 0; }
    size_t sampleCount() const { return samples.size(); }
    // Seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

//   VELMORA_AUDIO_CLIP("goal", SynthesizeGoalCheer);
class AudioClipRegistry {
public:
    using Generator = std::function<AudioClip()>;
    static bool Register(const std::string& name, Generator generator);
    // With the clip's length known up front, so asking for it (a headless run timing its
    // sounds) does not build the clip.
    static bool Register(const std::string& name, Generator generator, float lengthSeconds);
    // Adds (or replaces) a ready clip, e.g. one decoded from a file.
    static const AudioClip& Add(AudioClip clip);
    // The clip, generating it on first use; null for a name nobody registered. Clips stay
    // put for the whole run, so a mixer may hold the pointer.
    static const AudioClip* Find(std::string_view name);
    static bool Has(std::string_view name);
    // Seconds: of the built clip, else the length it was registered with, else it builds it.
    static std::optional<float> Length(std::string_view name);
    static std::vector<std::string> Names();
};

#define VELMORA_AUDIO_CLIP(name, generator)                                    \
    static const bool VELMORA_AUDIO_CLIP_CONCAT(velmoraAudioClip_, __LINE__) = \
        ::velmora::AudioClipRegistry::Register(name, generator)
#define VELMORA_AUDIO_CLIP_CONCAT_INNER(a, b) a##b
#define VELMORA_AUDIO_CLIP_CONCAT(a, b) VELMORA_AUDIO_CLIP_CONCAT_INNER(a, b)

}  // namespace velmora
