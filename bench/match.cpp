// A whole ten-ball match of level 1-1 on the real level scene, headless: scene load,
// the start dialog's play control, ten straight swipes into the goal, every turn's
// flight and wait, to the end of the match. Reports how many seconds of game time
// one second of wall time plays (target: 300 or more on one core) and the CPU time of
// one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "engine/Engine.h"
#include "game/common/LevelRequest.h"
#include "game/match/ScriptedMatch.h"

namespace velmora {
namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_TenBallMatchOfLevel11(benchmark::State& state) {
    MatchScript script;
    MatchAction swipe;
    swipe.kind = MatchAction::Kind::Swipe;
    swipe.h = 0.2f;
    script.actions.assign(10, swipe);

    double simulated = 0.0, wall = 0.0, cpu = 0.0;
    long long frames = 0;
    int score = 0;
    for (auto _ : state) {
        auto wallStart = std::chrono::steady_clock::now();
        double cpuStart = CpuSeconds();
        Engine engine;
        ScriptedMatch match(engine);
        engine.LoadSceneNow("LevelWorld1", LevelRequest{Level(0, 0)});
        match.Begin();
        match.Play(script);
        simulated += engine.time().time();
        frames += engine.time().frameCount();
        score = match.Report().score;
        cpu += CpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["cpu_us_per_frame"] = cpu / static_cast<double>(frames) * 1e6;
    state.counters["frames_per_match"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["score"] = score;
    if (score != 27) state.SkipWithError("the match did not score 27: the benchmark played something else");
}
BENCHMARK(BM_TenBallMatchOfLevel11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
