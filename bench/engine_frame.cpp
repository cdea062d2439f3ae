// One frame of a scene with 500 active components, each with an Update and a
// running routine. Also counts heap allocations per steady frame (should be 0).
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "engine/Engine.h"

namespace velmora {
namespace {

class Mover : public Behaviour<Mover> {
public:
    float speed = 1.0f;
    int beats = 0;
    void Start() override { StartRoutine(DoBeat()); }
    void Update() override { transform().localPosition.x += speed * time().deltaTime(); }
    Routine DoBeat() {
        while (true) {
            co_await NextFrame{};
            ++beats;
        }
    }
};

void BM_Frame500Components(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 500; ++i) {
        GameObject* go = engine.scene().CreateObject("mover");
        go->AddComponent<Mover>()->speed = 0.001f * static_cast<float>(i);
    }
    engine.RunFrames(10);  // warm up: starts, routines placed, vectors at capacity
    bench::TimeFramesCountingAllocations(engine, state);
    state.counters["routines"] = static_cast<double>(engine.routines().RunningCount());
}
BENCHMARK(BM_Frame500Components)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
