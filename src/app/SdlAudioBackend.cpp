#include "app/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>        // Required for: SDL_InitSubSystem (audio)
#include <SDL_mixer.h>  // Required for: mixing and playing the clips

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace velmora {
namespace {

// Variants of a clip made louder or faster are rare (SndPoints at double volume): only they
// pay for a composed key.
std::string VariantKey(std::string_view clip, float gain, float pitch) {
    std::string key(clip);
    if (gain != 1.0f || pitch != 1.0f) key += "|x" + std::to_string(gain) + "|p" + std::to_string(pitch);
    return key;
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    // No format changes allowed: SDL converts for the device, so our samples are always
    // signed 16-bit stereo at the rate asked for.
    if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames, nullptr, 0) != 0) {
        Log::Warning(std::string("Audio: can't open the sound device (") + Mix_GetError() +
                     "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &outChannels_);
    voices_.resize(static_cast<size_t>(Mix_AllocateChannels(std::clamp(options.channels, 1, MAX_CHANNELS))));
    if (options.preload) PreloadAll();
    Log::Info("Audio: " + std::to_string(frequency_) + " Hz, " + std::to_string(outChannels_) +
              " speakers, " + std::to_string(voices_.size()) + " mixer channels, " +
              std::to_string(chunks_.size()) + " clips ready");
}

SdlAudioBackend::~SdlAudioBackend() {
    if (Engine* e = Engine::Current(); e && &e->audio() == this) e->SetAudioBackend(nullptr);
    if (!open_) return;
    // Stop the mixer before freeing what it reads.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c->chunk);
    for (auto& c : retired_) Mix_FreeChunk(c->chunk);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<int16_t> SdlAudioBackend::Convert(const AudioClip& clip, int rate, int outChannels, float gain,
                                              float pitch) {
    std::vector<int16_t> out;
    if (clip.empty() || rate <= 0 || outChannels <= 0 || !(pitch > 0.0f)) return out;
    const std::vector<float>& s = clip.samples;
    const size_t n = s.size();
    // Source samples per output frame.
    const double step = static_cast<double>(clip.sampleRate) * pitch / rate;
    const size_t frames = static_cast<size_t>(std::floor(static_cast<double>(n - 1) / step)) + 1;
    out.resize(frames * static_cast<size_t>(outChannels));
    for (size_t f = 0; f < frames; ++f) {
        double pos = static_cast<double>(f) * step;
        size_t i = std::min(static_cast<size_t>(pos), n - 1);
        float frac = static_cast<float>(pos - static_cast<double>(i));
        float a = s[i], b = i + 1 < n ? s[i + 1] : s[i];
        float v = std::clamp((a + (b - a) * frac) * gain, -1.0f, 1.0f);
        auto sample = static_cast<int16_t>(std::lround(v * 32767.0f));
        for (int c = 0; c < outChannels; ++c)
            out[f * static_cast<size_t>(outChannels) + static_cast<size_t>(c)] = sample;
    }
    return out;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(std::string_view name, float gain, float pitch) {
    if (!open_) return nullptr;
    const AudioClip* clip = AudioClipRegistry::Find(name);
    if (!clip) {
        if (reportedMissing_.insert(std::string(name)).second)
            Log::Warning("Audio: no clip named '" + std::string(name) + "'; it plays as silence");
        return nullptr;
    }
    // An empty clip was reported by the registry already.
    if (clip->empty()) return nullptr;
    const bool plain = gain == 1.0f && pitch == 1.0f;
    auto it = plain ? chunks_.find(name) : chunks_.find(VariantKey(name, gain, pitch));
    if (it != chunks_.end() && it->second->clip == clip) return it->second->chunk;

    auto conv = std::make_unique<Converted>();
    conv->clip = clip;
    conv->pcm = Convert(*clip, frequency_, outChannels_, gain, pitch);
    conv->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(conv->pcm.data()),
                                    static_cast<Uint32>(conv->pcm.size() * sizeof(int16_t)));
    if (!conv->chunk) {
        Log::Warning("Audio: the mixer refused clip '" + std::string(name) + "': " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = conv->chunk;
    if (it != chunks_.end()) {
        // The registry replaced the clip; the old conversion may still be sounding.
        retired_.push_back(std::move(it->second));
        it->second = std::move(conv);
    } else {
        chunks_.emplace(VariantKey(name, gain, pitch), std::move(conv));
    }
    return chunk;
}

void SdlAudioBackend::PreloadAll() {
    for (const std::string& name : AudioClipRegistry::Names()) ChunkFor(name, 1.0f, 1.0f);
}

bool SdlAudioBackend::Owns(int channel, ObjectId source) const {
    if (!open_) return false;
    const Voice& v = voices_[static_cast<size_t>(channel)];
    return source.index != 0 && v.owner == source && Mix_Playing(channel);
}

std::vector<int> SdlAudioBackend::ChannelsOf(ObjectId source) const {
    std::vector<int> out;
    for (int ch = 0; ch < channelCount(); ++ch)
        if (Owns(ch, source)) out.push_back(ch);
    return out;
}

int SdlAudioBackend::FreeChannel(std::string_view clip) {
    int ch = Mix_GroupAvailable(-1);
    if (ch >= 0) return ch;
    // Every channel is busy (a shower of pins and coins): add more rather than cut a sound.
    int have = channelCount();
    if (have < MAX_CHANNELS) {
        int now = Mix_AllocateChannels(std::min(have * 2, MAX_CHANNELS));
        voices_.resize(static_cast<size_t>(now));
        if (now > have) return have;
    }
    if (!reportedFull_) {
        reportedFull_ = true;
        Log::Warning("Audio: all " + std::to_string(have) + " mixer channels are busy; dropping '" +
                     std::string(clip) + "' and any more like it");
    }
    return -1;
}

void SdlAudioBackend::ApplyVolume(int channel, const AudioSource& source) {
    const Voice& v = voices_[static_cast<size_t>(channel)];
    float level = source.mute ? 0.0f : source.volume * v.volumeScale / v.chunkGain;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::Start(const AudioSource& source, std::string_view clip, float volumeScale, bool oneShot,
                            bool loop) {
    // A channel plays at most full volume; louder asks (a volume scale of 2) get a copy of
    // the clip made louder by a whole number, and the channel takes the rest.
    float wanted = source.volume * std::max(volumeScale, 0.0f);
    float gain = wanted > 1.0f ? std::min(std::ceil(wanted), MAX_GAIN) : 1.0f;
    // Pitch in steps of 5 %, so a game that slides it does not convert a clip per frame.
    float pitch = std::round(std::clamp(source.pitch, 0.25f, 4.0f) * 20.0f) / 20.0f;
    Mix_Chunk* chunk = ChunkFor(clip, gain, pitch);
    if (!chunk) return;
    int ch = FreeChannel(clip);
    if (ch < 0) return;
    voices_[static_cast<size_t>(ch)] = Voice{source.id(), oneShot, volumeScale, gain};
    // Volume first, so a muted source never starts with a blip.
    ApplyVolume(ch, source);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0)
        Log::Warning("Audio: can't play '" + std::string(clip) + "': " + Mix_GetError());
}

void SdlAudioBackend::Play(const AudioSource& source) {
    // A source has one clip of its own: a new Play replaces it, one-shots go on.
    for (int ch : ChannelsOf(source.id()))
        if (!voices_[static_cast<size_t>(ch)].oneShot) Mix_HaltChannel(ch);
    Start(source, source.clip, 1.0f, false, source.loop);
}

void SdlAudioBackend::PlayOneShot(const AudioSource& source, std::string_view clip, float volumeScale) {
    Start(source, clip, volumeScale, true, false);
}

void SdlAudioBackend::Stop(const AudioSource& source) {
    Release(source.id());
}

void SdlAudioBackend::Pause(const AudioSource& source) {
    for (int ch : ChannelsOf(source.id())) Mix_Pause(ch);
}

void SdlAudioBackend::UnPause(const AudioSource& source) {
    for (int ch : ChannelsOf(source.id())) Mix_Resume(ch);
}

void SdlAudioBackend::Refresh(const AudioSource& source) {
    for (int ch : ChannelsOf(source.id())) ApplyVolume(ch, source);
}

void SdlAudioBackend::Release(ObjectId source) {
    for (int ch : ChannelsOf(source)) {
        Mix_HaltChannel(ch);
        voices_[static_cast<size_t>(ch)].owner = {};
    }
}

std::optional<float> SdlAudioBackend::ClipLength(std::string_view clip) const {
    return AudioClipRegistry::Length(clip);
}

}  // namespace velmora
