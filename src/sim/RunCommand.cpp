// velmora-sim run --scene NAME --frames N [--seed S] [--data-dir D] [--assets D]
#include <chrono>
#include <climits>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/common/TolvaneLogger.h"
#include "sim/SimArgs.h"
#include "sim/SimCommand.h"

namespace velmora::sim {

// Builds an engine, loads one scene, steps it the given number of frames and prints a summary.
// Unlike play, it sends no input and makes no temporary data folder.
static int RunScene(const std::vector<std::string>& raw) {
    SimArgs args;
    std::string err;
    if (!args.Parse(raw, {"--scene", "--frames", "--seed", "--data-dir", "--assets"}, {}, err)) return UsageError(err);
    if (!args.positionals().empty()) return UsageError("unexpected argument '" + args.positionals()[0] + "'");
    auto scene = args.Get("--scene");
    if (!scene) return UsageError("run needs --scene NAME");
    // Used as they are when the flags are absent: 600 frames, seed 0.
    long long frames = 600, seed = 0;
    if (!args.GetInt("--frames", frames, err) || !args.GetInt("--seed", seed, err)) return UsageError(err);
    // RunFrames takes an int, so the range is checked before the cast below can cut a larger
    // number short.
    if (frames < 0 || frames > INT_MAX) return UsageError("--frames must be from 0 to " + std::to_string(INT_MAX));
    if (!SceneRegistry::Find(*scene)) return UsageError("unknown scene '" + *scene + "'");

    // Comes before the engine and the scene load, so random draws made during those follow the
    // seed too.
    Random::Seed(static_cast<uint64_t>(seed));
    EngineOptions opts;
    if (auto d = args.Get("--data-dir")) opts.dataDir = *d;
    if (auto a = args.Get("--assets")) opts.assetsDir = *a;
    Engine engine(opts);
    // Asks the engine for the folder, because opts.dataDir keeps its default when --data-dir is
    // absent.
    TolvaneLogger::OpenLogFile(engine.dataDir());
    engine.LoadSceneNow(*scene);

    // The clock starts after loading, so wallMilliseconds covers the frames alone. It differs from
    // run to run even with the same seed.
    auto start = std::chrono::steady_clock::now();
    engine.RunFrames(static_cast<int>(frames));
    double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    nlohmann::json out = {{"scene", *scene},
                          {"frames", engine.time().frameCount()},
                          {"seed", seed},
                          {"simulatedSeconds", engine.time().scaledTime},
                          {"wallMilliseconds", wallMs}};
    std::printf("%s\n", out.dump().c_str());
    return 0;
}

VELMORA_SIM_COMMAND("run", "velmora-sim run --scene NAME --frames N [--seed S] [--data-dir D] [--assets D]", RunScene);

}  // namespace velmora::sim
