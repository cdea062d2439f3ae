#include "game/audio/ClipSynth.h"

#include "game/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace velmora {
namespace {

using namespace synth;
static_assert(synth::SAMPLE_RATE == ClipSynth::SAMPLE_RATE, "the recipes are drawn at the clips' rate");

// ---- the sounds ----------------------------------------------------------------------
// Each draws into a clip the table below has made as long as the sound is; the table also
// says how the clip ends (its peak, and whether it loops).

float Seconds(const AudioClip& c) {
    return static_cast<float>(c.samples.size()) / SR;
}
// A finished sound of the table, for the few sounds that play another inside them.
AudioClip Made(std::string_view name);

void Kick(AudioClip& c) {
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
}

void BallHit(AudioClip& c) {
    Thump(c, 0.0f, 210.0f, 90.0f, 0.04f, 1.0f);
    NoiseBurst slap;
    slap.length = 0.03f;
    slap.cutoff = 1800.0f;
    slap.decay = 0.008f;
    slap.amp = 1.0f;
    slap.seed = 23;
    AddNoise(c, 0.0f, slap);
}

// A referee's pea whistle: a bright tone warbled by the pea, with breath under it.
void Whistle(AudioClip& c) {
    const float LENGTH = Seconds(c);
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
}

void GoalCheer(AudioClip& c) {
    Crowd(c, 0.0f, 3.2f, true, 0.0f, 1.0f, 101);
}

void MissGroan(AudioClip& c) {
    Crowd(c, 0.0f, 1.9f, false, 0.18f, 1.0f, 202);
}

void Victory(AudioClip& c) {
    Brass(c, 0.00f, G4, 0.14f, 0.5f);
    Brass(c, 0.15f, C5, 0.14f, 0.5f);
    Brass(c, 0.30f, E5, 0.14f, 0.5f);
    for (float f : {C5, E5, G5}) Brass(c, 0.45f, f, 1.2f, 0.4f);
    Brass(c, 0.45f, C4, 1.2f, 0.3f);
    Crowd(c, 0.3f, 2.1f, true, 0.0f, 0.35f, 303);
}

// The sad trombone: four falling notes, the last one wobbling.
void Lose(AudioClip& c) {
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
}

void WindLoop(AudioClip& c) {
    // Rendered a second longer than the loop; the extra is folded over the start.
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
}

void FlameLoop(AudioClip& c) {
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
    for (float at = 0.02f; at < Seconds(c) - 0.05f; at += pick.Range(0.03f, 0.11f)) {
        NoiseBurst snap;
        snap.length = 0.015f;
        snap.cutoff = pick.Range(2500.0f, 5000.0f);
        snap.band = Band::High;
        snap.decay = pick.Range(0.0015f, 0.004f);
        snap.amp = pick.Range(0.4f, 1.4f);
        snap.seed = static_cast<uint32_t>(at * 10000.0f) + 7u;
        AddNoise(c, at, snap);
    }
}

// The after-touch control hum: a soft shimmering chord. Every frequency here is a whole
// number of cycles per loop, so the loop needs no crossfade.
void ControlLoop(AudioClip& c) {
    for (size_t i = 0; i < c.samples.size(); ++i) {
        float t = static_cast<float>(i) / SR;
        float shimmer = 0.5f + 0.5f * std::sin(TWO_PI * 0.5f * t);
        float s = std::sin(TWO_PI * 220.0f * t) + 0.7f * std::sin(TWO_PI * 277.25f * t) +
                  0.6f * std::sin(TWO_PI * 330.0f * t) +
                  0.3f * std::sin(TWO_PI * 440.0f * t) * (1.0f - shimmer) +
                  0.15f * std::sin(TWO_PI * 1760.0f * t + 2.0f * std::sin(TWO_PI * 6.0f * t)) * shimmer;
        c.samples[i] = s * (0.8f + 0.2f * std::sin(TWO_PI * 3.0f * t));
    }
}

void Cash(AudioClip& c) {
    // The drawer's clack, then the bell's "ching" and the coins.
    Thump(c, 0.0f, 200.0f, 120.0f, 0.02f, 0.6f);
    Click(c, 0.0f, 1500.0f, 0.7f, 41);
    Bell(c, 0.06f, C7, 0.25f, 0.6f, true);
    Bell(c, 0.12f, E7, 0.3f, 0.5f, true);
    Jingle(c, 0.08f, 0.45f, 14, 0.35f, 42);
}

void Coin(AudioClip& c) {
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
}

void CoinsCollected(AudioClip& c) {
    Mix(c, Made("SndCollectCoin"), 0.0f, 0.7f);
    Jingle(c, 0.05f, 0.5f, 16, 0.4f, 77);
    Bell(c, 0.2f, G6, 0.2f, 0.3f);
}

// Lub-dub: two soft, low thumps.
void Heartbeat(AudioClip& c) {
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
}

void Duck(AudioClip& c) {
    Quack(c, 0.0f, 560.0f, 0.24f, 1.0f);
}

// A hit duck: a startled double quack and a puff of feathers.
void DuckHit(AudioClip& c) {
    Thump(c, 0.0f, 180.0f, 90.0f, 0.03f, 0.5f);
    Quack(c, 0.02f, 760.0f, 0.14f, 1.0f);
    Quack(c, 0.2f, 700.0f, 0.2f, 0.9f);
    Whoosh(c, 0.0f, 0.3f, 3000.0f, 1500.0f, 0.4f, 63);
}

void Button(AudioClip& c) {
    Click(c, 0.0f, 1800.0f, 1.0f, 71);
}

void Invalid(AudioClip& c) {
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
}

void DialogPop(AudioClip& c) {
    Tone t;
    t.freq = 350.0f;
    t.freqEnd = 800.0f;
    t.glide = 0.09f;
    t.length = 0.2f;
    t.decay = 0.06f;
    t.attack = 0.004f;
    AddTone(c, 0.0f, t);
    Whoosh(c, 0.0f, 0.15f, 800.0f, 2500.0f, 0.3f, 81);
}

void Toast(AudioClip& c) {
    Tone t;
    t.freq = 600.0f;
    t.freqEnd = 1250.0f;
    t.glide = 0.04f;
    t.length = 0.12f;
    t.decay = 0.03f;
    AddTone(c, 0.0f, t);
}

// Tick... tock: the turn timer's clock, one second per pair.
void Timer(AudioClip& c) {
    Click(c, 0.0f, 2600.0f, 1.0f, 91);
    Click(c, 0.5f, 1900.0f, 0.8f, 92);
}

// Points count up: a short bright blip. Played at twice the volume, so it peaks below half.
void Points(AudioClip& c) {
    Tone t;
    t.freq = C6;
    t.freqEnd = G6;
    t.glide = 0.03f;
    t.length = 0.1f;
    t.decay = 0.035f;
    t.wave = Wave::Triangle;
    AddTone(c, 0.0f, t);
}

void Star(AudioClip& c) {
    Arpeggio(c, 0.0f, {E6, G6 * 1.06f, B6, E7}, 0.05f, 0.2f, 0.5f);
    Jingle(c, 0.1f, 0.4f, 10, 0.2f, 111);
}

void StarMeter(AudioClip& c) {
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
}

void StartGame(AudioClip& c) {
    for (float f : {C4, E4, G4}) Brass(c, 0.0f, f, 0.18f, 0.45f);
    for (float f : {G4, B3 * 2.0f, D5}) Brass(c, 0.22f, f, 0.8f, 0.45f);
}

// The beach ball: a springy "boing".
void Boing(AudioClip& c) {
    long n = static_cast<long>(c.samples.size());
    float phase = 0.0f;
    for (long i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / SR;
        float wobble = 0.35f * std::exp(-t / 0.2f) * std::sin(TWO_PI * 11.0f * t);
        float f = 180.0f * (1.0f + 0.6f * std::min(t / 0.15f, 1.0f)) * (1.0f + wobble);
        phase = std::fmod(phase + f / SR, 1.0f);
        c.samples[static_cast<size_t>(i)] = std::sin(TWO_PI * phase) * Perc(t, 0.004f, 0.2f);
    }
}

void Pop(AudioClip& c) {
    Tone t;
    t.freq = 250.0f;
    t.freqEnd = 1000.0f;
    t.glide = 0.06f;
    t.length = 0.14f;
    t.decay = 0.04f;
    AddTone(c, 0.0f, t);
    Click(c, 0.0f, 2500.0f, 0.4f, 121);
}

void MultiballSplit(AudioClip& c) {
    Whoosh(c, 0.0f, 0.3f, 500.0f, 3000.0f, 0.7f, 131);
    const AudioClip pop = Made("SndBallPopup");
    Mix(c, pop, 0.1f, 0.8f);
    Mix(c, pop, 0.17f, 0.7f);
    Mix(c, pop, 0.24f, 0.6f);
}

void CardSwish(AudioClip& c) {
    Whoosh(c, 0.0f, 0.18f, 2500.0f, 6000.0f, 1.0f, 141);
    Click(c, 0.17f, 2200.0f, 0.6f, 142);
}

void CardCollect(AudioClip& c) {
    Whoosh(c, 0.0f, 0.18f, 2000.0f, 5000.0f, 0.8f, 151);
    Arpeggio(c, 0.12f, {C6, E6, G6}, 0.06f, 0.15f, 0.5f);
}

// The target's bullseye: a wooden thunk and a bright ding.
void HitTarget(AudioClip& c) {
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
}

void HitSegment(AudioClip& c) {
    Thump(c, 0.0f, 260.0f, 150.0f, 0.035f, 0.6f);
    Bell(c, 0.01f, C7, 0.14f, 0.6f);
    Bell(c, 0.08f, E7, 0.12f, 0.4f);
}

void PowerUp(AudioClip& c) {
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
}

// The goal post: an iron clang ringing on in its inharmonic overtones.
void GoalPost(AudioClip& c) {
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
}

// The ball into the wall's bodies: a muffled thump and a short grunt.
void HitWall(AudioClip& c) {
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
}

void HudLightIn(AudioClip& c) {
    Whoosh(c, 0.0f, 0.3f, 400.0f, 4000.0f, 1.0f, 201);
    Bell(c, 0.27f, E6, 0.08f, 0.3f);
}

void HudVsIn(AudioClip& c) {
    Whoosh(c, 0.0f, 0.25f, 600.0f, 3000.0f, 0.6f, 211);
    Thump(c, 0.2f, 90.0f, 40.0f, 0.18f, 1.0f);
    Bell(c, 0.2f, 1000.0f, 0.15f, 0.3f, true);
}

void BoostUnlock(AudioClip& c) {
    Arpeggio(c, 0.0f, {C5, E5, G5, C6, E6}, 0.07f, 0.25f, 0.5f);
    Jingle(c, 0.3f, 0.5f, 10, 0.2f, 221);
}

void EnergyFill(AudioClip& c) {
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
}

void MysteryBox(AudioClip& c) {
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
}

void GiftSent(AudioClip& c) {
    Whoosh(c, 0.0f, 0.35f, 700.0f, 4500.0f, 0.9f, 241);
    Bell(c, 0.3f, G6, 0.12f, 0.5f);
}

void GiftChime(AudioClip& c) {
    Arpeggio(c, 0.0f, {G5, B5, D6, G6}, 0.07f, 0.2f, 0.5f);
}

void GiftOpen(AudioClip& c) {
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
}

void GoalieAppear(AudioClip& c) {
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
}

void HatTrick(AudioClip& c) {
    Crowd(c, 0.0f, 2.6f, true, 0.0f, 0.7f, 271);
    for (int k = 0; k < 3; ++k)
        for (float f : {C5, E5, G5})
            Brass(c, 0.2f + 0.25f * k, f * (1.0f + 0.122f * k), 0.2f + (k == 2 ? 0.6f : 0.0f), 0.35f);
}

// A flipped coin: a metal ring that wobbles slower and slower as it spins down.
void CoinFlip(AudioClip& c) {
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
}

void CoinTossWin(AudioClip& c) {
    Bell(c, 0.0f, 3100.0f, 0.1f, 0.3f, true);
    Arpeggio(c, 0.1f, {C6, E6, G6}, 0.08f, 0.2f, 0.5f);
}

void CoinTossLose(AudioClip& c) {
    Bell(c, 0.0f, 3100.0f, 0.1f, 0.3f, true);
    Arpeggio(c, 0.1f, {G5, E5 * 0.944f, C5}, 0.1f, 0.25f, 0.5f);
}

// A crate dropping in from the sky: a falling whistle and a soft landing.
void Airdrop(AudioClip& c) {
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
}

void OpponentFound(AudioClip& c) {
    Bell(c, 0.0f, E6, 0.2f, 0.6f);
    Bell(c, 0.22f, C6, 0.25f, 0.6f);
}

void Equip(AudioClip& c) {
    Whoosh(c, 0.0f, 0.14f, 1500.0f, 3000.0f, 0.8f, 291);
    Click(c, 0.14f, 2000.0f, 0.8f, 292);
}

void PowerUpgrade(AudioClip& c) {
    Mix(c, Made("SndUseBoost"), 0.0f, 0.7f);
    for (float f : {C5, E5, G5, C6}) Brass(c, 0.45f, f, 0.45f, 0.25f);
}

void ShareSend(AudioClip& c) {
    Whoosh(c, 0.0f, 0.35f, 500.0f, 5000.0f, 1.0f, 301);
}

void ScrollWorld(AudioClip& c) {
    Whoosh(c, 0.0f, 0.25f, 1800.0f, 900.0f, 1.0f, 311);
}

void UnlockLevel(AudioClip& c) {
    Click(c, 0.0f, 1500.0f, 1.0f, 321);
    Click(c, 0.08f, 1200.0f, 0.9f, 322);
    Arpeggio(c, 0.18f, {C6, G6}, 0.1f, 0.2f, 0.5f);
}

void NameEntered(AudioClip& c) {
    for (auto [at, f] : {std::pair{0.0f, C6}, std::pair{0.09f, G6}}) {
        Tone t;
        t.freq = f;
        t.length = 0.22f;
        t.decay = 0.06f;
        t.wave = Wave::Triangle;
        AddTone(c, at, t);
    }
}

// The menu music: four bars at 120 beats a minute (C, G, A minor, F) with bass, offbeat
// chord stabs, a little tune and a light beat. Notes wrap round the end, so it loops.
void Music(AudioClip& c) {
    const float BEAT = 0.5f;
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
}

// Skittles going down: a hollow wooden clatter.
void HitPin(AudioClip& c) {
    Noise rnd(611);
    for (int k = 0; k < 5; ++k) {
        float at = k == 0 ? 0.0f : rnd.Range(0.03f, 0.35f);
        Thump(c, at, rnd.Range(380.0f, 520.0f), rnd.Range(250.0f, 330.0f), 0.025f, rnd.Range(0.5f, 1.0f));
        Click(c, at, rnd.Range(900.0f, 1400.0f), 0.5f, 612u + static_cast<uint32_t>(k));
    }
}

// A ball dropping into a tin bucket: a hollow metal bong.
void HitBucket(AudioClip& c) {
    Thump(c, 0.0f, 200.0f, 140.0f, 0.05f, 0.8f);
    Bell(c, 0.0f, 660.0f, 0.2f, 0.7f, true);
}

// How a recipe's clip is finished: a one-shot is scaled to its peak with silent ends; a
// loop is drawn `crossfade` seconds longer and its tail folded over its start; a wrapped
// loop's notes already ring round its end, so it is only scaled.
enum class Ending { OneShot, Loop, Wrapped };

// A sound: how long it is (the one place its length is written), how it is drawn and how it
// ends. Known up front, so a headless run that only times its sounds never builds them.
struct Recipe {
    void (*draw)(AudioClip&);
    float seconds;
    float peak;
    Ending ending = Ending::OneShot;
    float crossfade = 0.0f;
};

AudioClip Render(const Recipe& r) {
    AudioClip c = Blank(r.seconds + r.crossfade);
    r.draw(c);
    switch (r.ending) {
        case Ending::OneShot:
            return Finish(std::move(c), r.peak);
        case Ending::Loop:
            return FinishLoop(std::move(c), r.crossfade, r.peak);
        case Ending::Wrapped:
            break;
    }
    float p = Peak(c);
    if (p > 0.0f)
        for (float& s : c.samples) s *= r.peak / p;
    return c;
}

// Every clip name the audio managers play, and the sound behind it.
const std::map<std::string, Recipe, std::less<>>& Table() {
    static const std::map<std::string, Recipe, std::less<>> table = {
        // Ball and pitch.
        {"SndKick", {Kick, 0.35f, 0.9f}},
        {"SndBallHit", {BallHit, 0.22f, 0.7f}},
        {"SndGoalPost", {GoalPost, 1.5f, 0.8f}},
        {"SndHitWall", {HitWall, 0.35f, 0.8f}},
        {"SndHitTarget", {HitTarget, 0.9f, 0.8f}},
        {"SndHitSegment", {HitSegment, 0.7f, 0.75f}},
        {"SndHitPin", {HitPin, 0.6f, 0.75f}},
        {"SndHitBucket", {HitBucket, 0.9f, 0.8f}},
        {"SndDuck", {Duck, 0.26f, 0.75f}},
        {"SndDuckHit", {DuckHit, 0.45f, 0.8f}},
        {"SndGoalieAppear", {GoalieAppear, 0.5f, 0.65f}},
        {"SndAirdrop", {Airdrop, 1.05f, 0.75f}},
        // Crowd and referee.
        {"SndGoal", {GoalCheer, 3.2f, 0.85f}},
        {"SndGoalMiss", {MissGroan, 1.9f, 0.8f}},
        {"SndWistle", {Whistle, 0.85f, 0.75f}},
        {"SndVictory", {Victory, 2.4f, 0.85f}},
        {"SndLose", {Lose, 2.1f, 0.8f}},
        {"SndHatTrick", {HatTrick, 2.6f, 0.85f}},
        {"SndStartGame", {StartGame, 1.1f, 0.75f}},
        // Loops and the heartbeat and timer.
        {"SndWindLoop", {WindLoop, 6.0f, 0.6f, Ending::Loop, 1.0f}},
        {"SndFlameLoop", {FlameLoop, 4.0f, 0.6f, Ending::Loop, 0.5f}},
        {"SndControlLoop", {ControlLoop, 4.0f, 0.5f, Ending::Wrapped}},
        {"SndMusic", {Music, 8.0f, 0.6f, Ending::Wrapped}},
        {"SndHeartbeat", {Heartbeat, 0.6f, 0.85f}},
        {"SndTimer", {Timer, 1.0f, 0.6f}},
        // Money and rewards.
        {"SndCash", {Cash, 1.1f, 0.8f}},
        {"SndCashCollect", {CoinsCollected, 0.8f, 0.7f}},
        {"SndCollectCoin", {Coin, 0.5f, 0.6f}},
        {"SndHudCoinInsert", {Coin, 0.5f, 0.6f}},
        {"SndPoints", {Points, 0.11f, 0.45f}},
        {"SndStar", {Star, 0.9f, 0.6f}},
        {"SndHudStarInsert", {Star, 0.9f, 0.6f}},
        {"SndStarMeter", {StarMeter, 0.55f, 0.55f}},
        {"SndCollectMysteryBox", {MysteryBox, 1.2f, 0.7f}},
        {"SndGiftSent", {GiftSent, 0.65f, 0.6f}},
        {"SndGiftCollected", {GiftChime, 0.8f, 0.65f}},
        {"SndGiftReceive", {GiftChime, 0.8f, 0.65f}},
        {"SndGiftOpen", {GiftOpen, 0.9f, 0.65f}},
        {"SndCoinTossPlay", {CoinFlip, 0.9f, 0.55f}},
        {"SndCoinTossWin", {CoinTossWin, 0.9f, 0.65f}},
        {"SndCoinTossLose", {CoinTossLose, 0.9f, 0.6f}},
        // Boosts and cards.
        {"SndBeachballBoost", {Boing, 0.7f, 0.75f}},
        {"SndBallPopup", {Pop, 0.16f, 0.65f}},
        {"SndMultiballSplit", {MultiballSplit, 0.5f, 0.75f}},
        {"SndSelectBoostCard", {CardSwish, 0.26f, 0.55f}},
        {"SndCollectCard", {CardCollect, 0.65f, 0.65f}},
        {"SndCardCollect", {CardCollect, 0.65f, 0.65f}},
        {"SndUseBoost", {PowerUp, 0.65f, 0.65f}},
        {"SndBoostUnlock", {BoostUnlock, 1.1f, 0.7f}},
        {"SndEnergyFill", {EnergyFill, 0.85f, 0.6f}},
        {"SndPowerUpgrade", {PowerUpgrade, 0.95f, 0.7f}},
        // Interface.
        {"SndButton", {Button, 0.08f, 0.5f}},
        {"InvalidButton", {Invalid, 0.36f, 0.5f}},
        {"SndDialog", {DialogPop, 0.22f, 0.55f}},
        {"SndDialogAutoOpen", {DialogPop, 0.22f, 0.55f}},
        {"SndToast", {Toast, 0.14f, 0.5f}},
        {"SndHudLightIn", {HudLightIn, 0.4f, 0.6f}},
        {"SndHudVsIn", {HudVsIn, 0.9f, 0.8f}},
        {"SndOpponentFound", {OpponentFound, 0.9f, 0.65f}},
        {"SndEquip", {Equip, 0.3f, 0.55f}},
        {"SndShareFb", {ShareSend, 0.4f, 0.55f}},
        {"SndScrollWorld", {ScrollWorld, 0.3f, 0.5f}},
        {"SndUnlockLevel", {UnlockLevel, 0.75f, 0.65f}},
        {"SndNameEntered", {NameEntered, 0.35f, 0.55f}},
    };
    return table;
}

AudioClip Made(std::string_view name) {
    return Render(Table().find(name)->second);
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
    AudioClip c = Render(it->second);
    c.name = std::string(name);
    return c;
}

bool ClipSynth::RegisterAll() {
    // Not a structured binding: the browser build's compiler (clang 14) can't capture one.
    for (const auto& item : Table()) {
        const auto& entry = item.second;
        AudioClipRegistry::Register(
            item.first, [&entry] { return Render(entry); }, entry.seconds);
    }
    return true;
}

}  // namespace velmora
