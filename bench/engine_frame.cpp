// One frame of a scene with 500 active components, each with an Update and a
// running routine. Also counts heap allocations per steady frame (should be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"

static std::atomic<long long> g_allocations{0};

// Kept out of line so the compiler pairs every delete with this new, not with malloc.
__attribute__((noinline)) void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) static void ReleaseBlock(void* p) noexcept { std::free(p); }
void operator delete(void* p) noexcept { ReleaseBlock(p); }
void operator delete(void* p, std::size_t) noexcept { ReleaseBlock(p); }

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
    long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame(Engine::HEADLESS_FRAME_TIME);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    state.counters["routines"] = static_cast<double>(engine.routines().RunningCount());
}
BENCHMARK(BM_Frame500Components)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
