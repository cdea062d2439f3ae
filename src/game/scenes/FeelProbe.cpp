#include "game/scenes/FeelProbe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "game/scenes/KickSimulation.h"
#include "game/common/LevelRequest.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/HumanWallScript.h"
#include "game/pitch/WallCreator.h"
#include "game/progression/LevelManager.h"
#include "game/scenes/Pitch.h"

namespace velmora {
namespace {

// Heights a swipe can reach: from flat along the grass to far over the bar.
constexpr float LOWEST_SWIPE = 0.0f;
constexpr float HIGHEST_SWIPE = 0.6f;

KickResult Fly(const LevelConfig& r, const ProbeKick& k, float seconds = 2.0f) {
    KickRequest q;
    q.spot = r.shootPosition;
    q.spotYaw = r.shootRotationY;
    q.directionX = k.dx;
    q.height = k.h * ShootoutController::HEIGHT_SCALE;
    q.curve = k.c;
    q.seconds = seconds;
    return SimulateKick(q);
}

// Where the flight is when it reaches depth z (null if it never does).
std::optional<Vec3> AtDepth(const std::vector<KickResult::Sample>& samples, float z) {
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i].p.z <= z) {
            const Vec3& a = samples[i - 1].p;
            const Vec3& b = samples[i].p;
            const float f = (a.z - z) / std::max(a.z - b.z, 1e-6f);
            return a + (b - a) * f;
        }
    return std::nullopt;
}

// Solves value(x) = goal for x in [lo, hi] by halving, for a value that grows with x.
// Null when the goal lies outside what the range gives.
template <typename F>
std::optional<float> Solve(F value, float goal, float lo, float hi, int steps = 18) {
    auto above = [&](float x, bool& ok) {
        std::optional<float> v = value(x);
        ok = v.has_value();
        return ok && *v > goal;
    };
    bool okLo = false, okHi = false;
    const bool loAbove = above(lo, okLo);
    const bool hiAbove = above(hi, okHi);
    if (!okLo || !okHi || loAbove || !hiAbove) return std::nullopt;
    for (int i = 0; i < steps; ++i) {
        const float mid = 0.5f * (lo + hi);
        bool ok = false;
        if (above(mid, ok) || !ok)
            hi = mid;
        else
            lo = mid;
    }
    return 0.5f * (lo + hi);
}

// The direction of a straight kick whose line, seen from above, passes x at depth z:
// nothing pushes a straight kick sideways, so the line is the launch direction's.
std::optional<float> DirectionThrough(const LevelConfig& r, float x, float z) {
    const Vec3 spot = r.shootPosition;
    return Solve(
        [&](float dx) -> std::optional<float> {
            const Vec3 d = RotateYaw(Vec3(dx, 0.0f, -1.0f), r.shootRotationY);
            if (d.z >= -1e-4f) return std::nullopt;
            return spot.x + d.x * (z - spot.z) / d.z;
        },
        x, -0.9f, 0.9f);
}

bool Scored(const KickReport& k) { return std::find(k.hits.begin(), k.hits.end(), "goal") != k.hits.end(); }

struct WallShape {
    float left, right, z;  // outer edges of the end defenders along x
};

WallShape ShapeOf(const LevelConfig& r) {
    const float first = r.wallPosition.x;
    const float last = first + WallCreator::DEFENDER_SPACING * static_cast<float>(r.defenderCount - 1);
    return {first - HumanWallScript::BODY_RADIUS, last + HumanWallScript::BODY_RADIUS, r.wallPosition.z};
}

std::vector<ProbeKick> HeightSweep(ProbeKick k, float from, float to, float step) {
    std::vector<ProbeKick> out;
    const int n = static_cast<int>(std::round((to - from) / step));
    for (int i = 0; i <= n; ++i) {
        k.h = from + step * static_cast<float>(i);
        out.push_back(k);
    }
    return out;
}

std::vector<WallFeel::Row> Rows(const std::vector<ProbeKick>& kicks, const std::vector<std::vector<bool>>& goals,
                                size_t first) {
    std::vector<WallFeel::Row> rows;
    for (size_t i = 0; i < kicks.size(); ++i) {
        int n = 0;
        for (const auto& seed : goals) n += seed[first + i] ? 1 : 0;
        rows.push_back({kicks[i].h, n});
    }
    return rows;
}

// Loads the level scene built from `record` with the game drawing from `seed`, presses
// play and hands the match to `play`; the player is a fresh one in memory.
template <typename F>
void OnLevel(const LevelConfig& record, uint64_t seed, const EngineOptions& options, F&& play) {
    PrefsStore store;
    ScopedPrefs scoped(store);
    Random::Seed(seed);
    Engine engine(options);
    LevelManager::Ensure(engine.scene()).SetLevelConfigs({record});
    ScriptedMatch match(engine);
    const LevelRequest request{record.GetLevel()};
    if (engine.LoadSceneNow(request.SceneName(), request) && match.Begin()) play(match);
}

MatchAction Swipe(float dx, float h, float c) {
    MatchAction a;
    a.kind = MatchAction::Kind::Swipe;
    a.dx = dx;
    a.h = h;
    a.c = c;
    return a;
}

}  // namespace

LevelConfig BareRecord(const LevelConfig& level) {
    LevelConfig r = level;
    r.gameType = LevelConfig::GameType::GoalShooting;
    r.enableGoalie = false;
    r.defenderCount = 0;
    r.targets.clear();
    r.extraObjects.clear();
    r.windMax = 0.0f;
    r.enableDropoffs = false;
    r.delaySegments = false;
    r.maxPoints = 100000;
    r.balls = 1000;
    return r;
}

std::vector<std::vector<bool>> PlayProbeKicks(const LevelConfig& record, const std::vector<ProbeKick>& kicks,
                                              int seeds, uint64_t firstSeed, const EngineOptions& options) {
    std::vector<std::vector<bool>> out;
    LevelConfig r = record;
    r.balls = std::max<int>(1, static_cast<int>(kicks.size()));
    for (int s = 0; s < seeds; ++s) {
        std::vector<bool> goals(kicks.size(), false);
        OnLevel(r, firstSeed + static_cast<uint64_t>(s), options, [&](ScriptedMatch& match) {
            for (const ProbeKick& k : kicks) match.Play(Swipe(k.dx, k.h, k.c));
            match.Play(MatchScript{});
            const MatchReport report = match.Report();
            for (size_t i = 0; i < goals.size() && i < report.kicks.size(); ++i) goals[i] = Scored(report.kicks[i]);
        });
        out.push_back(std::move(goals));
    }
    return out;
}

std::vector<NoisyRun> PlayNoisy(const LevelConfig& record, const std::vector<ProbeKick>& plan, SwipeNoise noise,
                                int runs, uint64_t gameSeed, bool sameGame, const EngineOptions& options) {
    std::vector<NoisyRun> out;
    for (int run = 0; run < runs; ++run) {
        // The hand's noise has a generator of its own, so the game draws as it would.
        std::mt19937 hand(static_cast<uint32_t>(1000 + run));
        std::normal_distribution<float> unit(0.0f, 1.0f);
        NoisyRun result;
        OnLevel(record, sameGame ? gameSeed : gameSeed + static_cast<uint64_t>(run), options,
                [&](ScriptedMatch& match) {
                    for (const ProbeKick& k : plan) {
                        if (match.over()) break;
                        match.Play(Swipe(k.dx + noise.dx * unit(hand), std::max(0.0f, k.h + noise.h * unit(hand)),
                                         std::clamp(k.c + noise.c * unit(hand), -1.0f, 1.0f)));
                    }
                    match.Play(MatchScript{});
                    const MatchReport report = match.Report();
                    result = {report.score, report.stars};
                });
        out.push_back(result);
    }
    return out;
}

std::optional<ProbeKick> AimAt(const LevelConfig& record, float x, float y) {
    // Straight kicks fly a straight line seen from above, so the direction does not
    // depend on the height; the height is then found for that direction.
    std::optional<float> dx = DirectionThrough(record, x, 0.0f);
    if (!dx) return std::nullopt;
    if (y < PitchSize::BALL_RADIUS * 1.5f) return ProbeKick{*dx, LOWEST_SWIPE, 0.0f};
    // The height is read just short of the frame: a ball that strikes the bar and drops
    // behind the line would otherwise seem to cross low.
    const float shortOfFrame = PitchSize::POST_RADIUS + 2.0f * PitchSize::BALL_RADIUS;
    std::optional<float> h = Solve(
        [&](float hh) -> std::optional<float> {
            KickResult k = Fly(record, {*dx, hh, 0.0f});
            std::optional<Vec3> p = AtDepth(k.trajectory, shortOfFrame);
            return p ? std::optional<float>(p->y) : std::nullopt;
        },
        y, LOWEST_SWIPE, HIGHEST_SWIPE);
    if (!h) return std::nullopt;
    // Only a kick on target is an aim: one the bar or a post turns away is none.
    const KickResult k = Fly(record, {*dx, *h, 0.0f});
    if (!k.crossing || !InsideGoal(k.crossing->p, k.ballRadius)) return std::nullopt;
    return ProbeKick{*dx, *h, 0.0f};
}

BallFeel MeasureBall(const LevelConfig& record) {
    BallFeel out;
    const KickResult straight = Fly(record, {0.0f, 0.2f, 0.0f}, 3.0f);
    out.launchSpeed = straight.launchSpeed;
    if (straight.crossing) {
        out.crossingY = straight.crossing->p.y;
        out.crossingTime = straight.crossing->t;
    }
    // The curl is measured on a kick aimed 2 m to the other side, so the bent ball stays
    // inside the frame instead of striking the post.
    const float aside = DirectionThrough(record, -2.0f, 0.0f).value_or(0.0f);
    const KickResult aimed = Fly(record, {aside, 0.2f, 0.0f}, 3.0f);
    const KickResult bent = Fly(record, {aside, 0.2f, 1.0f}, 3.0f);
    if (aimed.crossing && bent.crossing) out.bend = bent.crossing->p.x - aimed.crossing->p.x;
    for (int i = 0; i <= 8; ++i) {
        const float h = 0.05f * static_cast<float>(i);
        const KickResult k = Fly(record, {0.0f, h, 0.0f}, 3.0f);
        BallFeel::Height row{h, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
        if (k.crossing) row.crossingY = k.crossing->p.y;
        for (const KickResult::Sample& s : k.trajectory) {
            if (s.p.z < 0.0f) break;
            if (s.p.y > row.apexY) {
                row.apexY = s.p.y;
                row.apexZ = record.shootPosition.z - s.p.z;
            }
        }
        out.heights.push_back(row);
    }
    return out;
}

KeeperFeel::Band KeeperFeel::SavesBetween(int skill, float from, float to) const {
    Band b;
    for (size_t i = 0; i < crossX.size(); ++i) {
        if (crossX[i] < from || crossX[i] >= to) continue;
        for (int n : saves[static_cast<size_t>(skill)][i]) {
            if (n < 0) continue;
            b.saved += n;
            b.kicks += seeds;
        }
    }
    return b;
}

KeeperFeel MeasureKeeper(const LevelConfig& level, int seeds, uint64_t firstSeed, const EngineOptions& options) {
    KeeperFeel out;
    out.seeds = seeds;
    out.crossX = {0.0f, 0.5f, 1.0f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f, 3.25f, 3.5f};
    out.crossY = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.25f};
    const LevelConfig bare = BareRecord(level);
    // Each side gets its own aim; seeds alternate sides so both dives are tried.
    // A point no straight kick reaches on target is left out (-1).
    std::vector<ProbeKick> sides[2];
    std::vector<bool> unreachable(out.crossX.size() * out.crossY.size(), false);
    for (int side = 0; side < 2; ++side)
        for (size_t i = 0; i < out.crossX.size(); ++i)
            for (size_t j = 0; j < out.crossY.size(); ++j) {
                std::optional<ProbeKick> k = AimAt(bare, side == 0 ? out.crossX[i] : -out.crossX[i], out.crossY[j]);
                if (!k) unreachable[i * out.crossY.size() + j] = true;
                sides[side].push_back(k.value_or(ProbeKick{}));
            }
    out.saves.assign(3, std::vector<std::vector<int>>(out.crossX.size(), std::vector<int>(out.crossY.size(), 0)));
    for (auto& skill : out.saves)
        for (size_t i = 0; i < unreachable.size(); ++i)
            if (unreachable[i]) skill[i / out.crossY.size()][i % out.crossY.size()] = -1;
    for (int skill = 0; skill < 3; ++skill) {
        LevelConfig r = bare;
        r.enableGoalie = true;
        r.goalieAppearTurn = 0;
        r.goalieLevel = static_cast<LevelConfig::EGoalieLevel>(skill);
        for (int s = 0; s < seeds; ++s) {
            const std::vector<ProbeKick>& kicks = sides[s % 2];
            const std::vector<bool> goals = PlayProbeKicks(r, kicks, 1, firstSeed + static_cast<uint64_t>(s), options)[0];
            for (size_t i = 0; i < kicks.size(); ++i) {
                int& cell = out.saves[static_cast<size_t>(skill)][i / out.crossY.size()][i % out.crossY.size()];
                if (!goals[i] && cell >= 0) ++cell;
            }
        }
    }
    return out;
}

float WallFeel::Band(const std::vector<Row>& rows, int minGoals, float* from, float* to) {
    float best = 0.0f;
    size_t start = 0;
    bool in = false;
    const float step = rows.size() > 1 ? rows[1].h - rows[0].h : 0.0f;
    for (size_t i = 0; i <= rows.size(); ++i) {
        const bool ok = i < rows.size() && rows[i].goals >= minGoals;
        if (ok && !in) {
            start = i;
            in = true;
        } else if (!ok && in) {
            in = false;
            // A run of n scoring heights covers n steps of swipe height.
            const float width = step * static_cast<float>(i - start);
            if (width > best) {
                best = width;
                if (from) *from = rows[start].h;
                if (to) *to = rows[i - 1].h;
            }
        }
    }
    return best;
}

std::optional<WallFeel> MeasureWall(const LevelConfig& level, int seeds, std::optional<float> distance,
                                    uint64_t firstSeed, const EngineOptions& options) {
    if (level.defenderCount <= 0) return std::nullopt;
    LevelConfig r = BareRecord(level);
    r.defenderCount = level.defenderCount;
    r.wallPosition = level.wallPosition;
    r.wallRotationY = level.wallRotationY;
    if (distance) r.wallPosition.z = r.shootPosition.z - *distance;
    const WallShape wall = ShapeOf(r);
    const float ball = PitchSize::BALL_RADIUS;
    const float postX = PitchSize::GOAL_WIDTH * 0.5f - ball;

    WallFeel out;
    out.seeds = seeds;
    out.distance = r.shootPosition.z - wall.z;

    // Over: straight at the goal's centre.
    const float centreDx = DirectionThrough(r, 0.0f, 0.0f).value_or(0.0f);
    const std::vector<ProbeKick> over = HeightSweep({centreDx, 0.0f, 0.0f}, 0.1f, 0.5f, 0.005f);

    // Round: a full curl that passes outside an end of the wall and bends back in. Of the
    // kicks that do, the one crossing nearest the goal's centre leaves the most room.
    ProbeKick bestRound{0.0f, 0.2f, 1.0f};
    float bestCross = std::numeric_limits<float>::max();
    for (float c : {1.0f, -1.0f})
        for (int i = -60; i <= 60; ++i) {
            const float dx = 0.01f * static_cast<float>(i);
            const KickResult k = Fly(r, {dx, 0.2f, c});
            std::optional<Vec3> atWall = AtDepth(k.trajectory, wall.z);
            if (!atWall || !k.crossing) continue;
            const float clear = std::max(wall.left - atWall->x, atWall->x - wall.right) - ball;
            const float goalX = std::abs(k.crossing->p.x);
            if (clear < 0.15f || goalX > postX - 0.3f || k.crossing->p.y > PitchSize::GOAL_HEIGHT) continue;
            if (goalX < bestCross) {
                bestCross = goalX;
                bestRound = {dx, 0.2f, c};
            }
        }
    out.round = bestRound;
    const std::vector<ProbeKick> round = HeightSweep(bestRound, 0.0f, 0.5f, 0.01f);

    // Under the centre and past the end, along the grass. The end taken is the one whose
    // line crosses the goal line further inside the posts.
    const float centreAtWall = 0.5f * (wall.left + wall.right);
    const ProbeKick under{DirectionThrough(r, centreAtWall, wall.z).value_or(0.0f), 0.0f, 0.0f};
    ProbeKick past{0.0f, 0.0f, 0.0f};
    float pastCross = std::numeric_limits<float>::max();
    for (float x : {wall.left - ball - 0.15f, wall.right + ball + 0.15f}) {
        std::optional<float> dx = DirectionThrough(r, x, wall.z);
        if (!dx) continue;
        const KickResult k = Fly(r, {*dx, 0.0f, 0.0f});
        if (k.crossing && std::abs(k.crossing->p.x) < postX && std::abs(k.crossing->p.x) < pastCross) {
            pastCross = std::abs(k.crossing->p.x);
            past = {*dx, 0.0f, 0.0f};
        }
    }
    out.pastEndKick = past;
    out.roomPastEnd = pastCross < postX;

    std::vector<ProbeKick> all = over;
    all.insert(all.end(), round.begin(), round.end());
    all.push_back(under);
    all.push_back(past);
    const std::vector<std::vector<bool>> goals = PlayProbeKicks(r, all, seeds, firstSeed, options);
    out.over = Rows(over, goals, 0);
    out.roundRows = Rows(round, goals, over.size());
    for (const auto& seed : goals) {
        out.underCentre += seed[all.size() - 2] ? 1 : 0;
        out.pastEnd += out.roomPastEnd && seed[all.size() - 1] ? 1 : 0;
    }
    return out;
}

}  // namespace velmora
