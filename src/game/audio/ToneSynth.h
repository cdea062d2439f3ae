// ToneSynth: the building blocks the game's sounds are made of: oscillators, filters,
// envelopes, tones and noise bursts written into a clip, and the few gestures (a thump, a
// bell, a crowd) that several sounds share. The sounds themselves are recipes in ClipSynth.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/AudioClip.h"

namespace velmora::synth {

constexpr int SAMPLE_RATE = 44100;

constexpr float PI = 3.14159265358979f;
constexpr float TWO_PI = 2.0f * PI;
constexpr float SR = static_cast<float>(SAMPLE_RATE);

// Equal-tempered note frequencies used below.
constexpr float C3 = 130.81f, E3 = 164.81f, F3 = 174.61f, G3 = 196.00f, A3 = 220.00f, B3 = 246.94f;
constexpr float C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, F4 = 349.23f, G4 = 392.00f, A4 = 440.00f;
constexpr float F5 = 698.46f;
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, G5 = 783.99f, A5 = 880.00f, B5 = 987.77f;
constexpr float C6 = 1046.50f, D6 = 1174.66f, E6 = 1318.51f, G6 = 1567.98f, B6 = 1975.53f;
constexpr float C7 = 2093.00f, E7 = 2637.02f;

// Deterministic white noise in -1..1 (xorshift32), so a clip is the same on every run.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float operator()() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * (0.5f + 0.5f * (*this)()); }
};

// Topology-preserving state-variable filter: stable while its cutoff moves, which the
// wind and the whooshes need.
struct Svf {
    float ic1 = 0.0f, ic2 = 0.0f;
    float low = 0.0f, band = 0.0f, high = 0.0f;
    float cut = -1.0f, res = -1.0f, k = 1.0f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    void Step(float x, float cutoff, float q) {
        // The coefficients cost a tan(); most filters here hold their cutoff still.
        if (cutoff != cut || q != res) {
            cut = cutoff;
            res = q;
            float g = std::tan(PI * std::clamp(cutoff, 10.0f, SR * 0.45f) / SR);
            k = 1.0f / std::max(q, 0.1f);
            a1 = 1.0f / (1.0f + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
        }
        float v3 = x - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
};

struct OnePole {
    float y = 0.0f;
    float Low(float x, float cutoff) {
        y += (1.0f - std::exp(-TWO_PI * cutoff / SR)) * (x - y);
        return y;
    }
};

enum class Wave { Sine, Triangle, Saw, Square };
enum class Band { Low, Band, High };

struct Tone {
    float freq = 440.0f;
    float freqEnd = 0.0f;  // 0: no glide; else an exponential glide over `glide` seconds
    float glide = 0.0f;
    float length = 0.3f;
    float amp = 1.0f;
    float attack = 0.003f;
    float decay = 0.1f;    // percussive decay; ignored when `sustain`
    bool sustain = false;  // hold for the whole length, with `release` at the end
    float release = 0.03f;
    Wave wave = Wave::Sine;
    float vibratoHz = 0.0f, vibratoDepth = 0.0f;  // depth as a fraction of the frequency
    float tremoloHz = 0.0f, tremoloDepth = 0.0f;
    float lowpass = 0.0f;  // 0: none
    // Extra partials as (frequency ratio, level); a bell's are inharmonic.
    std::vector<std::pair<float, float>> partials;
};

struct NoiseBurst {
    float length = 0.1f;
    float amp = 1.0f;
    float cutoff = 1000.0f, cutoffEnd = 0.0f;  // a sweep when cutoffEnd > 0
    float q = 0.7f;
    Band band = Band::Band;
    float attack = 0.002f;
    float decay = 0.05f;
    bool sustain = false;
    float release = 0.05f;
    uint32_t seed = 1;
};

float Osc(Wave w, float phase, float dt);

int Samples(float seconds);

AudioClip Blank(float seconds);

// Writes into the clip at sample i; loops wrap round, so a note at the end of a music
// loop rings on into its start and the seam is inaudible.
void Put(AudioClip& c, long i, float v, bool wrap);

// Percussive envelope: a linear attack, then an exponential decay with time constant `decay`.
float Perc(float t, float attack, float decay);

// Sustained envelope: attack, hold, release, over `length` seconds.
float Hold(float t, float length, float attack, float release);

void AddTone(AudioClip& c, float at, const Tone& t, bool wrap = false);

void AddNoise(AudioClip& c, float at, const NoiseBurst& b, bool wrap = false);

float Peak(const AudioClip& c);

// Scales the clip to `peak` and makes its ends silent, so a one-shot starts and stops
// without a click.
AudioClip Finish(AudioClip c, float peak);

// Folds the last `crossfade` seconds of a longer take over its start, so the loop's end
// runs straight into its beginning; then scales to `peak`.
AudioClip FinishLoop(AudioClip c, float crossfade, float peak);

void Mix(AudioClip& dst, const AudioClip& src, float at, float gain);

// A low body thump: a sine that drops in pitch, the heart of a kick or a bounce.
void Thump(AudioClip& c, float at, float from, float to, float decay, float amp);

// A bell or chime: a sine with a few bright partials that die away faster.
void Bell(AudioClip& c, float at, float freq, float decay, float amp, bool metallic = false);

void Click(AudioClip& c, float at, float freq, float amp, uint32_t seed);

void Whoosh(AudioClip& c, float at, float length, float from, float to, float amp, uint32_t seed);

// A brass-like note for the fanfares: a saw through a gentle low-pass, with a little vibrato.
void Brass(AudioClip& c, float at, float freq, float length, float amp);

// A stadium crowd: many voices on their own pitches through vowel formants, with a broad
// hiss of the rest of the stands under them. A cheer sings "aah" and claps; a groan sighs a
// darker "ooh"; `fall` bends every voice down by that fraction over the clip.
void Crowd(AudioClip& c, float at, float length, bool cheer, float fall, float amp, uint32_t seed);

// A duck's quack: a buzzy, falling note through the nasal formants of a duck's bill.
void Quack(AudioClip& c, float at, float pitch, float length, float amp);

// Small metal pings for jingling coins.
void Jingle(AudioClip& c, float at, float length, int count, float amp, uint32_t seed);

void Arpeggio(AudioClip& c, float at, std::initializer_list<float> notes, float step, float decay, float amp);

}  // namespace velmora::synth
