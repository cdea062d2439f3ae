// What the synthesized sounds cost: building each clip the first time it plays (a frame
// that hits a cold cue pays this once), and building the whole set.
#include <benchmark/benchmark.h>

#include "game/audio/ClipSynth.h"

namespace velmora {
namespace {

void BM_MakeClip(benchmark::State& state, const char* name) {
    size_t samples = 0;
    for (auto _ : state) {
        AudioClip c = ClipSynth::Make(name);
        samples = c.samples.size();
        benchmark::DoNotOptimize(c.samples.data());
    }
    state.counters["seconds_of_sound"] = static_cast<double>(samples) / ClipSynth::SAMPLE_RATE;
}
BENCHMARK_CAPTURE(BM_MakeClip, kick, "SndKick")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, goal_cheer, "SndGoal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, wind_loop, "SndWindLoop")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, music, "SndMusic")->Unit(benchmark::kMillisecond);

void BM_MakeEveryClip(benchmark::State& state) {
    const std::vector<std::string> names = ClipSynth::ClipNames();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& n : names) bytes += ClipSynth::Make(n).samples.size() * sizeof(float);
    }
    state.counters["clips"] = static_cast<double>(names.size());
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MakeEveryClip)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
