// A busy pitch between kicks: the keeper, a wall of four, four moving targets, two duck
// targets, coins and the stands, on the real level scene. Reports the frame time and the
// heap allocations per steady frame (pitch objects should add none).
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "game/common/LevelRequest.h"
#include "game/match/ScriptedMatch.h"
#include "game/pitch/TargetController.h"
#include "game/scenes/PitchObjects.h"

namespace velmora {
namespace {

void BM_BusyPitchFrame(benchmark::State& state) {
    PrefsStore store;
    ScopedPrefs scoped(store);
    Random::Seed(1);
    Engine engine;
    ScriptedMatch match(engine);
    engine.LoadSceneNow("LevelWorld1", LevelRequest{Level(0, 11)});  // 1-12: keeper, wall, coins
    match.Begin();
    Scene& scene = engine.scene();
    for (int i = 0; i < 4; ++i) {
        auto* t = scene.Instantiate(PitchTemplates::TARGET)->GetComponent<TargetController>();
        t->SetSpeed(Vec2(1.2f, 0.4f), Vec2(0.2f), false);
        LevelConfig::TargetConfig c;
        c.spawnArea = {-3.0f + 1.5f * static_cast<float>(i), 0.5f, 1.5f, 1.5f};
        t->SetConfig(c);
    }
    scene.Instantiate(PitchTemplates::DUCK_TARGET, Vec3(0.0f, 2.5f, 6.0f));
    scene.Instantiate(PitchTemplates::DUCK_TARGET, Vec3(0.0f, 3.0f, 7.0f));
    // Warm up past the intro and the first turn start, so pools and vectors are at capacity.
    engine.RunFrames(240);
    bench::TimeFramesCountingAllocations(engine, state);
    state.counters["components"] = static_cast<double>(scene.componentCount());
}
// About 25 s of play: several turns of waiting for the kick, with their timeouts.
BENCHMARK(BM_BusyPitchFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
