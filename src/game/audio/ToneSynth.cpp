/*
 * Renders short mono sounds by summing tones and filtered noise into a sample buffer, then scaling
 * the result. A clip starts as silence from Blank, and the layering functions add to what is
 * already there through Put, so layers may overlap freely. Thump, Bell, Brass and Arpeggio reduce
 * to AddTone, Whoosh to AddNoise, while Crowd and Quack run their own oscillators through paired
 * filters. Levels are only relative until Finish or FinishLoop sets the final peak, so one of
 * these belongs last. No state is kept between calls; randomness comes from the seeds passed in.
 */
#include "game/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>

namespace velmora::synth {

namespace {

// Anti-aliasing correction for the saw and square below.
float Blep(float t, float dt) {
    // Both t and dt are in cycles, dt being the phase step of one sample. Just after the wrap the
    // correction runs from -1 up to 0. A saw there is raw -1, so subtracting -1 gives 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // The last sample before the wrap gets the mirror curve, rising from 0 to 1. The raw saw near
    // 1 is pulled down to 0, so the jump passes through the middle instead of landing on one
    // sample.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

// Expects phase in 0..1, since the saw, the triangle and Blep do not wrap it themselves. The
// result is roughly -1..1, and dt matters only to the saw and square.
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
            // A square has two edges: the rise at phase 0 and the fall at 0.5. Shifting the phase
            // by half a cycle puts the second correction on the fall, with opposite sign.
            return v + Blep(phase, dt) - Blep(std::fmod(phase + 0.5f, 1.0f), dt);
        }
    }
    return 0.0f;
}

// The floor of one sample keeps buffers non-empty and lets callers divide by the count.
int Samples(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * SR)));
}

AudioClip Blank(float seconds) {
    AudioClip c;
    c.sampleRate = SAMPLE_RATE;
    c.samples.assign(static_cast<size_t>(Samples(seconds)), 0.0f);
    return c;
}

void Put(AudioClip& c, long i, float v, bool wrap) {
    long n = static_cast<long>(c.samples.size());
    // The double modulo brings negative positions into range too: with n = 10, i = -3 gives 7.
    // Wrapping needs a non-empty clip because n is the divisor.
    if (wrap) i = ((i % n) + n) % n;
    // Without wrap, samples before the start or past the end are dropped, so a layer may overhang
    // the clip.
    if (i >= 0 && i < n) c.samples[static_cast<size_t>(i)] += v;
}

// Linear rise, then a fall to about 37% for each further decay seconds. An attack of 0 skips the
// division, as t starts at 0.
float Perc(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Attack is tested first, so attack plus release should fit within length, or the level jumps
// where the ramps meet.
float Hold(float t, float length, float attack, float release) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0f, (length - t) / release);
    return 1.0f;
}

void AddTone(AudioClip& c, float at, const Tone& t, bool wrap) {
    long start = static_cast<long>(std::lround(at * SR));
    int n = Samples(t.length);
    // Slot 0 is the main oscillator and slot p + 1 belongs to partial p. Phases are accumulated
    // rather than computed from time, so glide and vibrato change the pitch without a jump in the
    // waveform.
    std::vector<float> phases(t.partials.size() + 1, 0.0f);
    OnePole lp;
    for (int i = 0; i < n; ++i) {
        float time = static_cast<float>(i) / SR;
        float f = t.freq;
        if (t.freqEnd > 0.0f) {
            // The glide is even in pitch rather than in Hz: 200 to 50 Hz passes 100 Hz at the
            // halfway point. A glide of 0 starts directly on freqEnd.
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
            // Partials at or above half the sample rate would alias to false pitches, so they are
            // silent. Their phase still advances, letting them return in step if the pitch glides
            // down. They are sines whatever the main wave is, and share its envelope.
            if (pdt < 0.5f) v += t.partials[p].second * std::sin(TWO_PI * phases[p + 1]);
            phases[p + 1] += pdt;
            phases[p + 1] -= std::floor(phases[p + 1]);
        }
        if (t.lowpass > 0.0f) v = lp.Low(v, t.lowpass);
        Put(c, start + i, v * env * t.amp, wrap);
    }
}

void AddNoise(AudioClip& c, float at, const NoiseBurst& b, bool wrap) {
    long start = static_cast<long>(std::lround(at * SR));
    int n = Samples(b.length);
    Noise rnd(b.seed);
    Svf f;
    for (int i = 0; i < n; ++i) {
        float time = static_cast<float>(i) / SR;
        // The sweep is exponential over the whole burst, so equal times cover equal ratios of
        // cutoff.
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

// Scales to the requested peak, leaving a silent clip alone, then fades the edges to zero to
// prevent clicks. Fading afterwards can only lower samples, so the peak is never exceeded.
AudioClip Finish(AudioClip c, float peak) {
    float p = Peak(c);
    if (p > 0.0f)
        for (float& s : c.samples) s *= peak / p;
    // The quarter limit keeps the fades from overlapping in tiny clips. Under four samples both
    // counts are 0 and the loops, with their divisions, do not run.
    int fadeIn = std::min<int>(Samples(0.001f), static_cast<int>(c.samples.size()) / 4);
    int fadeOut = std::min<int>(Samples(0.008f), static_cast<int>(c.samples.size()) / 4);
    for (int i = 0; i < fadeIn; ++i) c.samples[static_cast<size_t>(i)] *= static_cast<float>(i) / fadeIn;
    size_t n = c.samples.size();
    for (int i = 0; i < fadeOut; ++i)
        c.samples[n - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / fadeOut;
    return c;
}

// Folds the last crossfade seconds over the beginning and cuts them off, so the clip must be
// rendered that much longer than the loop: 4.5 s with a 0.5 s crossfade gives 4 s. The crossfade
// must be shorter than the clip.
AudioClip FinishLoop(AudioClip c, float crossfade, float peak) {
    int x = Samples(crossfade);
    int n = static_cast<int>(c.samples.size()) - x;
    for (int i = 0; i < x; ++i) {
        float w = static_cast<float>(i) / x;
        float head = c.samples[static_cast<size_t>(i)];
        // At i = 0 the output is purely sample n, the one that originally followed the new last
        // sample n - 1, which makes the jump back continuous.
        float tail = c.samples[static_cast<size_t>(n + i)];
        // Equal-power weights keep noise loops from dipping at the seam.
        c.samples[static_cast<size_t>(i)] = head * std::sin(0.5f * PI * w) + tail * std::cos(0.5f * PI * w);
    }
    c.samples.resize(static_cast<size_t>(n));
    // Measured after the crossfade, because the summed head and tail can be louder than either
    // was.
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

void Thump(AudioClip& c, float at, float from, float to, float decay, float amp) {
    Tone t;
    t.freq = from;
    t.freqEnd = to;
    t.glide = decay * 1.2f;
    // After six decay times the level is about 0.25%, so the cut-off is inaudible. The pitch
    // settles much earlier, after 1.2 decay times.
    t.length = decay * 6.0f;
    t.decay = decay;
    t.attack = 0.001f;
    t.amp = amp;
    AddTone(c, at, t);
}

// A bell or chime: a sine with a few bright partials that die away faster.
void Bell(AudioClip& c, float at, float freq, float decay, float amp, bool metallic) {
    Tone t;
    t.freq = freq;
    t.length = std::min(decay * 5.0f, 2.5f);
    t.decay = decay;
    t.attack = 0.002f;
    t.amp = amp;
    // The metallic ratios are not whole multiples of the fundamental, which gives a clang rather
    // than a clear note. High bells lose the top one: at 2500 Hz, 8.93 times is above half the
    // sample rate.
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
    // Attack and release take 95% of the length, leaving a brief plateau, so the sound swells and
    // recedes while the filter sweeps.
    b.attack = length * 0.4f;
    b.release = length * 0.55f;
    b.amp = amp;
    b.seed = seed;
    AddNoise(c, at, b);
}

void Brass(AudioClip& c, float at, float freq, float length, float amp) {
    Tone t;
    t.freq = freq;
    t.length = length;
    t.sustain = true;
    t.attack = 0.03f;
    // Short notes get a proportional release: 0.2 s releases over 0.08 s. From 0.05 s upwards,
    // attack and release do not overlap.
    t.release = std::min(0.15f, length * 0.4f);
    t.wave = Wave::Saw;
    t.lowpass = 2200.0f;
    t.vibratoHz = 5.5f;
    t.vibratoDepth = 0.004f;
    t.amp = amp;
    AddTone(c, at, t);
}

void Crowd(AudioClip& c, float at, float length, bool cheer, float fall, float amp, uint32_t seed) {
    // One generator feeds the voices and then the claps, so adding, removing or reordering a draw
    // changes everything drawn after it.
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
        // Pitch sinks linearly by the fraction fall between a voice's onset and the end; 0.2 ends
        // at 80%. The 0.01 floor guards the division when the onset reaches the length.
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
                // Formants sink twice as far as the pitch: at bend 0.8, dark is 0.6 and a groan's
                // 450 Hz becomes 270. Keep fall below 0.5 so they stay above zero.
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
    // Claps have their own buffer so they can be levelled separately from the voices. It has the
    // same n samples as mix, which lets the final loop share one index.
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
            // The 0.1 s margins need a cheer longer than 0.2 s for a valid range.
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
        // With both parts normalised, clapping peaks at 35% of the voices however many claps pile
        // up. The sum can reach 1.35 times amp before the final scaling.
        if (clapPeak > 0.0f) s += 0.35f * claps.samples[static_cast<size_t>(i)] / clapPeak;
        Put(c, start + i, s * std::max(env, 0.0f) * amp, false);
    }
}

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
        // The two resonances stay fixed while the pitch drops 30%, so the voice keeps its
        // character as it falls.
        f1.Step(s, 1100.0f, 3.0f);
        f2.Step(s, 2600.0f, 4.0f);
        float env = Hold(t, length, 0.01f, length * 0.45f);
        Put(c, start + i, (f1.band + 0.7f * f2.band) * env * amp, false);
    }
}

void Jingle(AudioClip& c, float at, float length, int count, float amp, uint32_t seed) {
    Noise rnd(seed);
    for (int k = 0; k < count; ++k) {
        Tone t;
        t.freq = rnd.Range(3800.0f, 6200.0f);
        t.length = 0.12f;
        t.decay = rnd.Range(0.02f, 0.05f);
        t.amp = amp * rnd.Range(0.4f, 1.0f);
        t.partials = {{1.51f, 0.4f}};
        // Starts are scattered across length, and a late ping rings up to 0.12 s beyond it, so
        // leave that much room in the clip.
        AddTone(c, at + rnd.Range(0.0f, length), t);
    }
}

void Arpeggio(AudioClip& c, float at, std::initializer_list<float> notes, float step, float decay,
              float amp) {
    float t = at;
    for (float f : notes) {
        // Step sets only the spacing of the starts; notes ring over one another when their decay
        // outlasts it.
        Bell(c, t, f, decay, amp);
        t += step;
    }
}

}  // namespace velmora::synth
