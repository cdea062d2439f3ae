// ScriptedMatch: plays a level scene from a script of swipes, finger paths, taps and
// waits, headless, and reports the match: score, stars, and every kick's outcome.
// Used by velmora-sim play, the level checks under tests/levels/ and the benchmark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace velmora {

class Engine;
class ShootoutController;

struct MatchAction {
    enum class Kind { Swipe, Path, Tap, Wait };
    Kind kind = Kind::Wait;
    float dx = 0.0f, h = 0.0f, c = 0.0f;  // Swipe: the values handed to SwipeEnd
    std::vector<Vec2> path;              // Path: finger positions, screen pixels
    Vec2 screen{1080.0f, 1920.0f};       // Path: the screen they are on
    Vec2 point{0.0f};                    // Tap
    float seconds = 0.0f;                // Wait
};

struct MatchScript {
    std::vector<MatchAction> actions;
};

// Reads {"actions": [...]}. A bad script gives no actions at all and a one-line error
// naming the action's index.
std::optional<MatchScript> ParseMatchScript(std::string_view json, std::string& error);

struct KickReport {
    int points = 0;
    bool completed = false;
    std::vector<std::string> hits;
};

struct MatchReport {
    bool over = false;
    int score = 0;
    int stars = 0;
    bool win = false;
    int hits = 0;
    int ballsShot = 0;
    int ballsLeft = 0;
    std::vector<KickReport> kicks;
};

class ScriptedMatch {
public:
    // The longest the match may take to want the next input before the script gives up.
    static constexpr float MAX_WAIT_SECONDS = 60.0f;

    explicit ScriptedMatch(Engine& engine);

    // Presses the start dialog's play control. False when the scene holds no match.
    bool Begin();
    // Plays every action, then lets the last kick finish.
    void Play(const MatchScript& script);
    void Play(const MatchAction& action);
    bool over() const;
    MatchReport Report() const;

private:
    ShootoutController* shot() const;
    bool WaitForSwipes();
    void FeedPath(const MatchAction& a);
    KickReport& Current();

    Engine& engine_;
    // Found once per scene: the script asks for it several times a frame.
    mutable Handle<ShootoutController> shot_;
    std::vector<KickReport> kicks_;
    bool kickOpen_ = false;
    Subscription kickSub_, scoreSub_, hitSub_, endSub_;
};

}  // namespace velmora
