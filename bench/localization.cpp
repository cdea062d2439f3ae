// Text lookups happen whenever a screen is rebuilt (a language change rebuilds every label
// at once) and the whole table is read again on every change of language.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/localization/FlagPictures.h"
#include "game/localization/LanguageController.h"
#include "game/localization/MyLocalization.h"

namespace velmora {
namespace {

std::filesystem::path SourceAssets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

void BM_ParseEnglishTable(benchmark::State& state) {
    Engine engine(EngineOptions{SourceAssets(), {}});
    MyLocalization& loc = MyLocalization::instance();
    for (auto _ : state) {
        loc.Parse("en");
        benchmark::DoNotOptimize(loc.strings.size());
    }
    state.counters["entries"] = static_cast<double>(loc.strings.size());
    loc.Reset();
}
BENCHMARK(BM_ParseEnglishTable);

void BM_GetString(benchmark::State& state) {
    Engine engine(EngineOptions{SourceAssets(), {}});
    MyLocalization::instance().Parse("en");
    for (auto _ : state) benchmark::DoNotOptimize(LanguageController::GetString("Game.Pose.Success"));
    MyLocalization::instance().Reset();
}
BENCHMARK(BM_GetString);

void BM_FormatShareText(benchmark::State& state) {
    Engine engine(EngineOptions{SourceAssets(), {}});
    MyLocalization::instance().Parse("en");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LanguageController::FormatStringN("Share.Message.Score", "Ana", 1234, "1-3", "https://velmora.example/app"));
    MyLocalization::instance().Reset();
}
BENCHMARK(BM_FormatShareText);

// A flag is drawn once, the first time a name plate or a leaderboard row shows it.
void BM_DrawFlag(benchmark::State& state, const char* code) {
    for (auto _ : state) benchmark::DoNotOptimize(FlagPictures::Draw(code));
}
BENCHMARK_CAPTURE(BM_DrawFlag, banded, "DE");
BENCHMARK_CAPTURE(BM_DrawFlag, starred, "US");

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
