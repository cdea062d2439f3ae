// The synthesized sounds: every cue the audio managers play has a clip, and each clip is
// audible, clean at its ends (or seamless, for loops), never clips at the volume its cue
// uses, and sounds like what it names (a low thud for the kick, a high whistle, ...).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/SilentAudioBackend.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/audio/AudioManagerMusic.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/ClipSynth.h"

namespace velmora {
namespace {

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / std::max<size_t>(s.size(), 1)));
}

// The magnitude spectrum of the loudest 4096-sample stretch of a clip, Hann-windowed.
struct Spectrum {
    static constexpr int N = 4096;
    std::vector<float> mag;  // bins 0..N/2
    float binHz = 0.0f;

    Spectrum(const AudioClip& clip, float fromSeconds = -1.0f) {
        const std::vector<float>& s = clip.samples;
        size_t start = 0;
        if (fromSeconds >= 0.0f) {
            start = static_cast<size_t>(fromSeconds * clip.sampleRate);
        } else {
            // Centre the window on the loudest 10 ms.
            double best = -1.0;
            for (size_t i = 0; i + 441 <= s.size(); i += 441) {
                double e = 0.0;
                for (size_t j = i; j < i + 441; ++j) e += s[j] * s[j];
                if (e > best) best = e, start = i > N / 2 ? i - N / 2 : 0;
            }
        }
        std::vector<float> w(N, 0.0f);
        for (int i = 0; i < N && start + i < s.size(); ++i)
            w[i] = s[start + i] * (0.5f - 0.5f * std::cos(2.0f * 3.14159265f * i / (N - 1)));
        std::vector<float> cosT(N), sinT(N);
        for (int i = 0; i < N; ++i) {
            cosT[i] = std::cos(2.0f * 3.14159265f * i / N);
            sinT[i] = std::sin(2.0f * 3.14159265f * i / N);
        }
        mag.assign(N / 2 + 1, 0.0f);
        for (int k = 1; k <= N / 2; ++k) {
            double re = 0.0, im = 0.0;
            for (int n = 0, idx = 0; n < N; ++n, idx = (idx + k) & (N - 1)) {
                re += w[n] * cosT[idx];
                im -= w[n] * sinT[idx];
            }
            mag[k] = static_cast<float>(std::sqrt(re * re + im * im));
        }
        binHz = static_cast<float>(clip.sampleRate) / N;
    }
    float Dominant() const {
        return binHz * static_cast<float>(std::max_element(mag.begin() + 1, mag.end()) - mag.begin());
    }
    // Power-weighted, so a tone's peak counts for more than a wide noise floor.
    float Centroid() const {
        double num = 0.0, den = 0.0;
        for (size_t k = 1; k < mag.size(); ++k) num += k * binHz * mag[k] * mag[k], den += mag[k] * mag[k];
        return den > 0.0 ? static_cast<float>(num / den) : 0.0f;
    }
};

// Separate loud moments in a clip: its 10 ms energy rising above half the loudest, counted
// again only after it has fallen below a fifth (a quack's rasp is one quack, not ten).
int Beats(const AudioClip& clip) {
    std::vector<float> env;
    for (size_t i = 0; i + 441 <= clip.samples.size(); i += 441)
        env.push_back(Rms(std::vector<float>(clip.samples.begin() + i, clip.samples.begin() + i + 441)));
    float top = *std::max_element(env.begin(), env.end());
    int beats = 0;
    bool armed = true;
    for (float e : env) {
        if (armed && e > 0.5f * top) ++beats, armed = false;
        if (e < 0.2f * top) armed = true;
    }
    return beats;
}

// Plays every cue of the three managers against the recording backend and keeps, for each
// clip, the loudest volume any cue asks of it.
std::map<std::string, float> LoudestPlayOfEveryCue() {
    AudioSettings::Set(AudioSettings::SOUNDS_KEY, true);
    AudioSettings::Set(AudioSettings::MUSIC_KEY, true);
    SilentAudioBackend backend;
    Engine engine;
    engine.SetAudioBackend(&backend);
    Scene& scene = engine.scene();
    auto* level = scene.CreateObject("Level")->AddComponent<AudioManagerLevels>();
    auto* menu = scene.CreateObject("Menu")->AddComponent<AudioManagerMenu>();
    scene.CreateObject("Music")->AddComponent<AudioManagerMusic>();

    using L = AudioManagerLevels;
    for (void (L::*cue)() : {&L::SndButton,
                             &L::SndVictory,
                             &L::SndLose,
                             &L::SndStar,
                             &L::SndStartGame,
                             &L::SndBeachballBoost,
                             &L::SndBallPopup,
                             &L::SndMultiballSplit,
                             &L::SndSelectBoostCard,
                             &L::SndCollectCard,
                             &L::SndHitTarget,
                             &L::SndUseBoost,
                             &L::SndGoalPost,
                             &L::SndHitWall,
                             &L::SndDialog,
                             &L::SndStarMeter,
                             &L::SndHudLightIn,
                             &L::SndHudVsIn,
                             &L::SndHitSegment,
                             &L::SndCollectCoin,
                             &L::SndBoostUnlock,
                             &L::SndEnergyFill,
                             &L::SndDuckHit,
                             &L::SndCollectMysteryBox,
                             &L::SndGiftSent,
                             &L::SndGiftCollected,
                             &L::SndGoalieAppear,
                             &L::SndHatTrick,
                             &L::SndCoinTossWin,
                             &L::SndCoinTossLose,
                             &L::SndCoinTossPlay,
                             &L::InvalidButton,
                             &L::SndCash,
                             &L::SndCoins,
                             &L::SndGoldBallCurrency,
                             &L::SndGoalMiss,
                             &L::SndWistle,
                             &L::SndAirdrop,
                             &L::SndTextCharIn,
                             &L::SndPoints,
                             &L::SndGoal,
                             &L::SndKick,
                             &L::SndHitPin,
                             &L::SndHitBucket})
        (level->*cue)();
    level->PlayWindAudio();
    level->EnableSndFlame(true);
    level->EnableSndControlBoost(true);
    level->SndDuck(1);
    level->PlayTickLoop(0.8333f);
    level->SndTimer(true);

    using M = AudioManagerMenu;
    for (void (M::*cue)() :
         {&M::SndButton,        &M::InvalidButton,  &M::SndCash,           &M::SndGoldBallCurrency,
          &M::SndOpponentFound, &M::SndEnergyFill,  &M::SndDialog,         &M::SndEquip,
          &M::SndPowerUpgrade,  &M::SndShareFb,     &M::SndScrollWorld,    &M::SndUnlockLevel,
          &M::SndToast,         &M::SndGiftReceive, &M::SndGiftOpen,       &M::SndCardCollect,
          &M::SndCashCollect,   &M::SndNameEntered, &M::SndDialogAutoOpen, &M::SndHudStarInsert,
          &M::SndHudCoinInsert})
        (menu->*cue)();

    std::map<std::string, float> loudest;
    for (const auto& p : backend.plays()) loudest[p.clip] = std::max(loudest[p.clip], p.volume);
    return loudest;
}

TEST(ClipSynth, EveryCueHasASynthesizedClipThatDoesNotClipAtItsVolume) {
    std::map<std::string, float> played = LoudestPlayOfEveryCue();
    // The ball's own bounce source plays "SndBallHit" outside the managers.
    played["SndBallHit"] = 1.0f;
    ASSERT_GT(played.size(), 60u) << "the cues above name more clips than that";
    for (const auto& [name, volume] : played) {
        const AudioClip* clip = AudioClipRegistry::Find(name);
        ASSERT_NE(clip, nullptr) << name << " is played but has no clip";
        ASSERT_FALSE(clip->empty()) << name;
        EXPECT_LE(Peak(clip->samples) * volume, 1.0f) << name << " clips when played at volume " << volume;
    }
    // And nothing is made that no cue plays.
    for (const std::string& name : ClipSynth::ClipNames())
        EXPECT_TRUE(played.count(name)) << name << " is never played";
}

TEST(ClipSynth, ClipsAreAudibleCleanAndTheirLoopsSeamless) {
    ClipSynth::RegisterAll();  // back to unbuilt clips, so Length below gives the declared one
    for (const std::string& name : ClipSynth::ClipNames()) {
        SCOPED_TRACE(name);
        std::optional<float> declared = AudioClipRegistry::Length(name);
        AudioClip c = ClipSynth::Make(name);
        ASSERT_TRUE(declared.has_value());
        EXPECT_NEAR(*declared, c.length(), 1.0f / ClipSynth::SAMPLE_RATE) << "the length it is registered with";
        ASSERT_EQ(c.sampleRate, ClipSynth::SAMPLE_RATE);
        ASSERT_FALSE(c.samples.empty());
        EXPECT_TRUE(
            std::all_of(c.samples.begin(), c.samples.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_GT(Rms(c.samples), 0.02f) << "audible";
        EXPECT_GT(Peak(c.samples), 0.3f);
        EXPECT_LE(Peak(c.samples), 0.9f) << "headroom for the mixer";
        if (ClipSynth::IsLoop(name)) {
            EXPECT_GE(c.length(), 3.0f) << "a short loop is heard repeating";
            // The jump from the last sample back to the first is no bigger than the
            // clip's own steps, so the seam does not tick.
            double stepSq = 0.0;
            for (size_t i = 1; i < c.samples.size(); ++i)
                stepSq += std::pow(c.samples[i] - c.samples[i - 1], 2.0);
            float typicalStep = static_cast<float>(std::sqrt(stepSq / (c.samples.size() - 1)));
            EXPECT_LE(std::abs(c.samples.front() - c.samples.back()), 4.0f * typicalStep + 1e-4f);
        } else {
            EXPECT_GE(c.length(), 0.05f);
            EXPECT_LE(c.length(), 3.5f) << "one-shots stay short";
            EXPECT_LT(std::abs(c.samples.front()), 0.01f) << "starts without a click";
            EXPECT_LT(std::abs(c.samples.back()), 0.01f) << "ends without a click";
        }
        EXPECT_EQ(ClipSynth::Make(name).samples, c.samples) << "the same on every run";
    }
    EXPECT_TRUE(ClipSynth::Make("SndNoSuchCue").empty());
}

TEST(ClipSynth, ClipsSoundLikeWhatTheyName) {
    struct Case {
        const char* clip;
        float dominantLo, dominantHi;  // Hz, of the loudest moment
        float minLength, maxLength;    // seconds
        int beats;                     // separate loud moments; 0 = don't care
    } cases[] = {
        {"SndKick", 30, 200, 0.1f, 0.5f, 1},           // a low thud
        {"SndBallHit", 50, 300, 0.05f, 0.4f, 1},       // a lighter bounce
        {"SndHeartbeat", 30, 120, 0.3f, 0.8f, 2},      // lub-dub
        {"SndWistle", 2000, 4000, 0.4f, 1.5f, 0},      // a referee's whistle
        {"SndCollectCoin", 900, 6000, 0.2f, 0.8f, 0},  // a bright chime
        {"SndCash", 1000, 8000, 0.5f, 1.5f, 0},
        {"SndDuck", 400, 3000, 0.1f, 0.4f, 1},  // a nasal quack
        {"SndGoal", 150, 3000, 2.0f, 4.0f, 0},  // a crowd's roar that lasts
        {"SndGoalMiss", 100, 2000, 1.0f, 3.0f, 0},
        {"SndGoalPost", 300, 1200, 0.8f, 2.0f, 1},  // a ringing clang
        {"SndButton", 500, 8000, 0.03f, 0.15f, 1},  // a short click
        {"SndTimer", 500, 8000, 0.9f, 1.1f, 2},     // tick, tock
        {"SndWindLoop", 100, 1500, 3.0f, 10.0f, 0},
        {"SndFlameLoop", 30, 1500, 3.0f, 10.0f, 0},
        {"SndMusic", 40, 2000, 8.0f, 8.0f, 0},  // four bars at 120 beats a minute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        AudioClip clip = ClipSynth::Make(c.clip);
        Spectrum spectrum(clip);
        EXPECT_GE(spectrum.Dominant(), c.dominantLo);
        EXPECT_LE(spectrum.Dominant(), c.dominantHi);
        EXPECT_GE(clip.length(), c.minLength - 1e-3f);
        EXPECT_LE(clip.length(), c.maxLength + 1e-3f);
        if (c.beats) {
            EXPECT_EQ(Beats(clip), c.beats);
        }
    }
    // A groan sinks; a whistle is far brighter than a kick.
    AudioClip groan = ClipSynth::Make("SndGoalMiss");
    EXPECT_LT(Spectrum(groan, 1.2f).Centroid(), 0.9f * Spectrum(groan, 0.2f).Centroid());
    EXPECT_GT(Spectrum(ClipSynth::Make("SndWistle")).Centroid(),
              3.0f * Spectrum(ClipSynth::Make("SndKick")).Centroid());
}

}  // namespace
}  // namespace velmora
