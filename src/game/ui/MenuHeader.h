// MenuHeader: the menu's counters — stars, coins, gold balls and trophies. After a match
// they start from the values before it and play the gains in: stars, then trophies, then
// coins, each as a stream of icons flying into its counter, which counts up when the
// first icon lands. Gains made in the menu (a video, a gift) fly in the same way; spends
// count down at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Routine.h"

namespace velmora {

class CountingText;
class RectTransform;

class MenuHeader : public Behaviour<MenuHeader> {
public:
    enum Kind { STARS = 0, TROPHIES = 1, COINS = 2, GOLD_BALLS = 3, KINDS = 4 };
    static constexpr float FLY_SECONDS = 0.6f;
    static constexpr float PARTICLE_GAP = 0.05f;
    static constexpr int MENU_GAIN_PARTICLES = 10;
    static constexpr float MENU_COINS_DELAY = 0.5f;
    static constexpr float MENU_GOLD_BALLS_DELAY = 0.8f;

    std::array<Handle<CountingText>, KINDS> counters;
    std::array<std::string, KINDS> icons;  // the flying icon of each kind
    Handle<RectTransform> flyLayer;        // a full-screen node the icons fly over
    Vec2 flyFrom{0.0f, -80.0f};            // where they rise from, in flyLayer units

    // Particles shown for a committed gain of coins.
    static int CoinParticles(int coins) { return coins <= 100 ? 5 : 10; }
    int flying() const;
    bool committing() const { return committing_; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    struct Flight {
        Handle<RectTransform> node;
        Vec2 from{0.0f}, to{0.0f};
        float at = 0.0f;  // seconds until it starts
        float t = -1.0f;
        Kind kind = COINS;
        bool first = false;
        bool active = false;
    };
    int Value(Kind kind) const;
    void Fly(Kind kind, int particles);
    void Arrive(Kind kind);
    Vec2 CounterPosition(Kind kind) const;
    void HandleChange(Kind kind, int change);
    Routine DoCommitGains();
    Routine DoCountLater(Kind kind, float delay);

    std::vector<Flight> flights_;
    bool committing_ = false;
};

}  // namespace velmora
