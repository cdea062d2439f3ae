// A strong player for levels whose objects move or take random places: before each kick
// it looks at the pitch, picks what is worth most, leads it by the run-up and the flight,
// and swipes straight at the point where ball and object meet. The ball's flight comes
// from the kick simulation, so the aim follows the real physics. Used by the level tests
// and by the balance bot's players, who aim this way at what moves.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/CoinCollider.h"
#include "game/pitch/CoinController.h"
#include "game/pitch/DuckMove.h"
#include "game/pitch/DuckTarget.h"
#include "game/pitch/TargetController.h"
#include "game/scenes/KickSimulation.h"

namespace velmora {

class AimingPlayer {
public:
    // The run-up between the swipe and the kick.
    static constexpr float RUN_UP_SECONDS = 0.4f;

    AimingPlayer(Engine& engine, ScriptedMatch& match) : engine_(engine), match_(match) {}

    struct Flight {
        float dx, h;
        std::vector<KickResult::Sample> samples;
    };
    // Straight kicks from the level's spot over a grid of directions and heights. The
    // same for every match of a level, so a caller playing many may build it once.
    static std::vector<Flight> BuildFlights(const LevelConfig& cfg) {
        std::vector<Flight> flights;
        for (int ix = -45; ix <= 45; ++ix)
            for (int ih = 4; ih <= 30; ++ih) {
                KickRequest q;
                q.spot = cfg.shootPosition;
                q.spotYaw = cfg.shootRotationY;
                q.directionX = 0.01f * static_cast<float>(ix);
                // The shot controller raises the swipe's height by a fifth.
                q.height = 1.2f * 0.01f * static_cast<float>(ih);
                q.seconds = 1.6f;
                KickResult r = SimulateKick(q);
                flights.push_back(Flight{q.directionX, 0.01f * static_cast<float>(ih), std::move(r.trajectory)});
            }
        return flights;
    }
    void UseFlights(const std::vector<Flight>* shared) { shared_ = shared; }

    // The straight swipe that meets the most valuable object in reach now, if any is.
    std::optional<MatchAction> AimAtBest() {
        const std::vector<Flight>& flights = Flights();
        std::optional<MatchAction> out;
        float bestScore = -1.0f;
        for (const Aim& o : Objects()) {
            auto hit = BestFlightFor(o, flights);
            if (!hit || hit->first > 0.4f) continue;
            const float score = o.worth - hit->first;
            if (score > bestScore) {
                bestScore = score;
                MatchAction a;
                a.kind = MatchAction::Kind::Swipe;
                a.dx = hit->second->dx;
                a.h = hit->second->h;
                out = a;
            }
        }
        return out;
    }

    // Plays the match out; returns the swipes it made, a script that replays this run.
    std::vector<MatchAction> PlayMatch(int maxKicks = 40) {
        std::vector<MatchAction> swipes;
        for (int i = 0; i < maxKicks && !match_.over(); ++i) {
            ShootoutController* shot = engine_.scene().FindObjectOfType<ShootoutController>();
            if (!engine_.RunUntil([&] { return match_.over() || shot->GetTouchState() == TouchState::DetectSwipes; },
                                  ScriptedMatch::MAX_WAIT_SECONDS) ||
                match_.over())
                break;
            MatchAction a = ChooseSwipe();
            swipes.push_back(a);
            match_.Play(a);
        }
        MatchScript rest;
        match_.Play(rest);
        return swipes;
    }

private:
    struct Aim {
        Vec3 position;  // where the object is now
        Vec3 velocity;
        Vec2 boxMin{-1e9f}, boxMax{1e9f};  // the object turns back at these x/y edges
        float worth = 0.0f;
    };
    // Where a kick of (dx, h) is at depth z, and when.
    static std::optional<KickResult::Sample> AtDepth(const Flight& f, float z) {
        for (size_t i = 1; i < f.samples.size(); ++i)
            if (f.samples[i].p.z <= z) {
                const auto& a = f.samples[i - 1];
                const auto& b = f.samples[i];
                const float k = (a.p.z - z) / std::max(a.p.z - b.p.z, 1e-6f);
                return KickResult::Sample{a.t + (b.t - a.t) * k, a.p + (b.p - a.p) * k};
            }
        return std::nullopt;
    }

    const std::vector<Flight>& Flights() {
        if (shared_) return *shared_;
        if (own_.empty()) own_ = BuildFlights(GameEngineScript::instance()->GetLevelConfig());
        return own_;
    }

    static Vec3 Predict(const Aim& a, float seconds) {
        Vec3 p = a.position, v = a.velocity;
        const float dt = 1.0f / 60.0f;
        for (float t = 0.0f; t < seconds; t += dt) {
            p += v * dt;
            if ((p.x > a.boxMax.x && v.x > 0) || (p.x < a.boxMin.x && v.x < 0)) v.x = -v.x;
            if ((p.y > a.boxMax.y && v.y > 0) || (p.y < a.boxMin.y && v.y < 0)) v.y = -v.y;
        }
        return p;
    }

    std::vector<Aim> Objects() const {
        std::vector<Aim> out;
        Scene& scene = engine_.scene();
        for (TargetController* t : scene.FindObjectsOfType<TargetController>()) {
            if (!t->target || !t->targetCollider || !t->targetCollider->enabled()) continue;
            Aim a{t->target->transform().position(), t->frozen ? Vec3(0.0f) : t->movedirection};
            const auto& r = t->spawnArea;
            a.boxMin = Vec2(std::min(r.x, r.x + r.width), std::min(r.y, r.y + r.height));
            a.boxMax = Vec2(std::max(r.x, r.x + r.width), std::max(r.y, r.y + r.height));
            a.worth = static_cast<float>(t->scoreAmount);
            out.push_back(a);
        }
        for (DuckTarget* d : scene.FindObjectsOfType<DuckTarget>()) {
            DuckMove* m = d->duckMove.Get();
            if (!m || d->isHit()) continue;
            Aim a{d->transform().position(), m->flying ? m->moveDirection : Vec3(0.0f)};
            if (m->enableRotation) {
                a.boxMin = m->minArea;
                a.boxMax = m->maxArea;
            }
            a.worth = static_cast<float>(d->points);
            out.push_back(a);
        }
        for (CoinController* c : scene.FindObjectsOfType<CoinController>()) {
            if (!c->isShown()) continue;
            out.push_back(Aim{c->coin->transform().position(), Vec3(0.0f), {}, {}, 8.0f});
        }
        return out;
    }

    // The flight that meets the object, leading it by the run-up and the time in the air.
    static std::optional<std::pair<float, const Flight*>> BestFlightFor(const Aim& a,
                                                                        const std::vector<Flight>& flights) {
        float bestMiss = std::numeric_limits<float>::max();
        const Flight* best = nullptr;
        for (const Flight& f : flights) {
            std::optional<KickResult::Sample> s = AtDepth(f, a.position.z);
            if (!s) continue;
            const Vec3 there = Predict(a, RUN_UP_SECONDS + s->t);
            const float miss = glm::length(Vec2(s->p.x - there.x, s->p.y - there.y));
            if (miss < bestMiss) {
                bestMiss = miss;
                best = &f;
            }
        }
        if (!best) return std::nullopt;
        return std::make_pair(bestMiss, best);
    }

    MatchAction ChooseSwipe() {
        if (std::optional<MatchAction> a = AimAtBest()) return *a;
        // With nothing to aim at, low into the goal's corner on the kicker's right, from
        // wherever the spot is.
        MatchAction a;
        a.kind = MatchAction::Kind::Swipe;
        a.dx = -0.16f;
        a.h = 0.12f;
        const Aim corner{Vec3(-2.2f, 0.6f, 0.0f), Vec3(0.0f), {}, {}, 0.0f};
        if (auto hit = BestFlightFor(corner, Flights()); hit && hit->first < 0.5f) {
            a.dx = hit->second->dx;
            a.h = hit->second->h;
        }
        return a;
    }

    Engine& engine_;
    ScriptedMatch& match_;
    const std::vector<Flight>* shared_ = nullptr;
    std::vector<Flight> own_;
};

}  // namespace velmora
