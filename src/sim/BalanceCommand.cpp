// velmora-sim balance --level W-L [--tries N] [--seed S] [--assets D]
// velmora-sim balance --all [--tries N] [--seed S] [--assets D]
// Plays a level as a strong, a naive, a careful and a casual player and prints one JSON
// object; --all plays every level on all cores, checks the difficulty curve and exits 1
// naming each level and the rule it breaks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/BoostType.h"
#include "game/common/Level.h"
#include "game/common/NumberText.h"
#include "sim/BalanceBot.h"
#include "sim/ForkPool.h"
#include "sim/SimArgs.h"
#include "sim/SimCommand.h"

namespace velmora::sim {

namespace {

using Json = nlohmann::ordered_json;

// Chances are printed in whole percent, scores as they are.
int Percent(double chance) { return static_cast<int>(std::lround(chance * 100.0)); }

// Optional parts of a kick are left out rather than written as null: boost appears only when one
// was used, and tap only when tapSeconds is zero or more, a negative value standing for no tap.
Json KickJson(const PlannedKick& p) {
    auto round3 = [](float v) { return std::round(v * 1000.0f) / 1000.0f; };
    Json k = {{"dx", round3(p.kick.dx)}, {"h", round3(p.kick.h)}, {"c", round3(p.kick.c)}};
    if (p.kick.boost) k["boost"] = BoostTypeName(*p.kick.boost);
    if (p.kick.tapSeconds >= 0.0f) k["tap"] = round3(p.kick.tapSeconds);
    k["points"] = p.points;
    return k;
}

// The endless level has no star thresholds, so it reports how long a run lasts and whether its
// first kick scores; other levels report star chances. The list of name and value pairs becomes a
// JSON object.
Json NoisyJson(const NoisyFigures& f, bool endless) {
    if (endless)
        return {{"medianKicks", f.medianKicks}, {"medianScore", f.medianScore},
                {"firstKickScores", Percent(f.firstKickScores)}};
    return {{"oneStar", Percent(f.oneStar)},
            {"twoStars", Percent(f.twoStars)},
            {"threeStars", Percent(f.threeStars)},
            {"medianScore", f.medianScore}};
}

bool IsEndless(const LevelConfig& c) { return c.gameType == LevelConfig::GameType::EndlessMode; }

// Builds the JSON for one level. In a --all run this same object also carries the figures from the
// forked copy back to the parent, so a key renamed here must be renamed in Balance too. withKicks
// adds the swipes and the lists of scores, which only the single-level run prints.
Json LevelJson(const LevelBalance& b, bool withKicks) {
    const bool endless = IsEndless(b.config);
    Json j;
    j["level"] = b.level.ToString();
    j["type"] = std::string(GameTypeName(b.config.gameType));
    j["maxPoints"] = b.config.maxPoints;
    // Left out for the endless level. The parent then leaves its thresholds empty, which is why
    // CheckCurve must skip that level before it reads thresholds[2].
    if (!endless) j["stars"] = b.thresholds;
    if (b.introduces) j["introduces"] = BoostTypeName(*b.introduces);
    if (!b.owned.empty()) {
        // What the players had in stock (three of each) when they came to this level.
        Json owns = Json::array();
        for (BoostType t : b.owned) owns.push_back(BoostTypeName(t));
        j["owns"] = owns;
    }
    Json strong = {{"score", b.strong.score}, {"stars", b.strong.stars}, {"kicks", b.strong.kicks.size()}};
    // Written only when there is a boost to introduce, so the parent reads an absent key as false.
    if (b.introduces) strong["usesIntroducedBoost"] = b.strong.usedIntroducedBoost;
    if (withKicks) {
        Json swipes = Json::array();
        for (const PlannedKick& p : b.strong.kicks) swipes.push_back(KickJson(p));
        strong["swipes"] = swipes;
    }
    j["strong"] = strong;
    j["naive"] = {{"score", b.naive.score}, {"stars", b.naive.stars}};
    j["careful"] = NoisyJson(b.careful, endless);
    j["casual"] = NoisyJson(b.casual, endless);
    if (withKicks) {
        j["careful"]["scores"] = b.careful.scores;
        j["casual"]["scores"] = b.casual.scores;
    }
    return j;
}

// What a level is made of, for the curve's rules on new objects and neighbours.
std::set<std::string> ObjectKinds(const LevelConfig& c) {
    // A sorted set gives the same order for the same objects, so Mix can compare levels as text.
    // Ten extra objects from one folder still count as one kind, and paths with other prefixes add
    // nothing.
    std::set<std::string> kinds;
    if (c.enableGoalie) kinds.insert("keeper");
    if (c.defenderCount > 0) kinds.insert("wall");
    if (!c.targets.empty()) {
        // Speed along either axis makes them moving, and a level gets one of the two names, not
        // both. CheckCurve relies on this when it decides whether targets are new.
        const bool moving = c.speedTarget.x != 0.0f || c.speedTarget.y != 0.0f;
        kinds.insert(moving ? "moving targets" : "targets");
    }
    if (c.windMax > 0.0f) kinds.insert("wind");
    for (const LevelConfig::ExtraObjectConfig& e : c.extraObjects) {
        const std::string& t = e.templatePath;
        if (t.rfind("Segments/", 0) == 0) kinds.insert("segments");
        else if (t.rfind("Pins/", 0) == 0) kinds.insert("pins");
        else if (t.rfind("Ducks/", 0) == 0) kinds.insert("ducks");
        else if (t.rfind("Coins/", 0) == 0) kinds.insert("coins");
    }
    return kinds;
}

// Builds a text key for comparing neighbours. ObjectKinds tells only that a keeper or a wall is
// there, so the keeper's level and the number of defenders are added: walls of 3 and 4 end in
// /wall3 and /wall4 and count as different mixes.
std::string Mix(const LevelConfig& c) {
    std::string out = std::string(GameTypeName(c.gameType));
    for (const std::string& k : ObjectKinds(c)) out += "+" + k;
    if (c.enableGoalie) out += "/keeper" + std::to_string(static_cast<int>(c.goalieLevel));
    if (c.defenderCount > 0) out += "/wall" + std::to_string(c.defenderCount);
    return out;
}

struct Broken {
    std::string level, rule;
};

// The difficulty curve every level set must keep.
std::vector<Broken> CheckCurve(const std::vector<LevelBalance>& all, const LevelSet& set) {
    // Works in passes: each level against its own limits, then neighbours and thirds within a
    // world, then the first use of each object, then boosts and the endless level. Failures are
    // collected rather than stopping at the first. The levels must come in playing order, because
    // the neighbour and first-use rules follow the order of the list.
    std::vector<Broken> out;
    auto fail = [&](const LevelBalance& b, const std::string& rule) { out.push_back({b.level.ToString(), rule}); };
    // These hold pointers into all, so it must not change while the checks run. std::map keeps the
    // worlds ascending, which the first-use rule needs.
    std::map<int, std::vector<const LevelBalance*>> worlds;
    const LevelBalance* endless = nullptr;
    for (const LevelBalance& b : all) {
        if (IsEndless(b.config)) {
            endless = &b;
            continue;
        }
        worlds[b.level.world].push_back(&b);
        // Worlds and levels count from 0 in the data and from 1 in print, so world 0 with n equal
        // to 3 is level 1-3.
        const int n = b.level.level + 1;
        // Bands are compared in whole percent, so a chance of 0.804 counts as 80 and passes an
        // upper limit of 80, while 0.806 counts as 81 and fails.
        const int careful3 = Percent(b.careful.threeStars);
        if (b.strong.stars < 3) fail(b, "the strong player does not three-star it (" + std::to_string(b.strong.score) + " of " + std::to_string(b.thresholds[2]) + ")");
        // The score meter fills and the coin reward tops out at the level's maximum points, so
        // the best run the bot finds must not pass it.
        if (b.strong.score > b.config.maxPoints)
            fail(b, "the strong player scores " + std::to_string(b.strong.score) + ", above the level's maxPoints " +
                        std::to_string(b.config.maxPoints));
        if (b.naive.stars >= 3 && !(b.level.world == 0 && n <= 3))
            fail(b, "straight kicks at the middle of the goal three-star it");
        if (b.level.world == 0) {
            if (n <= 3 && Percent(b.casual.threeStars) < 90)
                fail(b, "the casual player three-stars it in " + std::to_string(Percent(b.casual.threeStars)) + "% of tries, not 90%");
            if (Percent(b.casual.oneStar) < 80)
                fail(b, "the casual player earns a star in " + std::to_string(Percent(b.casual.oneStar)) + "% of tries, not 80%");
            // 1-1 to 1-3 are for everyone, so their careful figure sits above the band.
            if (n > 3 && (careful3 < 30 || careful3 > 80))
                fail(b, "the careful player three-stars it in " + std::to_string(careful3) + "%, outside 30-80%");
        } else {
            const int lo = b.level.world == 1 ? 15 : 5, hi = b.level.world == 1 ? 60 : 40;
            if (careful3 < lo || careful3 > hi || b.careful.threeStars <= 0.0)
                fail(b, "the careful player three-stars it in " + std::to_string(careful3) + "%, outside " +
                            std::to_string(lo) + "-" + std::to_string(hi) + "%");
        }
        if (b.config.gameType == LevelConfig::GameType::PinShooting) {
            // Goals count as hits: only more hits than balls (and a continue's balls) can end
            // the level early, and a run of goals alone must earn no star.
            const int balls = b.config.balls + set.continueBallsBuy;
            // With 5 balls and 3 more from a continue, maxTargets must be at least 9.
            if (b.config.maxTargets <= balls)
                fail(b, "goals alone can end the pin level (" + std::to_string(b.config.maxTargets) + " hits with " +
                            std::to_string(balls) + " balls)");
            int goals = 0;
            // Goals in a row are counted as 1, 2 and then 3 points each, so 5 balls give 1+2+3+3+3
            // = 12 and the first star must need at least 13. Balls from a continue are not
            // included here.
            for (int i = 1; i <= b.config.balls; ++i) goals += std::min(i, 3);
            if (goals >= b.thresholds[0]) fail(b, "a run of plain goals earns a star in a pin level");
        }
    }
    // Within a world the chance falls: a breather after a hard level, but no climb.
    constexpr int BREATHER = 20;
    for (auto& [w, levels] : worlds) {
        for (size_t i = 1; i < levels.size(); ++i) {
            const LevelBalance& a = *levels[i - 1];
            const LevelBalance& b = *levels[i];
            const int pa = Percent(a.careful.threeStars), pb = Percent(b.careful.threeStars);
            // Levels 1-2 to 1-4 may climb freely, so the first pair held to this in world 1 is 1-4
            // with 1-5. After a level at 40%, 60% passes and 61% fails.
            if (!(w == 0 && b.level.level < 4) && pb > pa + BREATHER)
                fail(b, "the careful player's three-star chance climbs from " + std::to_string(pa) + "% to " +
                            std::to_string(pb) + "%");
            if (Mix(a.config) == Mix(b.config) && a.config.shootPosition == b.config.shootPosition)
                fail(b, "the same object mix and spot as " + a.level.ToString());
        }
        // Over the world the trend is down: each third easier than the next.
        if (levels.size() == Level::LEVELS_IN_WORLD) {
            double third[3] = {0, 0, 0};
            // i / 8 sends levels 0-7, 8-15 and 16-23 to slots 0, 1 and 2, and dividing each chance
            // by 8 makes a slot the mean of its levels. Three slots fit 24 levels, so a larger
            // LEVELS_IN_WORLD needs other numbers here. Equal thirds pass.
            for (size_t i = 0; i < levels.size(); ++i) third[i / 8] += levels[i]->careful.threeStars / 8.0;
            if (!(third[0] >= third[1] && third[1] >= third[2]))
                fail(*levels.front(), "the careful player's three-star chance does not fall over world " + std::to_string(w + 1));
        }
    }
    // Each object comes alone before it is mixed.
    std::set<std::string> seen;
    for (auto& [w, levels] : worlds)
        for (const LevelBalance* b : levels) {
            const std::set<std::string> kinds = ObjectKinds(b->config);
            std::vector<std::string> fresh;
            // Moving targets are held back from this loop because they are new only if no kind of
            // target has been seen. Once a level has shown still targets, a later mixed level may
            // use moving ones.
            for (const std::string& k : kinds)
                if (!seen.count(k) && k != "moving targets") fresh.push_back(k);
            if (kinds.count("moving targets") && !seen.count("targets") && !seen.count("moving targets"))
                fresh.push_back("moving targets");
            if (!fresh.empty() && kinds.size() > 1)
                fail(*b, "brings in " + fresh.front() + " mixed with other objects");
            // Added after the check, as a level's own objects would otherwise all look known. A
            // failing level still marks its kinds as seen, so later levels are not blamed for the
            // same object.
            seen.insert(kinds.begin(), kinds.end());
        }
    // Wind seen anywhere is not enough: the lambda searches world 1 alone and returns true when no
    // level there has any.
    if (!seen.count("wind") || [&] {
            for (const LevelBalance* b : worlds[0])
                if (b->config.windMax > 0.0f) return false;
            return true;
        }())
        out.push_back({"1-*", "no world-1 level has wind"});
    // Each boost's level exists and is won with that boost.
    for (size_t i = 0; i < set.boostUnlockLevels.size(); ++i) {
        const Level at = set.boostUnlockLevels[i];
        const auto it = std::find_if(all.begin(), all.end(), [&](const LevelBalance& b) { return b.level == at; });
        // The position in the list gives the boost: entry 0 belongs to the boost with value 1.
        const std::string name(BoostTypeName(static_cast<BoostType>(i + 1)));
        if (it == all.end()) {
            out.push_back({at.ToString(), "introduces " + name + " but has no level record"});
        } else if (!it->strong.usedIntroducedBoost || it->strong.stars < 3) {
            fail(*it, "is not three-starred with " + name + ", the boost it introduces");
        }
    }
    if (!endless) {
        out.push_back({Level::Endless().ToString(), "the endless level has no record"});
    } else {
        if (endless->careful.firstKickScores < 0.9)
            fail(*endless, "the endless run does not start easy (the careful player's first kick scores in " +
                               std::to_string(Percent(endless->careful.firstKickScores)) + "%)");
        if (endless->careful.medianKicks < 8 || endless->careful.medianKicks > 20)
            fail(*endless, "the careful player's endless run lasts a median of " +
                               ShortestText(static_cast<float>(endless->careful.medianKicks)) + " kicks, not 8-20");
    }
    return out;
}

int Balance(const std::vector<std::string>& raw) {
    SimArgs args;
    std::string err;
    if (!args.Parse(raw, {"--level", "--tries", "--seed", "--assets"}, {"--all"}, err)) return UsageError(err);
    if (!args.positionals().empty()) return UsageError("unexpected argument '" + args.positionals()[0] + "'");
    const bool all = args.Has("--all");
    auto levelText = args.Get("--level");
    // True when both or neither were given. Past this line, levelText is set whenever all is
    // false.
    if (all == static_cast<bool>(levelText)) return UsageError("balance needs --level W-L or --all");
    long long tries = 30, seed = 1;
    if (!args.GetInt("--tries", tries, err) || !args.GetInt("--seed", seed, err)) return UsageError(err);
    if (tries < 1 || tries > 1000) return UsageError("--tries must be 1 to 1000");

    BalanceOptions o;
    o.tries = static_cast<int>(tries);
    o.seed = static_cast<uint64_t>(seed);
    if (auto a = args.Get("--assets")) o.assetsDir = *a;
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-balance-XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) o.dataDir = made;
    // Removes the folder on each return path below. Forked copies leave through _exit, which runs
    // no destructors, so a copy that ends early can't delete the folder while others use it.
    struct Cleanup {
        std::filesystem::path p;
        ~Cleanup() {
            std::error_code ec;
            if (!p.empty()) std::filesystem::remove_all(p, ec);
        }
    } cleanup{o.dataDir};

    const LevelSet set = AllLevelConfigs(o.assetsDir);
    const std::vector<LevelConfig>& configs = set.levels;
    if (!all) {
        std::optional<Level> level = Level::TryParse(*levelText);
        if (*levelText == "endless") level = Level::Endless();
        if (!level) return UsageError("--level must look like 1-1 (world-level, from 1), or be 'endless'");
        auto it = std::find_if(configs.begin(), configs.end(), [&](const LevelConfig& c) { return c.GetLevel() == *level; });
        if (it == configs.end()) return UsageError("no level " + *levelText + " in the level files");
        o.parallel = CoreCount();
        const LevelBalance b = BalanceLevel(*it, o);
        Json j = LevelJson(b, true);
        j["seed"] = seed;
        j["tries"] = tries;
        std::printf("%s\n", j.dump().c_str());
        return 0;
    }

    // Every level in its own copy of the program, as many at once as there are cores.
    std::vector<std::optional<LevelBalance>> results(configs.size());
    std::vector<std::string> texts(configs.size());
    // The copies already fill the cores, so each must work alone; in the single-level run above,
    // the one level gets them all.
    o.parallel = 1;
    RunForked(
        static_cast<int>(configs.size()), CoreCount(),
        [&](int i) {
            const LevelBalance b = BalanceLevel(configs[static_cast<size_t>(i)], o);
            // The parent rebuilds the figures it checks from this.
            Json j = LevelJson(b, false);
            // The printed chances are rounded, but the rules on thirds and on the endless first
            // kick need exact ones: 0.896 would turn into 90% and pass the 0.9 floor. The order of
            // the values must match the indexes read back below.
            j["careful"]["raw"] = {b.careful.oneStar, b.careful.twoStars, b.careful.threeStars, b.careful.medianKicks,
                                   b.careful.firstKickScores};
            j["casual"]["raw"] = {b.casual.oneStar, b.casual.twoStars, b.casual.threeStars};
            return j.dump();
        },
        [&](int i, std::optional<std::string> text) {
            // A copy that died leaves its text empty, which the parse below turns into a discarded
            // value instead of an exception. Storing by index keeps the level order, though copies
            // finish in any order.
            if (text) texts[static_cast<size_t>(i)] = *text;
        });
    std::vector<LevelBalance> balances;
    Json levels = Json::array();
    for (size_t i = 0; i < configs.size(); ++i) {
        Json j = Json::parse(texts[i], nullptr, false);
        if (j.is_discarded()) {
            std::fprintf(stderr, "velmora-sim: level %s did not finish\n", configs[i].GetLevel().ToString().c_str());
            return 1;
        }
        // Fills in what CheckCurve reads; the swipes and the lists of scores are not carried over.
        // A rule that needs another figure must have it sent through the JSON and copied here.
        LevelBalance b;
        b.level = configs[i].GetLevel();
        b.config = configs[i];
        if (j.contains("stars")) b.thresholds = j["stars"].get<std::vector<int>>();
        if (j.contains("introduces")) b.introduces = BoostTypeFromName(j["introduces"].get<std::string>());
        b.strong.score = j["strong"]["score"];
        b.strong.stars = j["strong"]["stars"];
        b.strong.usedIntroducedBoost = j["strong"].contains("usesIntroducedBoost") && j["strong"]["usesIntroducedBoost"].get<bool>();
        b.naive.score = j["naive"]["score"];
        b.naive.stars = j["naive"]["stars"];
        const Json& cr = j["careful"]["raw"];
        b.careful.oneStar = cr[0];
        b.careful.twoStars = cr[1];
        b.careful.threeStars = cr[2];
        b.careful.medianKicks = cr[3];
        b.careful.firstKickScores = cr[4];
        const Json& ca = j["casual"]["raw"];
        b.casual.oneStar = ca[0];
        b.casual.twoStars = ca[1];
        b.casual.threeStars = ca[2];
        // Erased only after the last read, because cr and ca refer to these arrays inside j.
        j["careful"].erase("raw");
        j["casual"].erase("raw");
        levels.push_back(j);
        balances.push_back(b);
    }
    const std::vector<Broken> broken = CheckCurve(balances, set);
    Json report;
    report["seed"] = seed;
    report["tries"] = tries;
    report["levels"] = levels;
    Json rules = Json::array();
    for (const Broken& b : broken) rules.push_back({{"level", b.level}, {"rule", b.rule}});
    report["broken"] = rules;
    std::printf("%s\n", report.dump(1).c_str());
    for (const Broken& b : broken) std::fprintf(stderr, "velmora-sim: %s %s\n", b.level.c_str(), b.rule.c_str());
    return broken.empty() ? 0 : 1;
}

}  // namespace

VELMORA_SIM_COMMAND("balance", "velmora-sim balance --level W-L|--all [--tries N] [--seed S] [--assets D]", Balance);

}  // namespace velmora::sim
