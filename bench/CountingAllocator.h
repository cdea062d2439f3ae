// Counts every heap allocation the program makes, so a benchmark can report how many a
// steady frame costs. It replaces the global operator new and delete: include it from
// exactly one source file of a benchmark program.
#pragma once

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

namespace velmora::bench {

// Runs the benchmark's loop one headless frame at a time and reports the heap
// allocations per frame as "allocs_per_frame". Warm the scene up first.
inline void TimeFramesCountingAllocations(Engine& engine, benchmark::State& state) {
    long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame(Engine::HEADLESS_FRAME_TIME);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}

}  // namespace velmora::bench
