#include "game/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace velmora {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float TWO_PI = 2.0f * PI;
constexpr float SR = static_cast<float>(ClipSynth::SAMPLE_RATE);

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

// Anti-aliasing correction for the saw and square below.
float Blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

enum class Wave { Sine, Triangle, Saw, Square };

float Osc(Wave w, float phase, float dt) {
    switch (w) {
        case Wave::Sine:
            return std::sin(TWO_PI * phase);
        case Wave::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f - Blep(phase, dt);
        case Wave::Square: {
            float v = phase < 0.5f ? 1.0f : -1.0f;
            return v + Blep(phase, dt) - Blep(std::fmod(phase + 0.5f, 1.0f), dt);
        }
    }
    return 0.0f;
}

int Samples(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * SR)));
}

AudioClip Blank(float seconds) {
    AudioClip c;
    c.sampleRate = ClipSynth::SAMPLE_RATE;
    c.samples.assign(static_cast<size_t>(Samples(seconds)), 0.0f);
    return c;
}

// Writes into the clip at sample i; loops wrap round, so a note at the end of a music
// loop rings on into its start and the seam is inaudible.
void Put(AudioClip& c, long i, float v, bool wrap) {
    long n = static_cast<long>(c.samples.size());
    if (wrap) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) c.samples[static_cast<size_t>(i)] += v;
}

// Percussive envelope: a linear attack, then an exponential decay with time constant `decay`.
float Perc(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Sustained envelope: attack, hold, release, over `length` seconds.
float Hold(float t, float length, float attack, float release) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0f, (length - t) / release);
    return 1.0f;
}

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

void AddTone(AudioClip& c, float at, const Tone& t, bool wrap = false) {
    long start = static_cast<long>(std::lround(at * SR));
    int n = Samples(t.length);
    std::vector<float> phases(t.partials.size() + 1, 0.0f);
    OnePole lp;
    for (int i = 0; i < n; ++i) {
        float time = static_cast<float>(i) / SR;
        float f = t.freq;
        if (t.freqEnd > 0.0f) {
            float g = t.glide > 0.0f ? std::min(time / t.glide, 1.0f) : 1.0f;
            f = t.freq * std::pow(t.freqEnd / t.freq, g);
        }
        if (t.vibratoHz > 0.0f) f *= 1.0f + t.vibratoDepth * std::sin(TWO_PI * t.vibratoHz * time);
        float env = t.sustain ? Hold(time, t.length, t.attack, t.release) : Perc(time, t.attack, t.decay);
        if (t.tremoloHz > 0.0f)
            env *= 1.0f - t.tremoloDepth * (0.5f + 0.5f * std::sin(TWO_PI * t.tremoloHz * time));
        float dt = f / SR;
        float v = Osc(t.wave, phases[0], dt);
        phases[0] += dt;
        phases[0] -= std::floor(phases[0]);
        for (size_t p = 0; p < t.partials.size(); ++p) {
            float pdt = f * t.partials[p].first / SR;
            if (pdt < 0.5f) v += t.partials[p].second * std::sin(TWO_PI * phases[p + 1]);
            phases[p + 1] += pdt;
            phases[p + 1] -= std::floor(phases[p + 1]);
        }
        if (t.lowpass > 0.0f) v = lp.Low(v, t.lowpass);
        Put(c, start + i, v * env * t.amp, wrap);
    }
}

enum class Band { Low, Band, High };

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

void AddNoise(AudioClip& c, float at, const NoiseBurst& b, bool wrap = false) {
    long start = static_cast<long>(std::lround(at * SR));
    int n = Samples(b.length);
    Noise rnd(b.seed);
    Svf f;
    for (int i = 0; i < n; ++i) {
        float time = static_cast<float>(i) / SR;
        float cut =
            b.cutoffEnd > 0.0f ? b.cutoff * std::pow(b.cutoffEnd / b.cutoff, time / b.length) : b.cutoff;
        f.Step(rnd(), cut, b.q);
        float v = b.band == Band::Low ? f.low : b.band == Band::Band ? f.band : f.high;
        float env = b.sustain ? Hold(time, b.length, b.attack, b.release) : Perc(time, b.attack, b.decay);
        Put(c, start + i, v * env * b.amp, wrap);
    }
}

float Peak(const AudioClip& c) {
    float p = 0.0f;
    for (float s : c.samples) p = std::max(p, std::abs(s));
    return p;
}

// Scales the clip to `peak` and makes its ends silent, so a one-shot starts and stops
// without a click.
AudioClip Finish(AudioClip c, float peak) {
    float p = Peak(c);
    if (p > 0.0f)
        for (float& s : c.samples) s *= peak / p;
    int fadeIn = std::min<int>(Samples(0.001f), static_cast<int>(c.samples.size()) / 4);
    int fadeOut = std::min<int>(Samples(0.008f), static_cast<int>(c.samples.size()) / 4);
    for (int i = 0; i < fadeIn; ++i) c.samples[static_cast<size_t>(i)] *= static_cast<float>(i) / fadeIn;
    size_t n = c.samples.size();
    for (int i = 0; i < fadeOut; ++i)
        c.samples[n - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / fadeOut;
    return c;
}

// Folds the last `crossfade` seconds of a longer take over its start, so the loop's end
// runs straight into its beginning; then scales to `peak`.
AudioClip FinishLoop(AudioClip c, float crossfade, float peak) {
    int x = Samples(crossfade);
    int n = static_cast<int>(c.samples.size()) - x;
    for (int i = 0; i < x; ++i) {
        float w = static_cast<float>(i) / x;
        float head = c.samples[static_cast<size_t>(i)];
        float tail = c.samples[static_cast<size_t>(n + i)];
        // Equal-power weights keep noise loops from dipping at the seam.
        c.samples[static_cast<size_t>(i)] = head * std::sin(0.5f * PI * w) + tail * std::cos(0.5f * PI * w);
    }
    c.samples.resize(static_cast<size_t>(n));
    float p = Peak(c);
    if (p > 0.0f)
        for (float& s : c.samples) s *= peak / p;
    return c;
}

void Mix(AudioClip& dst, const AudioClip& src, float at, float gain) {
    long start = static_cast<long>(std::lround(at * SR));
    for (size_t i = 0; i < src.samples.size(); ++i)
        Put(dst, start + static_cast<long>(i), src.samples[i] * gain, false);
}

// ---- building blocks shared by several sounds ----------------------------------------

// A low body thump: a sine that drops in pitch, the heart of a kick or a bounce.
void Thump(AudioClip& c, float at, float from, float to, float decay, float amp) {
    Tone t;
    t.freq = from;
    t.freqEnd = to;
    t.glide = decay * 1.2f;
    t.length = decay * 6.0f;
    t.decay = decay;
    t.attack = 0.001f;
    t.amp = amp;
    AddTone(c, at, t);
}

// A bell or chime: a sine with a few bright partials that die away faster.
void Bell(AudioClip& c, float at, float freq, float decay, float amp, bool metallic = false) {
    Tone t;
    t.freq = freq;
    t.length = std::min(decay * 5.0f, 2.5f);
    t.decay = decay;
    t.attack = 0.002f;
    t.amp = amp;
    if (metallic)
        t.partials = {{2.76f, 0.4f}, {5.40f, 0.2f}, {8.93f, 0.1f}};
    else
        t.partials = {{2.0f, 0.3f}, {3.0f, 0.12f}, {4.0f, 0.05f}};
    AddTone(c, at, t);
}

void Click(AudioClip& c, float at, float freq, float amp, uint32_t seed) {
    NoiseBurst b;
    b.length = 0.02f;
    b.cutoff = freq * 2.0f;
    b.band = Band::High;
    b.decay = 0.003f;
    b.amp = amp;
    b.seed = seed;
    AddNoise(c, at, b);
    Tone t;
    t.freq = freq;
    t.length = 0.05f;
    t.decay = 0.008f;
    t.amp = amp * 0.6f;
    AddTone(c, at, t);
}

void Whoosh(AudioClip& c, float at, float length, float from, float to, float amp, uint32_t seed) {
    NoiseBurst b;
    b.length = length;
    b.cutoff = from;
    b.cutoffEnd = to;
    b.q = 1.2f;
    b.sustain = true;
    b.attack = length * 0.4f;
    b.release = length * 0.55f;
    b.amp = amp;
    b.seed = seed;
    AddNoise(c, at, b);
}

// A brass-like note for the fanfares: a saw through a gentle low-pass, with a little vibrato.
void Brass(AudioClip& c, float at, float freq, float length, float amp) {
    Tone t;
    t.freq = freq;
    t.length = length;
    t.sustain = true;
    t.attack = 0.03f;
    t.release = std::min(0.15f, length * 0.4f);
    t.wave = Wave::Saw;
    t.lowpass = 2200.0f;
    t.vibratoHz = 5.5f;
    t.vibratoDepth = 0.004f;
    t.amp = amp;
    AddTone(c, at, t);
}

// A stadium crowd: many voices on their own pitches through vowel formants, with a broad
// hiss of the rest of the stands under them. A cheer sings "aah" and claps; a groan sighs a
// darker "ooh"; `fall` bends every voice down by that fraction over the clip.
void Crowd(AudioClip& c, float at, float length, bool cheer, float fall, float amp, uint32_t seed) {
    Noise rnd(seed);
    long start = static_cast<long>(std::lround(at * SR));
    int n = Samples(length);
    std::vector<float> mix(static_cast<size_t>(n), 0.0f);
    const int VOICES = 28;
    for (int v = 0; v < VOICES; ++v) {
        float f0 = cheer ? rnd.Range(180.0f, 420.0f) : rnd.Range(120.0f, 260.0f);
        float vibHz = rnd.Range(4.0f, 7.0f), vibDepth = rnd.Range(0.01f, 0.03f);
        float onset = rnd.Range(0.0f, cheer ? 0.25f : 0.15f);
        float level = rnd.Range(0.5f, 1.0f);
        float phase = rnd.Range(0.0f, 1.0f);
        float f1 = cheer ? 750.0f : 450.0f, f2 = cheer ? 1250.0f : 800.0f;
        Svf form1, form2;
        float vibPhase = phase;
        const float bendPerSample = fall / std::max(length - onset, 0.01f) / SR;
        float bend = 1.0f;
        float vib = 1.0f;
        for (int i = static_cast<int>(onset * SR); i < n; ++i) {
            // This loop runs for every voice and sample: the vibrato moves in steps of 16
            // samples (far too small to hear) to save most of its sin() calls.
            bend -= bendPerSample;
            if ((i & 15) == 0) {
                vib = 1.0f + vibDepth * std::sin(TWO_PI * vibPhase);
                vibPhase += 16.0f * vibHz / SR;
                if (vibPhase >= 1.0f) vibPhase -= 1.0f;
            }
            float f = f0 * bend * vib;
            float dt = f / SR;
            float s = Osc(Wave::Saw, phase, dt);
            phase += dt;
            if (phase >= 1.0f) phase -= 1.0f;
            // A sinking groan also darkens its vowel, "oh" towards "ooh". The formants move
            // in the vibrato's steps too: their coefficients cost a tan() each time.
            if ((i & 15) == 0 && fall > 0.0f) {
                float dark = 1.0f - 2.0f * (1.0f - bend);
                f1 = (cheer ? 750.0f : 450.0f) * dark;
                f2 = (cheer ? 1250.0f : 800.0f) * dark;
            }
            form1.Step(s, f1, 4.0f);
            form2.Step(s, f2, 5.0f);
            mix[static_cast<size_t>(i)] += (form1.band + 0.6f * form2.band) * level;
        }
    }
    // The stands' hiss and, for a cheer, clapping.
    Noise hiss(seed * 7u + 3u);
    Svf hissF;
    for (int i = 0; i < n; ++i) {
        hissF.Step(hiss(), cheer ? 1500.0f : 700.0f, 0.6f);
        mix[static_cast<size_t>(i)] += hissF.band * (cheer ? 3.0f : 2.0f);
    }
    AudioClip claps = Blank(length);
    if (cheer) {
        for (int k = 0; k < static_cast<int>(length * 40.0f); ++k) {
            NoiseBurst b;
            b.length = 0.03f;
            b.cutoff = rnd.Range(1200.0f, 2500.0f);
            b.q = 1.5f;
            b.decay = 0.006f;
            b.amp = rnd.Range(0.5f, 1.0f);
            b.seed = seed + 11u * static_cast<uint32_t>(k);
            AddNoise(claps, rnd.Range(0.1f, length - 0.1f), b);
        }
    }
    float mixPeak = 0.0f, clapPeak = 0.0f;
    for (int i = 0; i < n; ++i) mixPeak = std::max(mixPeak, std::abs(mix[static_cast<size_t>(i)]));
    clapPeak = Peak(claps);
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / SR;
        // A crowd swells up fast and dies away slowly.
        float env = cheer ? std::min(1.0f, t / 0.25f) * std::min(1.0f, (length - t) / (length * 0.55f))
                          : std::min(1.0f, t / 0.12f) * std::min(1.0f, (length - t) / (length * 0.7f));
        float s = mixPeak > 0.0f ? mix[static_cast<size_t>(i)] / mixPeak : 0.0f;
        if (clapPeak > 0.0f) s += 0.35f * claps.samples[static_cast<size_t>(i)] / clapPeak;
        Put(c, start + i, s * std::max(env, 0.0f) * amp, false);
    }
}

// A duck's quack: a buzzy, falling note through the nasal formants of a duck's bill.
void Quack(AudioClip& c, float at, float pitch, float length, float amp) {
    long start = static_cast<long>(std::lround(at * SR));
    int n = Samples(length);
    float phase = 0.0f;
    Svf f1, f2;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / SR;
        float f = pitch * (1.0f - 0.3f * t / length);
        float dt = f / SR;
        float s = Osc(Wave::Saw, phase, dt);
        phase = std::fmod(phase + dt, 1.0f);
        // The rasp: the bill flaps at about 45 Hz.
        s *= 0.65f + 0.35f * std::sin(TWO_PI * 45.0f * t);
        f1.Step(s, 1100.0f, 3.0f);
        f2.Step(s, 2600.0f, 4.0f);
        float env = Hold(t, length, 0.01f, length * 0.45f);
        Put(c, start + i, (f1.band + 0.7f * f2.band) * env * amp, false);
    }
}

// Small metal pings for jingling coins.
void Jingle(AudioClip& c, float at, float length, int count, float amp, uint32_t seed) {
    Noise rnd(seed);
    for (int k = 0; k < count; ++k) {
        Tone t;
        t.freq = rnd.Range(3800.0f, 6200.0f);
        t.length = 0.12f;
        t.decay = rnd.Range(0.02f, 0.05f);
        t.amp = amp * rnd.Range(0.4f, 1.0f);
        t.partials = {{1.51f, 0.4f}};
        AddTone(c, at + rnd.Range(0.0f, length), t);
    }
}

void Arpeggio(AudioClip& c, float at, std::initializer_list<float> notes, float step, float decay,
              float amp) {
    float t = at;
    for (float f : notes) {
        Bell(c, t, f, decay, amp);
        t += step;
    }
}

// ---- the sounds ----------------------------------------------------------------------

AudioClip Kick() {
    AudioClip c = Blank(0.35f);
    Thump(c, 0.0f, 150.0f, 48.0f, 0.07f, 1.0f);
    // The leather slap of the boot on the ball.
    NoiseBurst slap;
    slap.length = 0.05f;
    slap.cutoff = 1000.0f;
    slap.q = 0.9f;
    slap.decay = 0.01f;
    slap.amp = 0.9f;
    slap.seed = 17;
    AddNoise(c, 0.0f, slap);
    return Finish(c, 0.9f);
}

AudioClip BallHit() {
    AudioClip c = Blank(0.22f);
    Thump(c, 0.0f, 210.0f, 90.0f, 0.04f, 1.0f);
    NoiseBurst slap;
    slap.length = 0.03f;
    slap.cutoff = 1800.0f;
    slap.decay = 0.008f;
    slap.amp = 1.0f;
    slap.seed = 23;
    AddNoise(c, 0.0f, slap);
    return Finish(c, 0.7f);
}

// A referee's pea whistle: a bright tone warbled by the pea, with breath under it.
AudioClip Whistle() {
    const float LENGTH = 0.85f;
    AudioClip c = Blank(LENGTH);
    Tone t;
    t.freq = 2900.0f;
    t.length = LENGTH;
    t.sustain = true;
    t.attack = 0.02f;
    t.release = 0.06f;
    t.vibratoHz = 28.0f;
    t.vibratoDepth = 0.035f;
    t.tremoloHz = 28.0f;
    t.tremoloDepth = 0.4f;
    t.partials = {{2.0f, 0.08f}};
    AddTone(c, 0.0f, t);
    NoiseBurst breath;
    breath.length = LENGTH;
    breath.cutoff = 3000.0f;
    breath.q = 3.0f;
    breath.sustain = true;
    breath.attack = 0.02f;
    breath.release = 0.06f;
    breath.amp = 0.6f;
    breath.seed = 31;
    AddNoise(c, 0.0f, breath);
    return Finish(c, 0.75f);
}

AudioClip GoalCheer() {
    AudioClip c = Blank(3.2f);
    Crowd(c, 0.0f, 3.2f, true, 0.0f, 1.0f, 101);
    return Finish(c, 0.85f);
}

AudioClip MissGroan() {
    AudioClip c = Blank(1.9f);
    Crowd(c, 0.0f, 1.9f, false, 0.18f, 1.0f, 202);
    return Finish(c, 0.8f);
}

AudioClip Victory() {
    AudioClip c = Blank(2.4f);
    Brass(c, 0.00f, G4, 0.14f, 0.5f);
    Brass(c, 0.15f, C5, 0.14f, 0.5f);
    Brass(c, 0.30f, E5, 0.14f, 0.5f);
    for (float f : {C5, E5, G5}) Brass(c, 0.45f, f, 1.2f, 0.4f);
    Brass(c, 0.45f, C4, 1.2f, 0.3f);
    Crowd(c, 0.3f, 2.1f, true, 0.0f, 0.35f, 303);
    return Finish(c, 0.85f);
}

// The sad trombone: four falling notes, the last one wobbling.
AudioClip Lose() {
    AudioClip c = Blank(2.1f);
    float at = 0.0f;
    for (float f : {G3 * 1.0f, G3 * 0.944f, F3, E3}) {
        bool last = f == E3;
        Tone t;
        t.freq = f;
        t.length = last ? 1.0f : 0.36f;
        t.sustain = true;
        t.attack = 0.03f;
        t.release = last ? 0.4f : 0.06f;
        t.wave = Wave::Saw;
        t.lowpass = 1200.0f;
        t.vibratoHz = last ? 6.0f : 0.0f;
        t.vibratoDepth = last ? 0.02f : 0.0f;
        AddTone(c, at, t);
        at += 0.38f;
    }
    return Finish(c, 0.8f);
}

AudioClip WindLoop() {
    // Rendered a second longer than the loop; the extra is folded over the start.
    const float LOOP = 6.0f, XFADE = 1.0f;
    AudioClip c = Blank(LOOP + XFADE);
    Noise rnd(404);
    Svf howl, rumble;
    float howlCutoff = 0.0f;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        float t = static_cast<float>(i) / SR;
        // Slow, uneven gusts and a howl whose pitch wanders with them.
        float gust =
            0.6f + 0.25f * std::sin(TWO_PI * 0.17f * t) + 0.15f * std::sin(TWO_PI * 0.41f * t + 1.3f);
        float n = rnd();
        // The howl's pitch follows the gusts in small steps (a tan() per sample is wasted work).
        if (i % 32 == 0) howlCutoff = 380.0f + 420.0f * gust;
        howl.Step(n, howlCutoff, 2.2f);
        // A band, not a low-pass, for the rumble: nothing below 60 Hz for a phone to choke on.
        rumble.Step(n, 140.0f, 0.9f);
        c.samples[i] = (howl.band * 1.2f + rumble.band * 0.8f) * gust;
    }
    return FinishLoop(c, XFADE, 0.6f);
}

AudioClip FlameLoop() {
    const float LOOP = 4.0f, XFADE = 0.5f;
    AudioClip c = Blank(LOOP + XFADE);
    Noise rnd(505);
    Svf roar, breath;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        float t = static_cast<float>(i) / SR;
        float n = rnd();
        roar.Step(n, 220.0f, 0.6f);
        breath.Step(n, 1400.0f, 1.0f);
        float flicker = 0.75f + 0.25f * std::sin(TWO_PI * 3.1f * t) * std::sin(TWO_PI * 1.3f * t);
        c.samples[i] = (roar.band * 1.6f + breath.band * 0.35f) * flicker;
    }
    // Crackles: tiny bright snaps at uneven gaps.
    float p = Peak(c);
    for (float& s : c.samples) s /= p;
    Noise pick(506);
    for (float at = 0.02f; at < LOOP + XFADE - 0.05f; at += pick.Range(0.03f, 0.11f)) {
        NoiseBurst snap;
        snap.length = 0.015f;
        snap.cutoff = pick.Range(2500.0f, 5000.0f);
        snap.band = Band::High;
        snap.decay = pick.Range(0.0015f, 0.004f);
        snap.amp = pick.Range(0.4f, 1.4f);
        snap.seed = static_cast<uint32_t>(at * 10000.0f) + 7u;
        AddNoise(c, at, snap);
    }
    return FinishLoop(c, XFADE, 0.6f);
}

// The after-touch control hum: a soft shimmering chord. Every frequency here is a whole
// number of cycles per loop, so the loop needs no crossfade.
AudioClip ControlLoop() {
    const float LOOP = 4.0f;
    AudioClip c = Blank(LOOP);
    for (size_t i = 0; i < c.samples.size(); ++i) {
        float t = static_cast<float>(i) / SR;
        float shimmer = 0.5f + 0.5f * std::sin(TWO_PI * 0.5f * t);
        float s = std::sin(TWO_PI * 220.0f * t) + 0.7f * std::sin(TWO_PI * 277.25f * t) +
                  0.6f * std::sin(TWO_PI * 330.0f * t) +
                  0.3f * std::sin(TWO_PI * 440.0f * t) * (1.0f - shimmer) +
                  0.15f * std::sin(TWO_PI * 1760.0f * t + 2.0f * std::sin(TWO_PI * 6.0f * t)) * shimmer;
        c.samples[i] = s * (0.8f + 0.2f * std::sin(TWO_PI * 3.0f * t));
    }
    float p = Peak(c);
    for (float& s : c.samples) s *= 0.5f / p;
    return c;
}

AudioClip Cash() {
    AudioClip c = Blank(1.1f);
    // The drawer's clack, then the bell's "ching" and the coins.
    Thump(c, 0.0f, 200.0f, 120.0f, 0.02f, 0.6f);
    Click(c, 0.0f, 1500.0f, 0.7f, 41);
    Bell(c, 0.06f, C7, 0.25f, 0.6f, true);
    Bell(c, 0.12f, E7, 0.3f, 0.5f, true);
    Jingle(c, 0.08f, 0.45f, 14, 0.35f, 42);
    return Finish(c, 0.8f);
}

AudioClip Coin() {
    AudioClip c = Blank(0.5f);
    Tone a;
    a.freq = B5;
    a.length = 0.08f;
    a.sustain = true;
    a.attack = 0.002f;
    a.release = 0.01f;
    a.wave = Wave::Square;
    a.lowpass = 5000.0f;
    AddTone(c, 0.0f, a);
    Tone b = a;
    b.freq = E6;
    b.length = 0.4f;
    b.sustain = false;
    b.decay = 0.12f;
    AddTone(c, 0.075f, b);
    return Finish(c, 0.6f);
}

AudioClip CoinsCollected() {
    AudioClip c = Blank(0.8f);
    Mix(c, Coin(), 0.0f, 0.7f);
    Jingle(c, 0.05f, 0.5f, 16, 0.4f, 77);
    Bell(c, 0.2f, G6, 0.2f, 0.3f);
    return Finish(c, 0.7f);
}

// Lub-dub: two soft, low thumps.
AudioClip Heartbeat() {
    AudioClip c = Blank(0.6f);
    Thump(c, 0.0f, 85.0f, 50.0f, 0.06f, 1.0f);
    Thump(c, 0.17f, 75.0f, 45.0f, 0.05f, 0.7f);
    NoiseBurst thud;
    thud.length = 0.1f;
    thud.cutoff = 120.0f;
    thud.band = Band::Low;
    thud.decay = 0.03f;
    thud.amp = 2.0f;
    thud.seed = 61;
    AddNoise(c, 0.0f, thud);
    thud.seed = 62;
    thud.amp = 1.4f;
    AddNoise(c, 0.17f, thud);
    return Finish(c, 0.85f);
}

AudioClip Duck() {
    AudioClip c = Blank(0.26f);
    Quack(c, 0.0f, 560.0f, 0.24f, 1.0f);
    return Finish(c, 0.75f);
}

// A hit duck: a startled double quack and a puff of feathers.
AudioClip DuckHit() {
    AudioClip c = Blank(0.45f);
    Thump(c, 0.0f, 180.0f, 90.0f, 0.03f, 0.5f);
    Quack(c, 0.02f, 760.0f, 0.14f, 1.0f);
    Quack(c, 0.2f, 700.0f, 0.2f, 0.9f);
    Whoosh(c, 0.0f, 0.3f, 3000.0f, 1500.0f, 0.4f, 63);
    return Finish(c, 0.8f);
}

AudioClip Button() {
    AudioClip c = Blank(0.08f);
    Click(c, 0.0f, 1800.0f, 1.0f, 71);
    return Finish(c, 0.5f);
}

AudioClip Invalid() {
    AudioClip c = Blank(0.36f);
    for (float at : {0.0f, 0.17f}) {
        Tone t;
        t.freq = 140.0f;
        t.length = 0.13f;
        t.sustain = true;
        t.attack = 0.005f;
        t.release = 0.02f;
        t.wave = Wave::Square;
        t.lowpass = 1500.0f;
        AddTone(c, at, t);
    }
    return Finish(c, 0.5f);
}

AudioClip DialogPop() {
    AudioClip c = Blank(0.22f);
    Tone t;
    t.freq = 350.0f;
    t.freqEnd = 800.0f;
    t.glide = 0.09f;
    t.length = 0.2f;
    t.decay = 0.06f;
    t.attack = 0.004f;
    AddTone(c, 0.0f, t);
    Whoosh(c, 0.0f, 0.15f, 800.0f, 2500.0f, 0.3f, 81);
    return Finish(c, 0.55f);
}

AudioClip Toast() {
    AudioClip c = Blank(0.14f);
    Tone t;
    t.freq = 600.0f;
    t.freqEnd = 1250.0f;
    t.glide = 0.04f;
    t.length = 0.12f;
    t.decay = 0.03f;
    AddTone(c, 0.0f, t);
    return Finish(c, 0.5f);
}

// Tick... tock: the turn timer's clock, one second per pair.
AudioClip Timer() {
    AudioClip c = Blank(1.0f);
    Click(c, 0.0f, 2600.0f, 1.0f, 91);
    Click(c, 0.5f, 1900.0f, 0.8f, 92);
    return Finish(c, 0.6f);
}

// Points count up: a short bright blip. Played at twice the volume, so it peaks below half.
AudioClip Points() {
    AudioClip c = Blank(0.11f);
    Tone t;
    t.freq = C6;
    t.freqEnd = G6;
    t.glide = 0.03f;
    t.length = 0.1f;
    t.decay = 0.035f;
    t.wave = Wave::Triangle;
    AddTone(c, 0.0f, t);
    return Finish(c, 0.45f);
}

AudioClip Star() {
    AudioClip c = Blank(0.9f);
    Arpeggio(c, 0.0f, {E6, G6 * 1.06f, B6, E7}, 0.05f, 0.2f, 0.5f);
    Jingle(c, 0.1f, 0.4f, 10, 0.2f, 111);
    return Finish(c, 0.6f);
}

AudioClip StarMeter() {
    AudioClip c = Blank(0.55f);
    Tone t;
    t.freq = 600.0f;
    t.freqEnd = 1400.0f;
    t.glide = 0.45f;
    t.length = 0.5f;
    t.sustain = true;
    t.attack = 0.02f;
    t.release = 0.1f;
    t.tremoloHz = 20.0f;
    t.tremoloDepth = 0.5f;
    t.wave = Wave::Triangle;
    AddTone(c, 0.0f, t);
    return Finish(c, 0.55f);
}

AudioClip StartGame() {
    AudioClip c = Blank(1.1f);
    for (float f : {C4, E4, G4}) Brass(c, 0.0f, f, 0.18f, 0.45f);
    for (float f : {G4, B3 * 2.0f, D5}) Brass(c, 0.22f, f, 0.8f, 0.45f);
    return Finish(c, 0.75f);
}

// The beach ball: a springy "boing".
AudioClip Boing() {
    AudioClip c = Blank(0.7f);
    long n = static_cast<long>(c.samples.size());
    float phase = 0.0f;
    for (long i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / SR;
        float wobble = 0.35f * std::exp(-t / 0.2f) * std::sin(TWO_PI * 11.0f * t);
        float f = 180.0f * (1.0f + 0.6f * std::min(t / 0.15f, 1.0f)) * (1.0f + wobble);
        phase = std::fmod(phase + f / SR, 1.0f);
        c.samples[static_cast<size_t>(i)] = std::sin(TWO_PI * phase) * Perc(t, 0.004f, 0.2f);
    }
    return Finish(c, 0.75f);
}

AudioClip Pop() {
    AudioClip c = Blank(0.16f);
    Tone t;
    t.freq = 250.0f;
    t.freqEnd = 1000.0f;
    t.glide = 0.06f;
    t.length = 0.14f;
    t.decay = 0.04f;
    AddTone(c, 0.0f, t);
    Click(c, 0.0f, 2500.0f, 0.4f, 121);
    return Finish(c, 0.65f);
}

AudioClip MultiballSplit() {
    AudioClip c = Blank(0.5f);
    Whoosh(c, 0.0f, 0.3f, 500.0f, 3000.0f, 0.7f, 131);
    const AudioClip pop = Pop();
    Mix(c, pop, 0.1f, 0.8f);
    Mix(c, pop, 0.17f, 0.7f);
    Mix(c, pop, 0.24f, 0.6f);
    return Finish(c, 0.75f);
}

AudioClip CardSwish() {
    AudioClip c = Blank(0.26f);
    Whoosh(c, 0.0f, 0.18f, 2500.0f, 6000.0f, 1.0f, 141);
    Click(c, 0.17f, 2200.0f, 0.6f, 142);
    return Finish(c, 0.55f);
}

AudioClip CardCollect() {
    AudioClip c = Blank(0.65f);
    Whoosh(c, 0.0f, 0.18f, 2000.0f, 5000.0f, 0.8f, 151);
    Arpeggio(c, 0.12f, {C6, E6, G6}, 0.06f, 0.15f, 0.5f);
    return Finish(c, 0.65f);
}

// The target's bullseye: a wooden thunk and a bright ding.
AudioClip HitTarget() {
    AudioClip c = Blank(0.9f);
    Thump(c, 0.0f, 300.0f, 180.0f, 0.04f, 0.7f);
    NoiseBurst wood;
    wood.length = 0.04f;
    wood.cutoff = 800.0f;
    wood.q = 2.0f;
    wood.decay = 0.01f;
    wood.amp = 1.5f;
    wood.seed = 161;
    AddNoise(c, 0.0f, wood);
    Bell(c, 0.01f, G6, 0.18f, 0.7f);
    return Finish(c, 0.8f);
}

AudioClip HitSegment() {
    AudioClip c = Blank(0.7f);
    Thump(c, 0.0f, 260.0f, 150.0f, 0.035f, 0.6f);
    Bell(c, 0.01f, C7, 0.14f, 0.6f);
    Bell(c, 0.08f, E7, 0.12f, 0.4f);
    return Finish(c, 0.75f);
}

AudioClip PowerUp() {
    AudioClip c = Blank(0.65f);
    Tone t;
    t.freq = A3;
    t.freqEnd = A5;
    t.glide = 0.4f;
    t.length = 0.6f;
    t.sustain = true;
    t.attack = 0.01f;
    t.release = 0.15f;
    t.wave = Wave::Square;
    t.lowpass = 3000.0f;
    t.tremoloHz = 16.0f;
    t.tremoloDepth = 0.4f;
    AddTone(c, 0.0f, t);
    Jingle(c, 0.35f, 0.2f, 6, 0.3f, 171);
    return Finish(c, 0.65f);
}

// The goal post: an iron clang ringing on in its inharmonic overtones.
AudioClip GoalPost() {
    AudioClip c = Blank(1.5f);
    const std::pair<float, float> modes[] = {
        {1.0f, 0.9f}, {2.32f, 0.6f}, {4.25f, 0.4f}, {6.63f, 0.25f}, {9.38f, 0.15f}};
    for (auto [ratio, decay] : modes) {
        Tone t;
        t.freq = 420.0f * ratio;
        t.length = 1.5f;
        t.decay = decay * 0.35f;
        t.amp = 1.0f / ratio;
        t.attack = 0.001f;
        AddTone(c, 0.0f, t);
    }
    NoiseBurst strike;
    strike.length = 0.03f;
    strike.cutoff = 3000.0f;
    strike.decay = 0.006f;
    strike.amp = 1.2f;
    strike.seed = 181;
    AddNoise(c, 0.0f, strike);
    return Finish(c, 0.8f);
}

// The ball into the wall's bodies: a muffled thump and a short grunt.
AudioClip HitWall() {
    AudioClip c = Blank(0.35f);
    Thump(c, 0.0f, 120.0f, 60.0f, 0.06f, 1.0f);
    NoiseBurst body;
    body.length = 0.1f;
    body.cutoff = 500.0f;
    body.band = Band::Low;
    body.decay = 0.03f;
    body.amp = 2.0f;
    body.seed = 191;
    AddNoise(c, 0.0f, body);
    Tone grunt;
    grunt.freq = 150.0f;
    grunt.freqEnd = 110.0f;
    grunt.glide = 0.12f;
    grunt.length = 0.14f;
    grunt.sustain = true;
    grunt.attack = 0.01f;
    grunt.release = 0.06f;
    grunt.wave = Wave::Saw;
    grunt.lowpass = 600.0f;
    grunt.amp = 0.25f;
    AddTone(c, 0.05f, grunt);
    return Finish(c, 0.8f);
}

AudioClip HudLightIn() {
    AudioClip c = Blank(0.4f);
    Whoosh(c, 0.0f, 0.3f, 400.0f, 4000.0f, 1.0f, 201);
    Bell(c, 0.27f, E6, 0.08f, 0.3f);
    return Finish(c, 0.6f);
}

AudioClip HudVsIn() {
    AudioClip c = Blank(0.9f);
    Whoosh(c, 0.0f, 0.25f, 600.0f, 3000.0f, 0.6f, 211);
    Thump(c, 0.2f, 90.0f, 40.0f, 0.18f, 1.0f);
    Bell(c, 0.2f, 1000.0f, 0.15f, 0.3f, true);
    return Finish(c, 0.8f);
}

AudioClip BoostUnlock() {
    AudioClip c = Blank(1.1f);
    Arpeggio(c, 0.0f, {C5, E5, G5, C6, E6}, 0.07f, 0.25f, 0.5f);
    Jingle(c, 0.3f, 0.5f, 10, 0.2f, 221);
    return Finish(c, 0.7f);
}

AudioClip EnergyFill() {
    AudioClip c = Blank(0.85f);
    Tone t;
    t.freq = 300.0f;
    t.freqEnd = 1200.0f;
    t.glide = 0.7f;
    t.length = 0.8f;
    t.sustain = true;
    t.attack = 0.03f;
    t.release = 0.15f;
    t.tremoloHz = 25.0f;
    t.tremoloDepth = 0.6f;
    t.partials = {{2.0f, 0.2f}};
    AddTone(c, 0.0f, t);
    return Finish(c, 0.6f);
}

AudioClip MysteryBox() {
    AudioClip c = Blank(1.2f);
    Thump(c, 0.0f, 260.0f, 170.0f, 0.03f, 0.7f);
    Thump(c, 0.09f, 240.0f, 160.0f, 0.03f, 0.6f);
    for (float f : {C6, E6, G6, B6}) {
        Tone t;
        t.freq = f;
        t.length = 0.9f;
        t.decay = 0.3f;
        t.attack = 0.05f;
        t.vibratoHz = 6.0f;
        t.vibratoDepth = 0.006f;
        t.amp = 0.3f;
        AddTone(c, 0.2f, t);
    }
    Jingle(c, 0.2f, 0.6f, 12, 0.25f, 231);
    return Finish(c, 0.7f);
}

AudioClip GiftSent() {
    AudioClip c = Blank(0.65f);
    Whoosh(c, 0.0f, 0.35f, 700.0f, 4500.0f, 0.9f, 241);
    Bell(c, 0.3f, G6, 0.12f, 0.5f);
    return Finish(c, 0.6f);
}

AudioClip GiftChime() {
    AudioClip c = Blank(0.8f);
    Arpeggio(c, 0.0f, {G5, B5, D6, G6}, 0.07f, 0.2f, 0.5f);
    return Finish(c, 0.65f);
}

AudioClip GiftOpen() {
    AudioClip c = Blank(0.9f);
    // Paper torn in a few quick rips, then the chime.
    Noise rnd(251);
    for (int k = 0; k < 5; ++k) {
        NoiseBurst rip;
        rip.length = 0.06f;
        rip.cutoff = rnd.Range(2500.0f, 4500.0f);
        rip.q = 0.8f;
        rip.decay = 0.02f;
        rip.amp = rnd.Range(0.5f, 1.0f);
        rip.seed = 252u + static_cast<uint32_t>(k);
        AddNoise(c, 0.04f * k, rip);
    }
    Arpeggio(c, 0.25f, {G5, B5, D6, G6}, 0.06f, 0.2f, 0.45f);
    return Finish(c, 0.65f);
}

AudioClip GoalieAppear() {
    AudioClip c = Blank(0.5f);
    Whoosh(c, 0.0f, 0.3f, 3500.0f, 600.0f, 0.8f, 261);
    // The keeper claps his gloves.
    for (float at : {0.3f, 0.38f}) {
        NoiseBurst clap;
        clap.length = 0.05f;
        clap.cutoff = 1500.0f;
        clap.q = 1.4f;
        clap.decay = 0.012f;
        clap.amp = 1.3f;
        clap.seed = 262u + static_cast<uint32_t>(at * 100.0f);
        AddNoise(c, at, clap);
    }
    return Finish(c, 0.65f);
}

AudioClip HatTrick() {
    AudioClip c = Blank(2.6f);
    Crowd(c, 0.0f, 2.6f, true, 0.0f, 0.7f, 271);
    for (int k = 0; k < 3; ++k)
        for (float f : {C5, E5, G5})
            Brass(c, 0.2f + 0.25f * k, f * (1.0f + 0.122f * k), 0.2f + (k == 2 ? 0.6f : 0.0f), 0.35f);
    return Finish(c, 0.85f);
}

// A flipped coin: a metal ring that wobbles slower and slower as it spins down.
AudioClip CoinFlip() {
    AudioClip c = Blank(0.9f);
    long n = static_cast<long>(c.samples.size());
    float phase = 0.0f, wob = 0.0f;
    for (long i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / SR;
        float wobHz = 30.0f - 22.0f * std::min(t / 0.8f, 1.0f);
        wob = std::fmod(wob + wobHz / SR, 1.0f);
        phase = std::fmod(phase + 3100.0f / SR, 1.0f);
        float s = std::sin(TWO_PI * phase) + 0.3f * std::sin(TWO_PI * phase * 2.7f);
        c.samples[static_cast<size_t>(i)] =
            s * (0.5f + 0.5f * std::sin(TWO_PI * wob)) * Perc(t, 0.002f, 0.3f);
    }
    Click(c, 0.0f, 3000.0f, 0.6f, 281);
    return Finish(c, 0.55f);
}

AudioClip CoinTossWin() {
    AudioClip c = Blank(0.9f);
    Bell(c, 0.0f, 3100.0f, 0.1f, 0.3f, true);
    Arpeggio(c, 0.1f, {C6, E6, G6}, 0.08f, 0.2f, 0.5f);
    return Finish(c, 0.65f);
}

AudioClip CoinTossLose() {
    AudioClip c = Blank(0.9f);
    Bell(c, 0.0f, 3100.0f, 0.1f, 0.3f, true);
    Arpeggio(c, 0.1f, {G5, E5 * 0.944f, C5}, 0.1f, 0.25f, 0.5f);
    return Finish(c, 0.6f);
}

// A crate dropping in from the sky: a falling whistle and a soft landing.
AudioClip Airdrop() {
    AudioClip c = Blank(1.05f);
    Tone fall;
    fall.freq = 1800.0f;
    fall.freqEnd = 500.0f;
    fall.glide = 0.7f;
    fall.length = 0.72f;
    fall.sustain = true;
    fall.attack = 0.1f;
    fall.release = 0.1f;
    fall.amp = 0.5f;
    AddTone(c, 0.0f, fall);
    Thump(c, 0.74f, 120.0f, 55.0f, 0.07f, 1.0f);
    return Finish(c, 0.75f);
}

AudioClip OpponentFound() {
    AudioClip c = Blank(0.9f);
    Bell(c, 0.0f, E6, 0.2f, 0.6f);
    Bell(c, 0.22f, C6, 0.25f, 0.6f);
    return Finish(c, 0.65f);
}

AudioClip Equip() {
    AudioClip c = Blank(0.3f);
    Whoosh(c, 0.0f, 0.14f, 1500.0f, 3000.0f, 0.8f, 291);
    Click(c, 0.14f, 2000.0f, 0.8f, 292);
    return Finish(c, 0.55f);
}

AudioClip PowerUpgrade() {
    AudioClip c = Blank(0.95f);
    Mix(c, PowerUp(), 0.0f, 0.7f);
    for (float f : {C5, E5, G5, C6}) Brass(c, 0.45f, f, 0.45f, 0.25f);
    return Finish(c, 0.7f);
}

AudioClip ShareSend() {
    AudioClip c = Blank(0.4f);
    Whoosh(c, 0.0f, 0.35f, 500.0f, 5000.0f, 1.0f, 301);
    return Finish(c, 0.55f);
}

AudioClip ScrollWorld() {
    AudioClip c = Blank(0.3f);
    Whoosh(c, 0.0f, 0.25f, 1800.0f, 900.0f, 1.0f, 311);
    return Finish(c, 0.5f);
}

AudioClip UnlockLevel() {
    AudioClip c = Blank(0.75f);
    Click(c, 0.0f, 1500.0f, 1.0f, 321);
    Click(c, 0.08f, 1200.0f, 0.9f, 322);
    Arpeggio(c, 0.18f, {C6, G6}, 0.1f, 0.2f, 0.5f);
    return Finish(c, 0.65f);
}

AudioClip NameEntered() {
    AudioClip c = Blank(0.35f);
    for (auto [at, f] : {std::pair{0.0f, C6}, std::pair{0.09f, G6}}) {
        Tone t;
        t.freq = f;
        t.length = 0.22f;
        t.decay = 0.06f;
        t.wave = Wave::Triangle;
        AddTone(c, at, t);
    }
    return Finish(c, 0.55f);
}

// The menu music: four bars at 120 beats a minute (C, G, A minor, F) with bass, offbeat
// chord stabs, a little tune and a light beat. Notes wrap round the end, so it loops.
AudioClip Music() {
    const float BEAT = 0.5f;
    const float LOOP = 16 * BEAT;
    AudioClip c = Blank(LOOP);
    const float bass[4] = {C3, G3, A3, F3};
    const float chords[4][3] = {{C4, E4, G4}, {B3, D4, G4}, {A3, C4, E4}, {A3, C4, F4}};
    // The tune, one note per half beat (0: rest).
    const float tune[32] = {E5, 0, G5, 0, A5, G5, E5, 0, D5, 0, G5, 0, B5, A5, G5, 0,
                            E5, 0, C5, 0, E5, A5, G5, 0, F5, 0, A5, 0, G5, E5, D5, 0};
    for (int bar = 0; bar < 4; ++bar) {
        float t0 = bar * 4 * BEAT;
        for (int e = 0; e < 8; ++e) {
            Tone b;
            b.freq = bass[bar] * 0.5f;
            b.length = 0.3f;
            b.decay = 0.15f;
            b.wave = Wave::Triangle;
            b.amp = e % 2 == 0 ? 0.9f : 0.6f;
            AddTone(c, t0 + e * BEAT * 0.5f, b, true);
        }
        for (int beat = 0; beat < 4; ++beat) {
            // Chord stabs on the offbeats.
            for (float f : chords[bar]) {
                Tone s;
                s.freq = f;
                s.length = 0.25f;
                s.decay = 0.08f;
                s.wave = Wave::Saw;
                s.lowpass = 1800.0f;
                s.amp = 0.22f;
                AddTone(c, t0 + beat * BEAT + BEAT * 0.5f, s, true);
            }
            // Kick on 1 and 3, snare on 2 and 4, hi-hats on every half beat.
            float at = t0 + beat * BEAT;
            if (beat % 2 == 0) {
                Tone k;
                k.freq = 120.0f;
                k.freqEnd = 45.0f;
                k.glide = 0.06f;
                k.length = 0.25f;
                k.decay = 0.08f;
                k.amp = 0.9f;
                AddTone(c, at, k, true);
            } else {
                NoiseBurst sn;
                sn.length = 0.2f;
                sn.cutoff = 1800.0f;
                sn.q = 0.6f;
                sn.decay = 0.05f;
                sn.amp = 1.2f;
                sn.seed = 400u + static_cast<uint32_t>(bar * 4 + beat);
                AddNoise(c, at, sn, true);
            }
            for (int h = 0; h < 2; ++h) {
                NoiseBurst hat;
                hat.length = 0.05f;
                hat.cutoff = 7000.0f;
                hat.band = Band::High;
                hat.decay = 0.012f;
                hat.amp = h == 0 ? 0.35f : 0.25f;
                hat.seed = 500u + static_cast<uint32_t>(bar * 8 + beat * 2 + h);
                AddNoise(c, at + h * BEAT * 0.5f, hat, true);
            }
        }
    }
    for (int k = 0; k < 32; ++k) {
        if (tune[k] <= 0.0f) continue;
        Tone m;
        m.freq = tune[k];
        m.length = 0.4f;
        m.decay = 0.14f;
        m.wave = Wave::Square;
        m.lowpass = 2500.0f;
        m.vibratoHz = 5.0f;
        m.vibratoDepth = 0.003f;
        m.amp = 0.28f;
        AddTone(c, k * BEAT * 0.5f, m, true);
    }
    float p = Peak(c);
    for (float& s : c.samples) s *= 0.6f / p;
    return c;
}

// Skittles going down: a hollow wooden clatter.
AudioClip HitPin() {
    AudioClip c = Blank(0.6f);
    Noise rnd(611);
    for (int k = 0; k < 5; ++k) {
        float at = k == 0 ? 0.0f : rnd.Range(0.03f, 0.35f);
        Thump(c, at, rnd.Range(380.0f, 520.0f), rnd.Range(250.0f, 330.0f), 0.025f, rnd.Range(0.5f, 1.0f));
        Click(c, at, rnd.Range(900.0f, 1400.0f), 0.5f, 612u + static_cast<uint32_t>(k));
    }
    return Finish(c, 0.75f);
}

// A ball dropping into a tin bucket: a hollow metal bong.
AudioClip HitBucket() {
    AudioClip c = Blank(0.9f);
    Thump(c, 0.0f, 200.0f, 140.0f, 0.05f, 0.8f);
    Bell(c, 0.0f, 660.0f, 0.2f, 0.7f, true);
    return Finish(c, 0.8f);
}

// A sound and its length in seconds, known up front so a headless run that only times its
// sounds never builds them (a test holds the two in step).
struct Entry {
    AudioClip (*make)();
    float seconds;
};

// Every clip name the audio managers play, and the sound behind it.
const std::map<std::string, Entry, std::less<>>& Table() {
    static const std::map<std::string, Entry, std::less<>> table = {
        // Ball and pitch.
        {"SndKick", {Kick, 0.35f}},
        {"SndBallHit", {BallHit, 0.22f}},
        {"SndGoalPost", {GoalPost, 1.5f}},
        {"SndHitWall", {HitWall, 0.35f}},
        {"SndHitTarget", {HitTarget, 0.9f}},
        {"SndHitSegment", {HitSegment, 0.7f}},
        {"SndHitPin", {HitPin, 0.6f}},
        {"SndHitBucket", {HitBucket, 0.9f}},
        {"SndDuck", {Duck, 0.26f}},
        {"SndDuckHit", {DuckHit, 0.45f}},
        {"SndGoalieAppear", {GoalieAppear, 0.5f}},
        {"SndAirdrop", {Airdrop, 1.05f}},
        // Crowd and referee.
        {"SndGoal", {GoalCheer, 3.2f}},
        {"SndGoalMiss", {MissGroan, 1.9f}},
        {"SndWistle", {Whistle, 0.85f}},
        {"SndVictory", {Victory, 2.4f}},
        {"SndLose", {Lose, 2.1f}},
        {"SndHatTrick", {HatTrick, 2.6f}},
        {"SndStartGame", {StartGame, 1.1f}},
        // Loops and the heartbeat and timer.
        {"SndWindLoop", {WindLoop, 6.0f}},
        {"SndFlameLoop", {FlameLoop, 4.0f}},
        {"SndControlLoop", {ControlLoop, 4.0f}},
        {"SndMusic", {Music, 8.0f}},
        {"SndHeartbeat", {Heartbeat, 0.6f}},
        {"SndTimer", {Timer, 1.0f}},
        // Money and rewards.
        {"SndCash", {Cash, 1.1f}},
        {"SndCashCollect", {CoinsCollected, 0.8f}},
        {"SndCollectCoin", {Coin, 0.5f}},
        {"SndHudCoinInsert", {Coin, 0.5f}},
        {"SndPoints", {Points, 0.11f}},
        {"SndStar", {Star, 0.9f}},
        {"SndHudStarInsert", {Star, 0.9f}},
        {"SndStarMeter", {StarMeter, 0.55f}},
        {"SndCollectMysteryBox", {MysteryBox, 1.2f}},
        {"SndGiftSent", {GiftSent, 0.65f}},
        {"SndGiftCollected", {GiftChime, 0.8f}},
        {"SndGiftReceive", {GiftChime, 0.8f}},
        {"SndGiftOpen", {GiftOpen, 0.9f}},
        {"SndCoinTossPlay", {CoinFlip, 0.9f}},
        {"SndCoinTossWin", {CoinTossWin, 0.9f}},
        {"SndCoinTossLose", {CoinTossLose, 0.9f}},
        // Boosts and cards.
        {"SndBeachballBoost", {Boing, 0.7f}},
        {"SndBallPopup", {Pop, 0.16f}},
        {"SndMultiballSplit", {MultiballSplit, 0.5f}},
        {"SndSelectBoostCard", {CardSwish, 0.26f}},
        {"SndCollectCard", {CardCollect, 0.65f}},
        {"SndCardCollect", {CardCollect, 0.65f}},
        {"SndUseBoost", {PowerUp, 0.65f}},
        {"SndBoostUnlock", {BoostUnlock, 1.1f}},
        {"SndEnergyFill", {EnergyFill, 0.85f}},
        {"SndPowerUpgrade", {PowerUpgrade, 0.95f}},
        // Interface.
        {"SndButton", {Button, 0.08f}},
        {"InvalidButton", {Invalid, 0.36f}},
        {"SndDialog", {DialogPop, 0.22f}},
        {"SndDialogAutoOpen", {DialogPop, 0.22f}},
        {"SndToast", {Toast, 0.14f}},
        {"SndHudLightIn", {HudLightIn, 0.4f}},
        {"SndHudVsIn", {HudVsIn, 0.9f}},
        {"SndOpponentFound", {OpponentFound, 0.9f}},
        {"SndEquip", {Equip, 0.3f}},
        {"SndShareFb", {ShareSend, 0.4f}},
        {"SndScrollWorld", {ScrollWorld, 0.3f}},
        {"SndUnlockLevel", {UnlockLevel, 0.75f}},
        {"SndNameEntered", {NameEntered, 0.35f}},
    };
    return table;
}

[[maybe_unused]] const bool registered = ClipSynth::RegisterAll();

}  // namespace

std::vector<std::string> ClipSynth::ClipNames() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : Table()) out.push_back(name);
    return out;
}

bool ClipSynth::IsLoop(std::string_view name) {
    return name == "SndWindLoop" || name == "SndFlameLoop" || name == "SndControlLoop" || name == "SndMusic";
}

AudioClip ClipSynth::Make(std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) return {};
    AudioClip c = it->second.make();
    c.name = std::string(name);
    return c;
}

bool ClipSynth::RegisterAll() {
    for (const auto& [name, entry] : Table()) AudioClipRegistry::Register(name, entry.make, entry.seconds);
    return true;
}

}  // namespace velmora
