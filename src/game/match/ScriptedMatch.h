// ScriptedMatch: plays a level scene from a script of swipes, finger paths, taps, waits,
// boost buttons and boost-shop purchases, headless, and reports the match: score, stars,
// every kick's outcome and the boosts it flew with.
// Used by velmora-sim play, the level checks under tests/levels/ and the benchmark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/Event.h"
#include "game/common/BoostType.h"
#include "engine/Object.h"

namespace velmora {

class Button;
class Engine;
class Scene;
class ShootoutController;

// The boost buttons and the boost shop pressed as a player presses them, for scripts.
// Each returns false with `error` set when the match does not allow the press now.
namespace BoostControls {
bool ShopOpen(Scene& scene);
// Press the boost's button (the turn should be waiting for the kick). A boost with no
// button (locked) is reported on stderr and skipped.
bool PressBoost(Scene& scene, BoostType type, std::string& error);
bool Buy(Scene& scene, BoostType type, int pack, std::string& error);
// Closes the coin shop over the boost shop, else the boost shop.
bool PressClose(Scene& scene, std::string& error);
}  // namespace BoostControls

struct MatchAction {
    // Press, Continue and Double act on what is on the screen as a player's press would.
    enum class Kind { Swipe, Path, Tap, Wait, Boost, Buy, Press, Continue, Double };
    // The longest wait a script may ask for: a day of game time.
    static constexpr float MAX_WAIT_SECONDS = 86400.0f;
    Kind kind = Kind::Wait;
    float dx = 0.0f, h = 0.0f, c = 0.0f;  // Swipe: the values handed to SwipeEnd
    std::vector<Vec2> path;              // Path: finger positions, screen pixels
    Vec2 screen{1080.0f, 1920.0f};       // Path: the screen they are on
    Vec2 point{0.0f};                    // Tap
    float seconds = 0.0f;                // Wait
    BoostType boost = BoostType::KBoostStopWind;  // Boost, Buy
    int pack = 1;                        // Buy: the pack's size, 1, 3 or 9
    std::string control;                 // Press: the control; Continue: gold, video, close; Double: watch, close
};

struct MatchScript {
    std::vector<MatchAction> actions;
};

// Whether the first kick (swipe, path, boost) or tap from action i on is a tap, or none
// comes: such a script takes a boost's lesson. A tap at i is the one that presses the
// start dialog's play, so the look starts after it.
bool TapsForLesson(const std::vector<MatchAction>& actions, size_t i);

// Reads {"actions": [...]}. A bad script gives no actions at all and a one-line error
// naming the action's index.
std::optional<MatchScript> ParseMatchScript(std::string_view json, std::string& error);

struct KickReport {
    int points = 0;
    bool completed = false;
    std::vector<std::string> hits;
    // The local player's boosts running at the kick, with their turns left.
    std::vector<std::pair<std::string, int>> boosts;
    // Boosts that started during the flight (a hat trick's, a card's).
    std::vector<std::string> gained;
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
    // The stock of every boost at the end (-1 locked).
    std::vector<std::pair<std::string, int>> boostStock;
    // The match paid out (the result screen came up), and what it paid.
    bool committed = false;
    int coins = 0;
    bool continueOffered = false;
    std::string continueTaken;  // gold, video, close, or empty
    int walletCoins = 0, walletGoldBalls = 0, walletTrophies = 0;
    std::vector<std::string> texts;
    std::vector<std::string> dialogs;
    int savedStars = 0, savedHighScore = 0;
    std::string unlockedNext;  // the next level's text form when it is open, else empty
};

// The control a dialog action presses, when its dialog is open and shown now; otherwise
// null with `needs` naming the dialog it waits for.
Button* FindDialogControl(const MatchAction& action, std::string& needs);
// The desktop's rewarded video is on the screen.
bool IsVideoPlaying();

class ScriptedMatch {
public:
    // The longest the match may take to want the next input before the script gives up.
    static constexpr float MAX_WAIT_SECONDS = 60.0f;
    // How long a dialog action waits for its dialog to come in before it is an error.
    static constexpr float DIALOG_WAIT_SECONDS = 2.0f;

    explicit ScriptedMatch(Engine& engine);

    // Readies the scene (its first frame). False when the scene holds no match. The start
    // dialog's play control is pressed by the first swipe, path or tap unless a "press" does it.
    bool Begin();
    // Presses the start dialog's play control now, if it is up.
    void PressPlay() { PressPlayIfWaiting(); }
    // On a boost's unlock level the claim is followed by the boost's lesson, which stops
    // the first turn until a tap uses the boost. A script takes the lesson only when its
    // next kick or tap after the claim is a tap; one that kicks first skips it as it claims,
    // so the level plays as it does without the lesson. Play(script) decides this for
    // each action by reading ahead; callers feeding single actions say it here.
    void ExpectLessonTap(bool taps) { lessonTap_ = taps; }
    // Plays every action, then lets the match run to its end or to the next swipe it wants.
    // False when an action could not be played as the match stood (a buy with no shop open,
    // a dialog action with its dialog closed): error() names it.
    bool Play(const MatchScript& script);
    bool Play(const MatchAction& action);
    const std::string& error() const { return error_; }
    bool over() const;
    // A press left the level (to the menu or into a restart): the match is behind the player.
    bool leftTheLevel() const;
    MatchReport Report() const;

private:
    ShootoutController* shot() const;
    bool WaitForSwipes();
    // True when it pressed the claim or the play control.
    bool PressPlayIfWaiting();
    // After a claim: a script that kicks before it taps skips the boost's lesson.
    void AfterClaim();
    // A tap meant for the lesson waits until the lesson asks for it.
    void WaitForLessonTap();
    // Presses the boost introduction's Claim when it is up and waits for the start dialog.
    void PressClaim();
    // Runs until the match wants a swipe or has settled on a dialog; true when it wants a swipe.
    bool WaitForSettle();
    bool PlayDialogAction(const MatchAction& a);
    // Lets a video started by a press run to its end.
    void WatchVideo();
    void FeedPath(const MatchAction& a);
    KickReport& Current();

    Engine& engine_;
    // Found once per scene: the script asks for it several times a frame.
    mutable Handle<ShootoutController> shot_;
    std::vector<KickReport> kicks_;
    bool kickOpen_ = false;
    bool lessonTap_ = false;
    std::string error_;
    Subscription kickSub_, scoreSub_, hitSub_, endSub_, boostSub_, leaveSub_;
    // The match as it stood when the player left the level (its scene is gone afterwards).
    std::optional<MatchReport> left_;
    MatchReport Snapshot() const;
};

}  // namespace velmora
