// The preference store: a save of 10 changed keys (a match end), of 200 (a cloud copy
// replacing the local data), and typed reads and writes in memory. The store holds a
// realistic player save of about 300 keys; saves go to a real file with full syncing.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/PrefsStore.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct TempStore {
    TempStore() {
        std::string tmpl = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        store = std::move(PrefsStore::OpenInDataDir(dir).store);
        for (int w = 0; w < 3; ++w)
            for (int l = 0; l < 24; ++l) {
                std::string level = std::to_string(w) + "-" + std::to_string(l);
                for (const char* prefix : {"", "hs_", "st_", "un_"}) keys.push_back(prefix + level);
            }
        for (int i = 0; i < 42; ++i) keys.push_back("SH_" + std::to_string(i));
        for (const std::string& k : keys) store->SetInt(k, 1);
        store->SetString("M2", std::string(4000, 'x'));  // a cached opponent recording
        store->SetFloat("energy", 55.5f);
        store->Save();
    }
    ~TempStore() {
        store.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<PrefsStore> store;
    std::vector<std::string> keys;
};

void BM_SaveChangedKeys(benchmark::State& state) {
    TempStore t;
    const size_t changed = static_cast<size_t>(state.range(0));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (size_t i = 0; i < changed; ++i) t.store->SetInt(t.keys[i % t.keys.size()], value);
        if (!t.store->Save()) state.SkipWithError("save failed");
    }
    state.counters["keys"] = static_cast<double>(changed);
}
BENCHMARK(BM_SaveChangedKeys)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_GetIntInMemory(benchmark::State& state) {
    TempStore t;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.store->GetInt(t.keys[i], 0));
        i = (i + 1) % t.keys.size();
    }
}
BENCHMARK(BM_GetIntInMemory);

void BM_SetIntInMemory(benchmark::State& state) {
    TempStore t;
    size_t i = 0;
    int v = 0;
    for (auto _ : state) {
        t.store->SetInt(t.keys[i], ++v);
        i = (i + 1) % t.keys.size();
    }
}
BENCHMARK(BM_SetIntInMemory);

void BM_GetStringInMemory(benchmark::State& state) {
    TempStore t;
    for (auto _ : state) benchmark::DoNotOptimize(t.store->GetString("M2"));
}
BENCHMARK(BM_GetStringInMemory);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
