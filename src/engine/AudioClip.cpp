/*
 * Keeps sound clips by name and makes their samples when first needed. A clip arrives either
 * finished, through Add, or as a generator that Find runs once and caches. Length can answer from
 * a declared duration without generating anything. Registering or adding under a used name
 * replaces the entry's contents, and the old clip goes to Retire so that pointers to it stay
 * valid.
 */
#include "engine/AudioClip.h"

#include <map>
#include <memory>

#include "engine/Log.h"

namespace velmora {
namespace {

struct Entry {
    // Empty for clips given through Add, which need no building.
    AudioClipRegistry::Generator generator;
    std::optional<float> declaredLength;
    std::unique_ptr<AudioClip> clip;
    bool failed = false;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> e;
    return e;
}

// Replaced clips are kept, not freed: a mixer may still be playing from the old samples.
void Retire(Entry& e) {
    static std::vector<std::unique_ptr<AudioClip>> retired;
    if (e.clip) retired.push_back(std::move(e.clip));
}

}  // namespace

bool AudioClipRegistry::Register(const std::string& name, Generator generator) {
    Entry& e = Entries()[name];
    e.generator = std::move(generator);
    e.declaredLength.reset();
    Retire(e);
    e.failed = false;
    return true;
}

bool AudioClipRegistry::Register(const std::string& name, Generator generator, float lengthSeconds) {
    Register(name, std::move(generator));
    // Set after the plain Register, which clears any declared length.
    Entries()[name].declaredLength = lengthSeconds;
    return true;
}

const AudioClip& AudioClipRegistry::Add(AudioClip clip) {
    Entry& e = Entries()[clip.name];
    e.generator = nullptr;
    e.declaredLength.reset();
    e.failed = false;
    // Must come before the assignment below, which would otherwise free the old clip.
    Retire(e);
    e.clip = std::make_unique<AudioClip>(std::move(clip));
    return *e.clip;
}

const AudioClip* AudioClipRegistry::Find(std::string_view name) {
    auto& entries = Entries();
    auto it = entries.find(name);
    if (it == entries.end()) return nullptr;
    Entry& e = it->second;
    if (!e.clip && e.generator && !e.failed) {
        AudioClip clip = e.generator();
        if (clip.sampleRate <= 0) {
            // A broken generator must not take the sound down: log it once and stay silent.
            Log::Warning("Audio: clip '" + it->first + "' has no sample rate; it will play as silence");
            e.failed = true;
            // The silent clip is cached like any other, so the generator isn't run again on each
            // lookup. The nonzero rate replaces one that could not be used as a divisor.
            clip.samples.clear();
            clip.sampleRate = 44100;
        }
        clip.name = it->first;
        e.clip = std::make_unique<AudioClip>(std::move(clip));
    }
    return e.clip.get();
}

// Checks the name alone, without running a generator.
bool AudioClipRegistry::Has(std::string_view name) {
    return Entries().find(name) != Entries().end();
}

std::optional<float> AudioClipRegistry::Length(std::string_view name) {
    auto& entries = Entries();
    // A declared length counts only until the clip is built; from then on the length comes from
    // the clip itself. With none declared, Find below may have to generate the samples.
    if (auto it = entries.find(name); it != entries.end() && !it->second.clip && it->second.declaredLength)
        return it->second.declaredLength;
    const AudioClip* c = Find(name);
    if (!c) return std::nullopt;
    return c->length();
}

std::vector<std::string> AudioClipRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Entries()) out.push_back(k);
    return out;
}

}  // namespace velmora
