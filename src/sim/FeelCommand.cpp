// velmora-sim feel --level W-L [--seeds N] [--seed S] [--only ball|keeper|wall]
//                  [--wall-distance M] [--assets D]
// velmora-sim feel --level W-L --player careful|casual --input SCRIPT.json [--seeds N]
//                  [--seed S] [--same-game] [--assets D]
// Measures how the ball, the keeper and the wall play from the level's spot and prints
// the sweeps as tables: the ball's launch speed, bend and heights; the keeper's saves by
// crossing point and height for each skill; the wall's over, round and under bands.
// With --player it plays the script's swipes as a human would, with noise, and prints
// how often each number of stars comes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>

#include "engine/Resources.h"
#include "game/common/Level.h"
#include "game/scenes/FeelProbe.h"
#include "game/match/ScriptedMatch.h"
#include "game/progression/LevelManager.h"
#include "sim/FreshDataDir.h"
#include "sim/SimArgs.h"
#include "sim/SimCommand.h"

namespace velmora::sim {
namespace {

constexpr const char* USAGE =
    "velmora-sim feel --level W-L [--seeds N] [--seed S] [--only ball|keeper|wall] [--wall-distance M] "
    "[--player careful|casual --input SCRIPT.json [--same-game]] [--assets D]";

// Indexed by keeper skill, 0 to 2, the same number used for k.saves and SavesBetween, so the order
// must match theirs. The tables count down and list the top keeper first.
const char* const SKILLS[] = {"weak", "medium", "top"};

void PrintBall(const LevelConfig& r) {
    const BallFeel b = MeasureBall(r);
    std::printf("## Ball (level %s, spot %.1f m out)\n\n", r.GetLevel().ToString().c_str(), r.shootPosition.z);
    std::printf("| default kick (h 0.2) | launch speed | crosses the line | after | full curl bends it |\n");
    std::printf("|---|---|---|---|---|\n");
    std::printf("| straight | %.1f m/s | y %.2f m | %.2f s | %.2f m |\n\n", b.launchSpeed, b.crossingY,
                b.crossingTime, b.bend);
    std::printf("| swipe height | highest point | at | crosses the line at |\n|---|---|---|---|\n");
    for (const BallFeel::Height& h : b.heights) {
        // NaN marks a ball that never reaches the line. It has to be tested with isnan, because
        // NaN compares unequal to everything, itself included.
        if (std::isnan(h.crossingY))
            std::printf("| %.2f | %.2f m | %.1f m | never |\n", h.h, h.apexY, h.apexZ);
        else
            std::printf("| %.2f | %.2f m | %.1f m | y %.2f m |\n", h.h, h.apexY, h.apexZ, h.crossingY);
    }
    std::printf("\n");
}

// Prints one grid for each skill, with the crossing distance down and the height across, then a
// table that sets the three skills side by side in wider bands.
void PrintKeeper(const LevelConfig& r, int seeds, uint64_t seed, const EngineOptions& opts) {
    const KeeperFeel k = MeasureKeeper(r, seeds, seed, opts);
    std::printf("## Keeper (level %s's spot, %d seeds, sides alternating)\n\n", r.GetLevel().ToString().c_str(),
                seeds);
    for (int skill = 2; skill >= 0; --skill) {
        std::printf("Saves by the %s keeper, crossing |x| (rows) and height (columns):\n\n| |x| |", SKILLS[skill]);
        for (size_t j = 0; j < k.crossY.size(); ++j) {
            // The first height is printed as ground whatever its value, so crossY must start with
            // the lowest one.
            if (j == 0)
                std::printf(" ground |");
            else
                std::printf(" %.2f m |", k.crossY[j]);
        }
        std::printf("\n|---|");
        for (size_t j = 0; j < k.crossY.size(); ++j) std::printf("---|");
        std::printf("\n");
        for (size_t i = 0; i < k.crossX.size(); ++i) {
            std::printf("| %.2f |", k.crossX[i]);
            // The counts run in the order of crossY, matching the columns above. A negative count
            // means there is no figure for that crossing, and is kept apart from 0, which means no
            // saves.
            for (int n : k.saves[static_cast<size_t>(skill)][i]) {
                if (n < 0)
                    std::printf(" n/a |");
                else
                    std::printf(" %d/%d |", n, seeds);
            }
            std::printf("\n");
        }
        std::printf("\n");
    }
    std::printf("| keeper | saves within 1.5 m | saves 1.5-2.5 m | beaten within 0.7 m of a post |\n");
    std::printf("|---|---|---|---|\n");
    // The distance of a goalpost from the middle of the goal in metres, so the outer band runs
    // from 2.96 to 3.66. The strip from 2.5 to 2.96 appears in none of the three bands.
    const float post = 3.66f;
    for (int skill = 2; skill >= 0; --skill) {
        const KeeperFeel::Band inner = k.SavesBetween(skill, 0.0f, 1.5f);
        const KeeperFeel::Band mid = k.SavesBetween(skill, 1.5f, 2.5f);
        const KeeperFeel::Band outer = k.SavesBetween(skill, post - 0.7f, post);
        // A band with no kicks gives 0 here instead of dividing by zero. 7 of 20 gives 35.
        auto pct = [](int n, int of) { return of ? 100.0 * n / of : 0.0; };
        // The third column counts goals, not saves: 10 kicks with 4 saved print as 6/10 (60 %).
        std::printf("| %s | %d/%d (%.0f %%) | %d/%d (%.0f %%) | %d/%d (%.0f %%) |\n", SKILLS[skill], inner.saved,
                    inner.kicks, pct(inner.saved, inner.kicks), mid.saved, mid.kicks, pct(mid.saved, mid.kicks),
                    outer.kicks - outer.saved, outer.kicks, pct(outer.kicks - outer.saved, outer.kicks));
    }
    std::printf("\n");
}

void PrintRows(const char* title, const std::vector<WallFeel::Row>& rows, int seeds) {
    std::printf("%s\n\n| swipe height | goals |\n|---|---|\n", title);
    // Only the heights where something happens, and one either side of them.
    for (size_t i = 0; i < rows.size(); ++i) {
        // Goals of 0, 0, 3, 5, 0, 0 print rows 1 to 4, counted from 0. The index tests stop the
        // look at neighbours from running past either end, and a table with no goals prints only
        // its heading.
        const bool near = rows[i].goals > 0 || (i > 0 && rows[i - 1].goals > 0) ||
                          (i + 1 < rows.size() && rows[i + 1].goals > 0);
        if (near) std::printf("| %.3f | %d/%d |\n", rows[i].h, rows[i].goals, seeds);
    }
    std::printf("\n");
}

void PrintWall(const LevelConfig& r, int seeds, uint64_t seed, std::optional<float> distance,
               const EngineOptions& opts) {
    // An empty distance means --wall-distance was not given. The heading prints w->distance, which
    // comes back with the measurement, so it has a value either way.
    std::optional<WallFeel> w = MeasureWall(r, seeds, distance, seed, opts);
    if (!w) {
        std::printf("## Wall\n\nLevel %s has no wall.\n\n", r.GetLevel().ToString().c_str());
        return;
    }
    std::printf("## Wall (level %s, %d defenders %.1f m from the spot, %d seeds)\n\n", r.GetLevel().ToString().c_str(),
                r.defenderCount, w->distance, seeds);
    // Rounds up in whole numbers so the limit is never below 80%: 10 seeds need 8, 7 seeds need 6
    // and 1 seed needs 1.
    const int most = (seeds * 8 + 9) / 10;  // scores in at least 8 of 10
    float overFrom = 0, overTo = 0, roundFrom = 0, roundTo = 0;
    // Band returns the width and writes the two ends through the pointers. The ends start at 0 so
    // that they can be printed whatever Band leaves untouched.
    const float overBand = WallFeel::Band(w->over, most, &overFrom, &overTo);
    const float roundBand = WallFeel::Band(w->roundRows, most, &roundFrom, &roundTo);
    std::printf("| kick | band of swipe height scoring in 8 of 10 seeds or more | goals |\n|---|---|---|\n");
    std::printf("| straight over the wall | %.3f (%.3f-%.3f) | |\n", overBand, overFrom, overTo);
    std::printf("| curled round the wall (dx %.3f, c %.0f) | %.3f (%.2f-%.2f) | |\n", w->round.dx, w->round.c,
                roundBand, roundFrom, roundTo);
    std::printf("| along the grass under the wall's centre | | %d/%d |\n", w->underCentre, seeds);
    if (w->roomPastEnd)
        std::printf("| along the grass just past its end (dx %.3f) | | %d/%d |\n\n", w->pastEndKick.dx, w->pastEnd, seeds);
    else
        std::printf("| along the grass just past its end | no straight line past an end reaches the goal | |\n\n");
    PrintRows("Straight over the wall:", w->over, seeds);
    PrintRows("Curled round it:", w->roundRows, seeds);
}

int PrintPlayer(const LevelConfig& r, const std::string& who, const std::string& input, int runs, uint64_t seed,
                bool sameGame, const EngineOptions& opts) {
    // This printer returns an exit code, unlike the others, because the script can be unreadable,
    // malformed or without swipes. The stars the player earns do not affect it.
    std::ifstream file(input);
    if (!file) return UsageError("can't read the script " + input);
    std::stringstream text;
    text << file.rdbuf();
    std::string err;
    std::optional<MatchScript> script = ParseMatchScript(text.str(), err);
    if (!script) return UsageError(input + ": " + err);
    std::vector<ProbeKick> plan;
    // Swipes are kept in script order and other actions are dropped, so the plan holds just the
    // kicks to which the noise is applied.
    for (const MatchAction& a : script->actions)
        if (a.kind == MatchAction::Kind::Swipe) plan.push_back({a.dx, a.h, a.c});
    if (plan.empty()) return UsageError(input + " has no swipes to play");
    // Anything but careful counts as casual, so RunFeel must check the name first.
    const SwipeNoise noise = who == "careful" ? SwipeNoise::Careful() : SwipeNoise::Casual();
    const std::vector<NoisyRun> played = PlayNoisy(r, plan, noise, runs, seed, sameGame, opts);
    int stars[4] = {0, 0, 0, 0};
    long long total = 0;
    int best = 0;
    for (const NoisyRun& p : played) {
        // The clamp keeps a star count outside 0-3 from writing past the array.
        ++stars[std::clamp(p.stars, 0, 3)];
        total += p.score;
        best = std::max(best, p.score);
    }
    std::printf("## A %s player on %s (%d runs, maxPoints %d)\n\n", who.c_str(), r.GetLevel().ToString().c_str(), runs,
                r.maxPoints);
    std::printf("| 0 stars | 1 star | 2 stars | 3 stars | mean score | best |\n|---|---|---|---|---|---|\n");
    std::printf("| %d | %d | %d | %d | %.1f | %d |\n\n", stars[0], stars[1], stars[2], stars[3],
                static_cast<double>(total) / runs, best);
    return 0;
}

// The option checks come before the level files are read and the data folder is made, so a typing
// mistake is answered at once and leaves nothing behind.
int RunFeel(const std::vector<std::string>& raw) {
    SimArgs args;
    std::string err;
    if (!args.Parse(raw,
                    {"--level", "--seeds", "--seed", "--only", "--wall-distance", "--player", "--input", "--assets"},
                    {"--same-game"}, err))
        return UsageError(err);
    if (!args.positionals().empty()) return UsageError("unexpected argument '" + args.positionals()[0] + "'");
    if (!args.Has("--level")) return UsageError(std::string("feel needs --level (") + USAGE + ")");
    std::optional<Level> parsed = Level::TryParse(*args.Get("--level"));
    // Worlds count from 0 once parsed, so world 3 arrives as 2 and passes.
    if (!parsed || parsed->world >= Level::WORLDS_COUNT)
        return UsageError("--level wants W-L with a world 1 to 3 and a level from 1, e.g. 1-6");
    long long seeds = 10, seed = 1;
    double wallDistance = 0;
    if (!args.GetInt("--seeds", seeds, err) || !args.GetInt("--seed", seed, err) ||
        !args.GetFloat("--wall-distance", wallDistance, err))
        return UsageError(err);
    if (seeds < 1 || seeds > 1000) return UsageError("--seeds must be between 1 and 1000");
    // Checked only when given, since the variable keeps its 0 otherwise. The negated range refuses
    // NaN too, and 1 and 40 themselves are outside it.
    if (args.Has("--wall-distance") && !(wallDistance > 1.0 && wallDistance < 40.0))
        return UsageError("--wall-distance must be between 1 and 40 metres");
    const std::string only = args.Get("--only").value_or("");
    if (!only.empty() && only != "ball" && only != "keeper" && only != "wall")
        return UsageError("--only wants ball, keeper or wall");

    const std::string player = args.Get("--player").value_or("");
    if (!player.empty() && player != "careful" && player != "casual")
        return UsageError("--player wants careful or casual");
    if (!player.empty() && !args.Has("--input")) return UsageError("--player needs --input SCRIPT.json");
    if (player.empty() && (args.Has("--input") || args.Has("--same-game")))
        return UsageError("--input and --same-game go with --player");

    Resources resources(args.Get("--assets").value_or(""));
    std::optional<LevelConfig> record;
    // r refers into a list that lives only as long as the loop, so the match is copied into
    // record. With two records for one level, the last one wins.
    for (const LevelConfig& r : LevelManager::LoadLevelFiles(resources))
        if (r.GetLevel() == *parsed) record = r;
    if (!record) return UsageError("no level " + parsed->ToString() + " in the level files");

    // Must stay in scope until the command returns, because opts points the engine at its folder.
    FreshDataDir fresh;
    if (fresh.path.empty()) {
        std::fprintf(stderr, "velmora-sim: can't make a temporary data folder\n");
        return 1;
    }
    EngineOptions opts;
    opts.dataDir = fresh.path;
    if (auto a = args.Get("--assets")) opts.assetsDir = *a;
    const uint64_t first = static_cast<uint64_t>(seed);
    const int n = static_cast<int>(seeds);
    // Returns here, so a --player run prints no ball, keeper or wall tables.
    if (!player.empty()) return PrintPlayer(*record, player, *args.Get("--input"), n, first, args.Has("--same-game"), opts);
    if (only.empty() || only == "ball") PrintBall(*record);
    if (only.empty() || only == "keeper") PrintKeeper(*record, n, first, opts);
    // The distance is passed only when the option was given; passing the variable's default would
    // ask for a wall at 0 metres.
    if (only.empty() || only == "wall")
        PrintWall(*record, n, first,
                  args.Has("--wall-distance") ? std::optional<float>(static_cast<float>(wallDistance)) : std::nullopt, opts);
    return 0;
}

}  // namespace

VELMORA_SIM_COMMAND("feel", USAGE, RunFeel);

}  // namespace velmora::sim
