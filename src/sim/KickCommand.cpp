// velmora-sim kick --level W-L --dx X --h H --c C [--power P] [--wind W] [--propellor]
//                  [--fire] [--giant] [--multiball-tap-ms MS] [--seed S] [--assets D]
// One kick from the level's spot on an empty pitch, as the ball receives it from the
// shot controller; prints the launch speed, the goal-line crossing, the contacts and
// the trajectory as one JSON object.
#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "game/common/Level.h"
#include "game/progression/LevelConfig.h"
#include "game/scenes/KickSimulation.h"
#include "sim/SimArgs.h"
#include "sim/SimCommand.h"

namespace velmora::sim {
namespace {

constexpr const char* USAGE =
    "velmora-sim kick --level W-L --dx X --h H --c C [--power P] [--wind W] [--propellor] [--fire] [--giant] "
    "[--multiball-tap-ms MS] [--seed S] [--assets D]";

// The level's shooting spot and yaw from its world's level file.
struct Spot {
    Vec3 position{0.0f};
    float yaw = 0.0f;
};

// Worlds count from 0 in Level and from 1 in the file names, so level 1-1 (world 0) is looked up
// in levels/world1.json. An unreadable file, text that is not an array of records and a level with
// no record each give nullopt with their own message in error. If two records name the same level,
// the first one is used.
std::optional<Spot> FindSpot(const Resources& resources, const Level& level, std::string& error) {
    std::string file = "levels/world" + std::to_string(level.world + 1) + ".json";
    std::optional<std::string> text = resources.LoadText(file);
    if (!text) {
        error = "cannot read " + file + " under " + resources.assetsDir().string();
        return std::nullopt;
    }
    std::optional<std::vector<LevelConfig>> records = ReadLevelConfigs(*text, file);
    if (!records) {
        error = file + " is not a JSON array of level records";
        return std::nullopt;
    }
    for (const LevelConfig& r : *records)
        if (r.GetLevel() == level) return Spot{r.shootPosition, r.shootRotationY};
    error = "no level " + level.ToString() + " in " + file;
    return std::nullopt;
}

// Four decimals; a value that rounds to zero is written 0, never -0.
nlohmann::json Round(float v) {
    // Scaled as a double so that the multiply and divide add no float error of their own: 1.23456
    // becomes 12345.6, rounds to 12346 and comes back as 1.2346.
    double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    // -0.00003 scales to -0.3 and rounds to -0.0, which compares equal to 0.0 and so takes the
    // plain zero.
    return r == 0.0 ? 0.0 : r;
}

// The flags are checked in full before the level file is read, and every failure found here goes
// through UsageError, so the status is 0 or 2.
int RunKick(const std::vector<std::string>& raw) {
    SimArgs args;
    std::string err;
    if (!args.Parse(raw,
                    {"--level", "--dx", "--h", "--c", "--power", "--wind", "--multiball-tap-ms", "--seed", "--assets"},
                    {"--propellor", "--fire", "--giant"}, err))
        return UsageError(err);
    if (!args.positionals().empty()) return UsageError("unexpected argument '" + args.positionals()[0] + "'");
    for (const char* required : {"--level", "--dx", "--h", "--c"})
        if (!args.Has(required)) return UsageError(std::string("kick needs ") + required + " (" + USAGE + ")");

    // The dereference relies on the loop above, which has already returned if --level was not
    // given.
    std::optional<Level> parsed = Level::TryParse(*args.Get("--level"));
    if (!parsed || parsed->world >= Level::WORLDS_COUNT)
        return UsageError("--level wants W-L with a world 1 to 3 and a level from 1, e.g. 1-1");
    const Level level = *parsed;

    // The -1 for tapMs is only a placeholder: whether there is a tap is decided by the flag being
    // present, here and in the request below.
    double dx = 0, h = 0, c = 0, power = 21.0, wind = 0, tapMs = -1;
    long long seed = 0;
    // The chain stops at the first value that does not parse, so err describes that one flag.
    if (!args.GetFloat("--dx", dx, err) || !args.GetFloat("--h", h, err) || !args.GetFloat("--c", c, err) ||
        !args.GetFloat("--power", power, err) || !args.GetFloat("--wind", wind, err) ||
        !args.GetFloat("--multiball-tap-ms", tapMs, err) || !args.GetInt("--seed", seed, err))
        return UsageError(err);
    // This has to come before the range check on power: NaN compares false with everything, so it
    // would pass power < 0.
    for (double v : {dx, h, c, power, wind})
        if (!std::isfinite(v)) return UsageError("numbers must be finite");
    if (power < 0) return UsageError("--power must be 0 or more");
    if (args.Has("--multiball-tap-ms") && (tapMs < 0 || tapMs > 4000))
        return UsageError("--multiball-tap-ms must be between 0 and 4000 (the kick runs 4 s)");

    Resources resources(args.Get("--assets").value_or(""));
    std::optional<Spot> spot = FindSpot(resources, level, err);
    if (!spot) return UsageError(err);

    // Seeded before the simulation so that its random draws follow --seed. A negative seed wraps
    // around in the cast, -1 becoming the largest 64-bit value.
    Random::Seed(static_cast<uint64_t>(seed));
    KickRequest q;
    q.spot = spot->position;
    q.spotYaw = spot->yaw;
    q.directionX = static_cast<float>(dx);
    q.height = static_cast<float>(h);
    q.curve = static_cast<float>(c);
    q.power = static_cast<float>(power);
    q.wind = static_cast<float>(wind);
    q.propellor = args.Has("--propellor");
    q.fire = args.Has("--fire");
    q.giant = args.Has("--giant");
    // The cast drops any fraction, so 250.9 ms becomes 250.
    if (args.Has("--multiball-tap-ms")) q.multiballTapMs = static_cast<int>(tapMs);
    KickResult r = SimulateKick(q);

    // This json type sorts its keys, so the output starts with contacts and crossing whatever the
    // order of the assignments below.
    nlohmann::json out;
    out["launchSpeed"] = Round(r.launchSpeed);
    if (r.crossing)
        out["crossing"] = {{"x", Round(r.crossing->p.x)}, {"y", Round(r.crossing->p.y)}, {"t", Round(r.crossing->t)}};
    else
        out["crossing"] = nullptr;
    // The && keeps the crossing from being read when the ball never reached the goal line;
    // insideGoal is then false beside a null crossing.
    out["insideGoal"] = r.crossing && InsideGoal(r.crossing->p, r.ballRadius);
    nlohmann::json contacts = nlohmann::json::array();
    for (const KickResult::Contact& k : r.contacts) contacts.push_back({{"t", Round(k.t)}, {"tag", k.tag}});
    out["contacts"] = std::move(contacts);
    if (q.multiballTapMs) out["split"] = r.split;
    nlohmann::json trajectory = nlohmann::json::array();
    for (const KickResult::Sample& s : r.trajectory)
        trajectory.push_back({{"t", Round(s.t)}, {"x", Round(s.p.x)}, {"y", Round(s.p.y)}, {"z", Round(s.p.z)}});
    out["trajectory"] = std::move(trajectory);
    std::printf("%s\n", out.dump().c_str());
    return 0;
}

}  // namespace

VELMORA_SIM_COMMAND("kick", USAGE, RunKick);

}  // namespace velmora::sim
