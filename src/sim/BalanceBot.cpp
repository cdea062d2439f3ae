/*
 * Measures how hard a level is by playing it through the game engine with several kinds of
 * simulated player. BalanceLevel works out which boosts a player would hold, then lets a searching
 * player build a plan of kicks, repeats one fixed straight kick for comparison, and replays the
 * plan many times with random error added. BotMatch drives one match, and trial kicks and noisy
 * runs go through RunForked, which brings their results back as text, so a trial leaves the real
 * match where it was. The strong run has to come before the noisy ones, because they read its
 * kicks and share the flight table built for it.
 */
#include "sim/BalanceBot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/BoostPanel.h"
#include "game/common/LevelRequest.h"
#include "game/localization/MyLocalization.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/match/StarCalc.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/LevelManager.h"
#include "game/scenes/KickSimulation.h"
#include "sim/AimingPlayer.h"
#include "sim/ForkPool.h"

namespace velmora::sim {

namespace {

// Caps the searching player in endless mode, where a kick can cost a few hundred trial kicks.
// Other modes stop at 60.
constexpr int STRONG_ENDLESS_KICKS = 30;
// The endless cap for the noisy and naive runs. It is higher than the strong one, so a noisy run
// that lasts beyond the plan goes on with the plan's last kick.
constexpr int NOISY_ENDLESS_KICKS = 80;
// A boost in stock for every kind a player has unlocked by the level being played.
constexpr int OWNED_STOCK = 3;
// The split of a multiball, this long after the kick: the ball is well on its way.
constexpr float MULTIBALL_TAP_SECONDS = 0.25f;
// How long after the kick a look-ahead watches: the longest flight from the farthest spot
// has landed, pins have toppled and a second hit has been made.
constexpr float LOOK_AHEAD_SECONDS = 1.8f;
// The best swipes of a search tried first at the next kick.
constexpr size_t WARM_SWIPES = 16;

// Tells whether a swipe that worked once may fail at the next kick because things have moved.
// BalanceLevel uses the answer to choose between reusing earlier swipes and aiming afresh.
bool MovesOrShuffles(const LevelConfig& cfg) {
    for (const LevelConfig::TargetConfig& t : cfg.targets) {
        // Target speed belongs to the whole level but is read inside the loop, so it counts only
        // when the level has at least one target.
        const bool moving = cfg.speedTarget.x != 0.0f || cfg.speedTarget.y != 0.0f ||
                            cfg.speedTargetVariation.x != 0.0f || cfg.speedTargetVariation.y != 0.0f;
        const bool placed = t.spawnArea.width != 0.0f || t.spawnArea.height != 0.0f;
        if (moving || placed) return true;
    }
    // rfind with position 0 is a prefix test: "Ducks/a" matches, "Props/Ducks/a" does not.
    for (const LevelConfig::ExtraObjectConfig& e : cfg.extraObjects)
        if (e.templatePath.rfind("Ducks/", 0) == 0 || e.templatePath.rfind("Coins/", 0) == 0) return true;
    return false;
}

// One single-player match on a fresh player kept in memory.
class BotMatch {
public:
    // Stock and seed are set before the scene loads, so whatever the load reads or draws already
    // sees them. If the scene or the match fails to start, ok_ stays false and over() reports
    // true, which ends the callers' loops before their first kick.
    BotMatch(const LevelConfig& cfg, uint64_t seed, const std::vector<BoostType>& owned, const BalanceOptions& o)
        : cfg_(cfg) {
        for (BoostType t : owned) GameData::SetBoost(t, OWNED_STOCK);
        Random::Seed(seed);
        EngineOptions opts;
        opts.assetsDir = o.assetsDir;
        opts.dataDir = o.dataDir;
        engine_ = std::make_unique<Engine>(opts);
        MyLocalization::instance().SetLanguage("en");
        match_ = std::make_unique<ScriptedMatch>(*engine_);
        const LevelRequest request{cfg.GetLevel()};
        ok_ = engine_->LoadSceneNow(request.SceneName(), request) && match_->Begin();
        if (ok_) match_->PressPlay();
    }
    // The match was built on a reference to the engine, so it goes first. Both go while the scoped
    // preferences are still in place, since members are destroyed after this body.
    ~BotMatch() {
        match_.reset();
        engine_.reset();
    }

    bool ok() const { return ok_; }
    bool over() const { return !ok_ || match_->over(); }
    Engine& engine() { return *engine_; }
    ScriptedMatch& match() { return *match_; }

    int score() const {
        GameEngineScript* g = GameEngineScript::instance();
        return g ? g->GetPlayer(0).score : 0;
    }
    int kicks() const { return static_cast<int>(match_->Report().kicks.size()); }

    // Waits until the turn takes a swipe; false once the match is over.
    bool Ready() {
        if (over()) return false;
        ShootoutController* shot = engine_->scene().FindObjectOfType<ShootoutController>();
        engine_->RunUntil([&] { return match_->over() || shot->GetTouchState() == TouchState::DetectSwipes; },
                          ScriptedMatch::MAX_WAIT_SECONDS);
        // The wait can also end by running out of time, so the state is checked again. A turn that
        // never opens gives false as well, and the caller's loop stops as it would at the end of
        // the match.
        return !over() && shot->GetTouchState() == TouchState::DetectSwipes;
    }

    // A boost can be pressed when it is in stock, no boost of any kind is already active for
    // player 1, and the panel shows a button for it. Kick asks this again, so a planned boost that
    // is unavailable is dropped and the swipe is played without it.
    bool CanPress(BoostType type) {
        BoostEngine* b = BoostEngine::instance();
        if (!b || GameData::GetBoosts(type) <= 0) return false;
        for (BoostType t : ALL_BOOSTS)
            if (b->IsUsingBoostPlayer1(t)) return false;
        BoostPanel* panel = engine_->scene().FindObjectOfType<BoostPanel>();
        return panel && panel->ButtonFor(type);
    }

    // Plays one kick and lets its turn end. A look-ahead stops earlier: by then every
    // kick has scored what it will (the turn waits for slow ones and the pose).
    void Kick(const BotKick& k, bool lookAhead = false) {
        std::string error;
        if (k.boost && CanPress(*k.boost)) {
            BoostControls::PressBoost(engine_->scene(), *k.boost, error);
            // One frame passes between the press and the swipe, so the two inputs do not fall in
            // the same update.
            engine_->RunFrames(1);
        }
        MatchAction swipe;
        swipe.kind = MatchAction::Kind::Swipe;
        swipe.dx = k.dx;
        swipe.h = k.h;
        swipe.c = k.c;
        match_->Play(swipe);
        if (k.tapSeconds >= 0.0f) {
            MatchAction wait;
            wait.kind = MatchAction::Kind::Wait;
            // tapSeconds counts from the kick itself, but the swipe first starts a run-up, so that
            // time is added. A value of 0.25 asks for the tap a quarter of a second after the
            // run-up.
            wait.seconds = ShootoutController::RUN_UP_SECONDS + k.tapSeconds;
            match_->Play(wait);
            MatchAction tap;
            tap.kind = MatchAction::Kind::Tap;
            tap.point = Vec2(540.0f, 960.0f);
            match_->Play(tap);
        }
        if (lookAhead) {
            ShootoutController* shot = engine_->scene().FindObjectOfType<ShootoutController>();
            // Stops at the next open turn, the end of the match or the time limit, whichever comes
            // first. The match may be left in mid-turn, which suits a forked copy that is dropped
            // once its score is read.
            engine_->RunUntil([&] { return match_->over() || shot->GetTouchState() == TouchState::DetectSwipes; },
                              ShootoutController::RUN_UP_SECONDS + LOOK_AHEAD_SECONDS);
            return;
        }
        match_->Play(MatchScript{});
    }

    const LevelConfig& config() const { return cfg_; }

private:
    PrefsStore store_;
    // Declared after store_ and before engine_: members are built in this order, so the in-memory
    // preferences are active before the constructor writes boost stock, and they outlast the
    // engine on the way out.
    ScopedPrefs scoped_{store_};
    LevelConfig cfg_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptedMatch> match_;
    bool ok_ = false;
};

struct Tried {
    BotKick kick;
    // Far below a real score, so a kick whose copy returned nothing sorts last instead of looking
    // like a miss.
    int score = -1000000;
    int neighbours = 0;  // nearby swipes that score as much: a wide target, forgiving to aim at
};

// Scores of each kick played from the match as it stands, in forked copies.
std::vector<int> Evaluate(BotMatch& m, const std::vector<BotKick>& kicks, int parallel) {
    // Slot i belongs to kick i, whatever order the copies finish in. The values are total match
    // scores and not gains, so callers compare them with the score before the kick.
    std::vector<int> out(kicks.size(), -1000000);
    RunForked(
        static_cast<int>(kicks.size()), parallel,
        [&](int i) {
            m.Kick(kicks[static_cast<size_t>(i)], true);
            return std::to_string(m.score());
        },
        [&](int i, std::optional<std::string> text) {
            if (text && !text->empty()) out[static_cast<size_t>(i)] = std::stoi(*text);
        });
    return out;
}

// dx varies fastest, then h, then c. CountNeighbours recovers the three positions from the index
// alone, so this loop order must not change without it.
std::vector<BotKick> Grid(const std::vector<float>& dxs, const std::vector<float>& hs, const std::vector<float>& cs,
                          std::optional<BoostType> boost) {
    std::vector<BotKick> out;
    for (float c : cs)
        for (float h : hs)
            for (float dx : dxs) {
                BotKick k{dx, h, c, boost};
                // Other kicks keep the default of -1, which Kick reads as no tap.
                if (boost == BoostType::KBoostMultiball) k.tapSeconds = MULTIBALL_TAP_SECONDS;
                out.push_back(k);
            }
    return out;
}

// The small tolerance keeps the upper end in the list when repeated float addition overshoots it
// slightly, and rounding to thousandths removes the drift from the output. From -0.36 to 0.36 in
// steps of 0.09 gives 9 values.
std::vector<float> Steps(float lo, float hi, float step) {
    std::vector<float> out;
    for (float v = lo; v <= hi + 1e-4f; v += step) out.push_back(std::round(v * 1000.0f) / 1000.0f);
    return out;
}

// Counts, for each swipe of a grid, its grid neighbours that score at least as much.
void CountNeighbours(std::vector<Tried>& grid, size_t nx, size_t nh) {
    const size_t layer = nx * nh;
    for (size_t i = 0; i < grid.size(); ++i) {
        // Undoes the order of Grid. With nx 9 and nh 5 a layer holds 45 swipes, so index 100 is ix
        // 1, ih 1, ic 2, and 2 * 45 + 1 * 9 + 1 leads back to 100.
        const size_t ix = i % nx, ih = (i / nx) % nh, ic = i / layer;
        int n = 0;
        for (int dc = -1; dc <= 1; ++dc)
            for (int dh = -1; dh <= 1; ++dh)
                for (int dxi = -1; dxi <= 1; ++dxi) {
                    if (!dc && !dh && !dxi) continue;
                    // Signed, so that a step off the low edge becomes -1 and is rejected below; an
                    // unsigned value would wrap round. A swipe inside the grid has 26 neighbours
                    // and a corner has 7, so edge swipes can reach only lower counts.
                    const long x = static_cast<long>(ix) + dxi, h = static_cast<long>(ih) + dh,
                               c = static_cast<long>(ic) + dc;
                    if (x < 0 || h < 0 || c < 0 || x >= static_cast<long>(nx) || h >= static_cast<long>(nh) ||
                        c >= static_cast<long>(grid.size() / layer))
                        continue;
                    const size_t j = static_cast<size_t>(c) * layer + static_cast<size_t>(h) * nx + static_cast<size_t>(x);
                    if (grid[j].score >= grid[i].score) ++n;
                }
        grid[i].neighbours = n;
    }
}

// Puts the higher score first and uses the neighbour count to break ties. Two equal entries
// compare false both ways, as std::sort requires.
bool Better(const Tried& a, const Tried& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.neighbours > b.neighbours;
}

// The strong player's choice for the kick the match waits for. `warm` holds the best
// swipes of the last search: on a pitch where nothing moves, one of them that gains at
// least what the last kick gained is taken without a new search.
Tried ChooseStrongKick(BotMatch& m, std::optional<BoostType> introduced, const std::vector<BoostType>& owned,
                       int parallel, std::vector<Tried>& warm, int lastGain, const std::vector<BotKick>& aimed) {
    // The baseline for telling a gain from a miss, since Evaluate returns totals.
    const int before = m.score();
    // The level's own boost is weighed at every kick until it is spent: no shortcut then.
    const bool ownBoostWaits = introduced && m.CanPress(*introduced);
    if (!ownBoostWaits && (!warm.empty() || !aimed.empty())) {
        // Aimed kicks go in first, and the strict comparison below keeps the earlier of two equal
        // scores, so they win ties against warm swipes.
        std::vector<BotKick> ks = aimed;
        for (const Tried& t : warm) ks.push_back(t.kick);
        std::vector<int> s = Evaluate(m, ks, parallel);
        size_t best = 0;
        for (size_t i = 1; i < s.size(); ++i)
            if (s[i] > s[best]) best = i;
        // With 300 points before and a last gain of 100, a best result of 400 is taken at once,
        // while 380 falls through to the full search. After a kick that gained nothing, any gain
        // is enough. This early return leaves warm as it was.
        if (s[best] > before && s[best] - before >= lastGain) {
            Tried t{ks[best], s[best]};
            return t;
        }
    }
    const std::vector<float> dxs = Steps(-0.36f, 0.36f, 0.09f);
    const std::vector<float> hs = {0.06f, 0.12f, 0.18f, 0.24f, 0.30f};
    const std::vector<float> cs = {-1.0f, 0.0f, 1.0f};

    // 9 values of dx, 5 of h and 3 of c make 135 trial kicks.
    std::vector<BotKick> coarse = Grid(dxs, hs, cs, std::nullopt);
    std::vector<int> scores = Evaluate(m, coarse, parallel);
    std::vector<Tried> tried;
    for (size_t i = 0; i < coarse.size(); ++i) tried.push_back(Tried{coarse[i], scores[i]});
    CountNeighbours(tried, dxs.size(), hs.size());
    // Sorting works on a copy made after the neighbours are counted, because the count depends on
    // grid order.
    std::vector<Tried> ranked = tried;
    std::sort(ranked.begin(), ranked.end(), Better);

    // Finer swipes around the best few.
    std::vector<BotKick> fine;
    // Up to three centres with 26 variations each add at most 78 kicks. The centre itself is
    // skipped since its score is known. Clamping c can produce repeats: at c = 1 a step of +0.5
    // comes back to 1.
    for (size_t i = 0; i < std::min<size_t>(3, ranked.size()); ++i) {
        const BotKick& k = ranked[i].kick;
        for (float dc : {-0.5f, 0.0f, 0.5f})
            for (float dh : {-0.025f, 0.0f, 0.025f})
                for (float ddx : {-0.04f, 0.0f, 0.04f}) {
                    if (!dc && !dh && !ddx) continue;
                    BotKick f = k;
                    f.dx += ddx;
                    f.h = std::max(0.02f, f.h + dh);
                    f.c = std::clamp(f.c + dc, -1.0f, 1.0f);
                    fine.push_back(f);
                }
    }
    std::vector<int> fineScores = Evaluate(m, fine, parallel);
    // Fine swipes keep a neighbour count of 0, as they lie on no regular grid. On equal scores a
    // coarse swipe with scoring neighbours therefore ranks above them.
    for (size_t i = 0; i < fine.size(); ++i) ranked.push_back(Tried{fine[i], fineScores[i]});

    // Boosts: the one this level introduces is always worth a try; the others when
    // nothing without them scores.
    std::sort(ranked.begin(), ranked.end(), Better);
    // Stuck means that even the best plain swipe leaves the total where it is.
    const bool stuck = ranked.front().score <= before;
    std::vector<BoostType> tryBoosts;
    for (BoostType b : ALL_BOOSTS) {
        const bool mine = introduced == b || std::find(owned.begin(), owned.end(), b) != owned.end();
        if (!mine || !m.CanPress(b)) continue;
        if (introduced == b || stuck) tryBoosts.push_back(b);
    }
    std::vector<Tried> boosted;
    for (BoostType b : tryBoosts) {
        // 7 values of dx, 3 of h and 3 of c give 63 swipes for the boost. Up to ten of the best
        // plain swipes are added, so the boost is also tried on kicks that already work.
        std::vector<BotKick> ks = Grid(Steps(-0.36f, 0.36f, 0.12f), {0.08f, 0.16f, 0.24f}, cs, b);
        for (size_t i = 0; i < std::min<size_t>(10, ranked.size()); ++i) {
            BotKick k = ranked[i].kick;
            k.boost = b;
            if (b == BoostType::KBoostMultiball) k.tapSeconds = MULTIBALL_TAP_SECONDS;
            ks.push_back(k);
        }
        std::vector<int> s = Evaluate(m, ks, parallel);
        for (size_t i = 0; i < ks.size(); ++i) boosted.push_back(Tried{ks[i], s[i]});
    }
    std::sort(boosted.begin(), boosted.end(), Better);
    // Refilled from plain swipes alone, so the shortcut at a later kick cannot spend a boost.
    warm.clear();
    for (size_t i = 0; i < std::min<size_t>(WARM_SWIPES, ranked.size()); ++i) warm.push_back(ranked[i]);

    // A boost is spent only when it pays more, or when it is the level's own (the level
    // should be won with it).
    std::vector<Tried> finalists;
    const int plainBest = ranked.front().score;
    // If the best plain score is 400, the level's own boost qualifies with 400, while another
    // boost needs more than 400.
    for (const Tried& t : boosted)
        if (t.score > plainBest || (t.kick.boost == introduced && t.score >= plainBest)) finalists.push_back(t);
    // Plain swipes compete only when no boost qualified. The best of them matches plainBest by
    // definition, so the list is not empty from here on.
    if (finalists.empty())
        for (const Tried& t : ranked)
            if (t.score == plainBest && finalists.size() < 3) finalists.push_back(t);
    std::sort(finalists.begin(), finalists.end(), Better);
    if (finalists.size() > 3) finalists.resize(3);
    const int best = finalists.front().score;
    // Cutting to three can leave lower scores in the list. Those go too, so the steadiness test
    // below compares kicks of equal worth.
    finalists.erase(std::remove_if(finalists.begin(), finalists.end(), [&](const Tried& t) { return t.score < best; }),
                    finalists.end());

    // Among the best, the swipe a player can miss by a little and still score as much.
    if (finalists.size() > 1) {
        std::vector<BotKick> near;
        for (const Tried& t : finalists)
            for (int axis = 0; axis < 3; ++axis)
                for (float sign : {-1.0f, 1.0f}) {
                    // Six probes per finalist, one to either side on three axes, appended in
                    // finalist order. That is why the probes of finalist i start at i * 6 in the
                    // scores below.
                    BotKick k = t.kick;
                    if (axis == 0) k.dx += sign * CAREFUL_NOISE.dx;
                    if (axis == 1) k.h = std::max(0.02f, k.h + sign * CAREFUL_NOISE.h);
                    // The curve is probed at twice the careful player's noise, 0.2 to either side;
                    // the other two axes use the noise as it is.
                    if (axis == 2) k.c = std::clamp(k.c + sign * 2.0f * CAREFUL_NOISE.c, -1.0f, 1.0f);
                    near.push_back(k);
                }
        std::vector<int> s = Evaluate(m, near, parallel);
        for (size_t i = 0; i < finalists.size(); ++i) {
            // The count from the coarse grid runs up to 26 and this one up to 6, so the old value
            // is cleared before counting again.
            finalists[i].neighbours = 0;
            for (size_t j = 0; j < 6; ++j)
                if (s[i * 6 + j] >= best) ++finalists[i].neighbours;
        }
        // A stable sort keeps the earlier ranking where the probes tie, so the grid's neighbour
        // count still has its say.
        std::stable_sort(finalists.begin(), finalists.end(), Better);
    }
    return finalists.front();
}

// The straight swipe whose flight on an empty pitch crosses the line nearest the middle of the goal.
BotKick NaiveKick(const LevelConfig& cfg) {
    // Tries 31 directions from -0.30 to 0.30 and 17 heights from 0.04 to 0.36. If no flight
    // crosses the line, the default kick is returned.
    BotKick best;
    float bestMiss = 1e9f;
    for (int ix = -30; ix <= 30; ix += 2)
        for (int ih = 4; ih <= 36; ih += 2) {
            KickRequest q;
            q.spot = cfg.shootPosition;
            q.spotYaw = cfg.shootRotationY;
            q.directionX = 0.01f * static_cast<float>(ix);
            // The simulation takes 1.2 times the swipe's h, while the returned kick keeps the
            // swipe's own value: ih 20 simulates a height of 0.24 and is stored as 0.20.
            q.height = 1.2f * 0.01f * static_cast<float>(ih);
            q.seconds = 2.5f;
            KickResult r = SimulateKick(q);
            if (!r.crossing) continue;
            // Distance in the goal plane from the point at x 0 and height 1.22.
            const float miss = std::hypot(r.crossing->p.x, r.crossing->p.y - 1.22f);
            if (miss < bestMiss) {
                bestMiss = miss;
                best = BotKick{q.directionX, 0.01f * static_cast<float>(ih), 0.0f, std::nullopt};
            }
        }
    return best;
}

struct NoisyRun {
    int score = 0, stars = 0, kicks = 0;
    bool firstScored = false;
};

// Replays the strong plan with a random error on the swipes. `seed` sets up the match and
// `noiseSeed` the errors, so the same match can be played by differently skilled hands.
NoisyRun PlayNoisy(const LevelBalance& b, const BalanceOptions& o, uint64_t seed, uint64_t noiseSeed, Noise noise,
                   const std::vector<AimingPlayer::Flight>* flights) {
    BotMatch m(b.config, seed, b.owned, o);
    NoisyRun out;
    // An empty plan returns zeros here, which also keeps the size() - 1 below from wrapping round.
    if (!m.ok() || b.strong.kicks.empty()) return out;
    std::mt19937_64 rng(noiseSeed);
    std::normal_distribution<float> g(0.0f, 1.0f);
    AimingPlayer aim(m.engine(), m.match());
    aim.UseFlights(flights);
    const bool endless = b.config.gameType == LevelConfig::GameType::EndlessMode;
    const int cap = endless ? NOISY_ENDLESS_KICKS : 60;
    for (int i = 0; i < cap && m.Ready(); ++i) {
        // Beyond the end of the plan the last kick is repeated: with 30 planned kicks, i = 45 uses
        // index 29.
        const PlannedKick& plan = b.strong.kicks[std::min(static_cast<size_t>(i), b.strong.kicks.size() - 1)];
        BotKick k = plan.kick;
        // Where things move, the player aims at what they see, as the plan's kick did.
        if (flights) {
            // Aiming afresh replaces the planned swipe only where the plan's kick hit something
            // that may have moved. Otherwise, or when no aim is found, the planned swipe stands.
            const bool aimed = std::any_of(plan.hits.begin(), plan.hits.end(), [](const std::string& h) {
                return h == "target" || h == "duck" || h == "coin";
            });
            if (aimed)
                if (std::optional<MatchAction> a = aim.AimAtBest()) {
                    // Only the swipe is replaced; a boost and its tap time stay as planned.
                    k.dx = a->dx;
                    k.h = a->h;
                    k.c = 0.0f;
                }
        }
        // Each error is a standard normal draw times the player's noise, so with 0.02 about two
        // thirds of kicks stay within 0.02 of the intended dx. The order of the draws is part of
        // what makes a seed repeatable.
        k.dx += noise.dx * g(rng);
        k.h = std::max(0.0f, k.h + noise.h * g(rng));
        k.c = std::clamp(k.c + noise.c * g(rng), -1.0f, 1.0f);
        const int before = m.score();
        m.Kick(k);
        if (i == 0) out.firstScored = m.score() > before;
    }
    out.score = m.score();
    out.kicks = m.kicks();
    GameEngineScript* ge = GameEngineScript::instance();
    out.stars = ge ? ge->GetStars() : 0;
    return out;
}

// Takes its own copy to sort, so the caller's order is kept. An even count averages the middle
// two: 3, 9, 5, 7 gives 6. An empty list gives 0.
double Median(std::vector<int> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

NoisyFigures Noisy(const LevelBalance& b, const BalanceOptions& o, Noise noise, uint64_t salt,
                   const std::vector<AimingPlayer::Flight>* flights) {
    std::vector<NoisyRun> runs(static_cast<size_t>(std::max(0, o.tries)));
    RunForked(
        o.tries, o.parallel,
        [&](int i) {
            // With seed 1 the first run uses 7920 and the next 7921. The salt enters only the
            // noise seed, so careful and casual players meet the same matches and differ in their
            // errors alone.
            const uint64_t seed = o.seed * 7919u + static_cast<uint64_t>(i) + 1u;
            NoisyRun r = PlayNoisy(b, o, seed, seed * 31u + salt, noise, flights);
            std::ostringstream s;
            // Four integers separated by spaces, read back in the same order below; the two sides
            // must change together.
            s << r.score << ' ' << r.stars << ' ' << r.kicks << ' ' << (r.firstScored ? 1 : 0);
            return s.str();
        },
        [&](int i, std::optional<std::string> text) {
            // A run without a result keeps its zeros and still counts in the averages as a
            // scoreless one.
            if (!text) return;
            std::istringstream s(*text);
            NoisyRun& r = runs[static_cast<size_t>(i)];
            int first = 0;
            s >> r.score >> r.stars >> r.kicks >> first;
            r.firstScored = first != 0;
        });
    NoisyFigures f;
    if (runs.empty()) return f;
    std::vector<int> scores, kicks;
    int first = 0;
    for (const NoisyRun& r : runs) {
        // The shares are cumulative, so a three-star run counts in all three. If 12 of 30 runs
        // reach two stars or more, twoStars is 0.4.
        f.oneStar += r.stars >= 1;
        f.twoStars += r.stars >= 2;
        f.threeStars += r.stars >= 3;
        scores.push_back(r.score);
        kicks.push_back(r.kicks);
        first += r.firstScored;
    }
    const double n = static_cast<double>(runs.size());
    f.oneStar /= n;
    f.twoStars /= n;
    f.threeStars /= n;
    f.medianScore = Median(scores);
    // Median sorted a copy, so the scores are sorted here for the ascending list in the result.
    std::sort(scores.begin(), scores.end());
    f.scores = scores;
    f.medianKicks = Median(kicks);
    f.firstKickScores = first / n;
    return f;
}

// Turns a level into one number for comparing unlock order. Level numbers past the end of a world
// are capped: with 10 levels to a world, level 25 of world 1 gives 1 * 10 + 10 = 20.
int PlayOrder(Level l) { return l.world * Level::LEVELS_IN_WORLD + std::min(l.level, Level::LEVELS_IN_WORLD); }

}  // namespace

LevelSet AllLevelConfigs(const std::filesystem::path& assetsDir) {
    EngineOptions opts;
    opts.assetsDir = assetsDir;
    PrefsStore store;
    ScopedPrefs scoped(store);
    Engine engine(opts);
    LevelManager& registry = LevelManager::Ensure(engine.scene());
    LevelSet set;
    const GConfigData& tuning = GConfig::Ensure(engine.scene()).Get();
    set.boostUnlockLevels = tuning.boostUnlockLevels;
    set.continueBallsBuy = tuning.continueBallsBuy;
    // Records are copied into the set because the registry lives in the local engine, which is
    // gone on return.
    std::vector<LevelConfig>& out = set.levels;
    for (int w = 0; w < Level::WORLDS_COUNT; ++w) {
        for (int l = 0; l < Level::LEVELS_IN_WORLD; ++l)
            if (const LevelConfig* c = registry.GetLevelConfig(w, l)) out.push_back(*c);
        // Of a world's special levels, only the endless one is taken, after that world's regular
        // levels.
        for (const LevelConfig& c : registry.GetWorld(w).specials)
            if (c.GetLevel() == Level::Endless()) out.push_back(c);
    }
    return set;
}

LevelBalance BalanceLevel(const LevelConfig& config, const BalanceOptions& o) {
    LevelBalance b;
    b.level = config.GetLevel();
    b.config = config;
    StarCalc stars(config.maxPoints, config.starPercentage1, config.starPercentage2, config.starPercentage3);
    for (int s = 1; s <= 3; ++s) b.thresholds.push_back(stars.GetStarPointsRequired(s));

    {
        // This engine serves only to read the tuning. Its block closes before the first BotMatch
        // sets up its own preferences and engine.
        PrefsStore store;
        ScopedPrefs scoped(store);
        EngineOptions opts;
        opts.assetsDir = o.assetsDir;
        opts.dataDir = o.dataDir;
        Engine engine(opts);
        const GConfigData& tuning = GConfig::Ensure(engine.scene()).Get();
        for (size_t i = 0; i < tuning.boostUnlockLevels.size() && i < std::size(ALL_BOOSTS); ++i) {
            const Level at = tuning.boostUnlockLevels[i];
            // Index 0 in the unlock list stands for boost type 1, hence the shift.
            const BoostType t = static_cast<BoostType>(i + 1);
            // A boost unlocked at this very level is recorded apart from the owned ones, so
            // BotMatch adds no stock for it. Boosts unlocked later are left out.
            if (at == b.level) b.introduces = t;
            else if (PlayOrder(at) < PlayOrder(b.level)) b.owned.push_back(t);
        }
    }

    const bool endless = config.gameType == LevelConfig::GameType::EndlessMode;
    // Kept outside the strong player's block because the noisy runs use the same table afterwards.
    std::vector<AimingPlayer::Flight> flights;
    // The strong player.
    {
        BotMatch m(config, o.seed, b.owned, o);
        const int cap = endless ? STRONG_ENDLESS_KICKS : 60;
        const bool shuffles = MovesOrShuffles(config);
        if (shuffles) flights = AimingPlayer::BuildFlights(config);
        AimingPlayer aim(m.engine(), m.match());
        aim.UseFlights(&flights);
        std::vector<Tried> warm;
        int lastGain = 0;
        for (int i = 0; i < cap && m.Ready(); ++i) {
            // Where things move, last kick's swipes say little; a kick aimed at what is
            // there now (and a little either side) is tried first instead.
            std::vector<Tried> none;
            // Nine kicks, three values of dx by three of h around the aimed swipe, all without
            // curve or boost.
            std::vector<BotKick> aimed;
            if (shuffles)
                if (std::optional<MatchAction> a = aim.AimAtBest())
                    for (float ddx : {-0.02f, 0.0f, 0.02f})
                        for (float dh : {-0.015f, 0.0f, 0.015f}) aimed.push_back(BotKick{a->dx + ddx, a->h + dh, 0.0f, std::nullopt});
            // Where things move, the swipes stored by a search go into `none` and are dropped at
            // the end of this turn, so they are not retried on a changed pitch.
            Tried t = ChooseStrongKick(m, b.introduces, b.owned, o.parallel, shuffles ? none : warm, lastGain, aimed);
            const int before = m.score();
            const size_t hitsBefore = m.match().Report().kicks.size();
            m.Kick(t.kick);
            PlannedKick p{t.kick, m.score() - before, {}};
            lastGain = p.points;
            const MatchReport r = m.match().Report();
            // Hits are taken only if the report has grown; otherwise back() would give the
            // previous kick's hits to this one.
            if (r.kicks.size() > hitsBefore) p.hits = r.kicks.back().hits;
            if (b.introduces && t.kick.boost == b.introduces) b.strong.usedIntroducedBoost = true;
            b.strong.kicks.push_back(p);
        }
        b.strong.score = m.score();
        GameEngineScript* g = GameEngineScript::instance();
        b.strong.stars = g ? g->GetStars() : 0;
    }
    // The naive player: the same straight kick every time.
    {
        const BotKick k = NaiveKick(config);
        // Same seed and boost stock as the strong run, so the two differ in the kicks they play.
        BotMatch m(config, o.seed, b.owned, o);
        for (int i = 0; i < (endless ? NOISY_ENDLESS_KICKS : 60) && m.Ready(); ++i) m.Kick(k);
        b.naive.score = m.score();
        b.naive.kicks = m.kicks();
        GameEngineScript* g = GameEngineScript::instance();
        b.naive.stars = g ? g->GetStars() : 0;
    }
    // A null pointer tells PlayNoisy to follow the planned swipes without aiming again.
    const auto* shared = flights.empty() ? nullptr : &flights;
    b.careful = Noisy(b, o, CAREFUL_NOISE, 1, shared);
    b.casual = Noisy(b, o, CASUAL_NOISE, 2, shared);
    return b;
}

}  // namespace velmora::sim
