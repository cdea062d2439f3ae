/*
 * Lets a script play the running game in place of a player, and gives the app its match start and
 * overlay lines. LoadScript picks one of two feeders by which parser accepts the text. App calls
 * BeforeFrame once ahead of each engine frame, and the feeder then advances its current action by
 * at most a small step, such as one finger event. Both feeders keep their place in index_ (the
 * action), step_ (progress within it) and waited_ (frames spent waiting), and Next() moves on and
 * clears the last two. An action that can't be played is reported on stderr and skipped, so a
 * script doesn't stall the run.
 */
#include "app/MatchHooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "game/common/Level.h"

#include "game/match/BoostLesson.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/match/StartDialog.h"
#include "game/match/UIManager.h"
#include "game/ui/UiInspector.h"
#include "game/wind/WindController.h"
#include "game/ui/UiScript.h"

namespace velmora::app {

namespace {

// Searched for again at each call, since the scene can change between frames. Null when the scene
// has no match, so callers check it or rely on ReadyForSwipe having done so.
ShootoutController* Shot(Engine& engine) { return engine.scene().FindObjectOfType<ShootoutController>(); }

const char* TouchStateName(TouchState s) {
    switch (s) {
        case TouchState::IgnoreAllTouches: return "ignore";
        case TouchState::DetectSwipes: return "swipe";
        case TouchState::DetectTouches: return "tap";
    }
    return "?";
}

// One frame of a script's wait, counted in `step`: true once `seconds` have passed.
bool WaitedOut(size_t& step, float seconds) {
    // The small allowance absorbs float rounding, which could otherwise cost an extra frame. If a
    // frame were 0.02 s, a wait of 0.1 s would return false for steps 0 to 4 and true at step 5. A
    // wait of 0 is over at the first call.
    if (static_cast<float>(step) * Engine::HEADLESS_FRAME_TIME + 1e-4f >= seconds) return true;
    ++step;
    return false;
}

// Plays a script against the running frames: an action that needs the kicker waits
// until the match asks for a swipe, then feeds one finger event per frame.
class MatchScriptFeeder : public ScriptFeeder {
public:
    explicit MatchScriptFeeder(MatchScript script) : script_(std::move(script)) {}

    bool finished() const override { return index_ >= script_.actions.size(); }

    void BeforeFrame(Engine& engine) override {
        if (finished()) return;
        const MatchAction& a = script_.actions[index_];
        Input& in = engine.input();
        switch (a.kind) {
            case MatchAction::Kind::Press:
                // Closing is tried once, without waiting for anything to open. The other presses
                // fall through and share the wait of Continue and Double.
                if (a.control == "close") {
                    std::string error;
                    if (!BoostControls::PressClose(engine.scene(), error))
                        std::fprintf(stderr, "velmora: script action %zu skipped: %s\n", index_, error.c_str());
                    Next();
                    return;
                }
                [[fallthrough]];
            case MatchAction::Kind::Continue:
            case MatchAction::Kind::Double: {
                // A video a press started plays out before the next action.
                if (IsVideoPlaying()) return;
                // The press itself was made on an earlier frame. Ending the action only now gives
                // a video started by that press a frame to show up in the check above.
                if (step_ > 0) {
                    Next();
                    return;
                }
                std::string needs;
                if (Button* control = FindDialogControl(a, needs)) {
                    control->Press();
                    if (a.control == "claim" && !LessonTapAhead()) SkipLesson("the script kicks before it taps");
                    ++step_;
                    return;
                }
                // Counts only the frames in which the control was missing; frames spent in a video
                // return earlier and don't use up the wait.
                if (++waited_ > static_cast<int>(ScriptedMatch::MAX_WAIT_SECONDS / Engine::HEADLESS_FRAME_TIME)) {
                    std::fprintf(stderr, "velmora: script action %zu skipped: it needs %s, which never opened\n", index_,
                                 needs.c_str());
                    Next();
                }
                return;
            }
            case MatchAction::Kind::Swipe:
            case MatchAction::Kind::Path: {
                // The three checks run only before the first finger event. Once the finger is
                // down, the path must run to its release whatever the match state becomes.
                if (step_ == 0) PressPlay(engine);
                if (step_ == 0) SkipLesson("the script kicked before the lesson's tap");
                if (step_ == 0 && !ReadyForSwipe(engine)) return;
                if (a.kind == MatchAction::Kind::Swipe) {
                    // ReadyForSwipe has just returned true, so the controller exists. A Swipe goes
                    // straight to it in one frame, bypassing the touch input that a Path uses.
                    ShootoutController* s = Shot(engine);
                    s->SwipeEnd(a.dx, a.h, a.c, s->kickPower());
                    Next();
                    return;
                }
                // Path points are in the pixels of the script's own screen size. With a script
                // made for a width of 540 and a window 1080 wide, x = 100 is fed as 200.
                Vec2 scale = in.screenSize() / a.screen;
                if (step_ == 0) {
                    in.FeedTouchDown(0, a.path.front() * scale);
                } else if (step_ < a.path.size()) {
                    in.FeedTouchMove(0, a.path[step_] * scale);
                } else {
                    // The release comes one frame after the last move, at the same point. A path
                    // of three points takes four frames: down, two moves, up.
                    in.FeedTouchUp(0, a.path.back() * scale);
                    Next();
                    return;
                }
                ++step_;
                return;
            }
            case MatchAction::Kind::Tap:
                // The tap that presses play is that press; a later one waits for the lesson's call.
                if (step_ == 0 && !PressPlay(engine) &&
                    IBoostLesson::CurrentState() == IBoostLesson::State::Coaching && ++waited_ < MaxWaitFrames())
                    return;
                // Down and up fall on separate frames, so the game sees a touch that begins and
                // then ends.
                if (step_ == 0) {
                    in.FeedTouchDown(0, a.point);
                    ++step_;
                } else {
                    in.FeedTouchUp(0, a.point);
                    Next();
                }
                return;
            case MatchAction::Kind::Boost:
            case MatchAction::Kind::Buy: {
                // A boost is pressed in a turn, as a kick is: past the start dialog.
                if (a.kind == MatchAction::Kind::Boost && !BoostControls::ShopOpen(engine.scene())) {
                    // With the shop open there is no turn to wait for, so this block is passed
                    // over and the boost is pressed at once. Buy never waits either.
                    PressPlay(engine);
                    SkipLesson("the script pressed a boost before the lesson's tap");
                    if (!ReadyForSwipe(engine)) return;
                }
                std::string error;
                bool ok = a.kind == MatchAction::Kind::Boost ? BoostControls::PressBoost(engine.scene(), a.boost, error)
                                                             : BoostControls::Buy(engine.scene(), a.boost, a.pack, error);
                if (!ok) std::fprintf(stderr, "velmora: script action %zu skipped: %s\n", index_, error.c_str());
                Next();
                return;
            }
            case MatchAction::Kind::Wait:
                // Next() must come before the nested call, or the same wait would be entered
                // again. Calling on lets the following action begin in the frame in which the wait
                // ends, so a wait adds no idle frame of its own.
                if (!WaitedOut(step_, a.seconds)) return;
                Next();
                BeforeFrame(engine);
                return;
        }
    }

private:
    static int MaxWaitFrames() { return static_cast<int>(ScriptedMatch::MAX_WAIT_SECONDS / Engine::HEADLESS_FRAME_TIME); }
    // Does nothing when no lesson is in progress; the state check also guards the use of
    // Current().
    static void SkipLesson(std::string_view why) {
        if (IBoostLesson::CurrentState() != IBoostLesson::State::None) IBoostLesson::Current()->SkipLesson(why);
    }
    // Looks from the current action, so it has to be asked before Next() moves index_.
    bool LessonTapAhead() const { return TapsForLesson(script_.actions, index_); }
    // A script's first kick presses the start dialog's play control, as a player would first.
    // True when it pressed something.
    bool PressPlay(Engine&) {
        MatchAction play;
        play.kind = MatchAction::Kind::Press;
        play.control = "play";
        std::string needs;
        // On a boost's unlock level the player claims the new boost first; the start dialog
        // then opens at once and its play control is pressed with it.
        MatchAction claim = play;
        // The claim is looked for before play. When it is pressed, play is pressed in the same
        // call only if the start dialog is already shown.
        claim.control = "claim";
        if (Button* b = FindDialogControl(claim, needs)) {
            b->Press();
            if (!LessonTapAhead()) SkipLesson("the script kicks before it taps");
            UIManager* ui = UIManager::instance();
            if (StartDialog* d = ui && ui->startDialogShown ? ui->startDialog.Get() : nullptr)
                if (Button* p = d->buttonPlay.Get()) p->Press();
            return true;
        }
        if (Button* b = FindDialogControl(play, needs)) {
            b->Press();
            return true;
        }
        return false;
    }
    // False means either "not yet" or "given up", and in the second case Next() has already moved
    // to another action. Callers must therefore return at once and leave step_ alone.
    bool ReadyForSwipe(Engine& engine) {
        ShootoutController* s = Shot(engine);
        if (s && s->GetAIState() != -1 && s->GetTouchState() == TouchState::DetectSwipes) {
            // Clears the frames spent waiting, so they don't count against anything later in this
            // action.
            waited_ = 0;
            return true;
        }
        // The match is over, or never asks: give the action up rather than hang.
        if (++waited_ > static_cast<int>(ScriptedMatch::MAX_WAIT_SECONDS / Engine::HEADLESS_FRAME_TIME) ||
            (s && s->GetAIState() == -1) || !s) {
            std::fprintf(stderr, "velmora: script action %zu skipped: the match is not waiting for a swipe\n", index_);
            Next();
        }
        return false;
    }
    void Next() {
        ++index_;
        step_ = 0;
        waited_ = 0;
    }

    MatchScript script_;
    size_t index_ = 0;
    size_t step_ = 0;
    int waited_ = 0;
};

// Plays a script of presses on the interface (velmora-sim ui's): a click waits until its
// target is shown, clickable and at rest, as a finger would; the match actions among them
// play through the match feeder above.
class UiScriptFeeder : public ScriptFeeder {
public:
    explicit UiScriptFeeder(std::vector<UiAction> actions) : actions_(std::move(actions)) {}

    bool finished() const override { return index_ >= actions_.size(); }

    void BeforeFrame(Engine& engine) override {
        if (finished()) return;
        const UiAction& a = actions_[index_];
        Input& in = engine.input();
        switch (a.kind) {
            case UiAction::Kind::Click: {
                // The second half of a click: the finger went down on the frame before and is
                // lifted at the remembered place.
                if (step_ == 1) {
                    in.FeedTouchUp(0, at_);
                    Next();
                    return;
                }
                UiInspector inspector(engine);
                GameObject* now = inspector.FindClickable(a.target);
                Vec2 at = now ? UiInspector::Centre(*now) : Vec2(0.0f);
                // Pressed only when the same object was seen on the previous frame and its centre
                // moved less than half a unit. A button sliding from 300 to 320 is left alone;
                // from 320 to 320.3 it is pressed. The first sighting never presses, because last_
                // is still null or another object.
                if (now && now == last_ && glm::length(at - at_) < 0.5f) {
                    in.FeedTouchDown(0, at);
                    step_ = 1;
                    return;
                }
                last_ = now;
                at_ = at;
                // Frames in which the target is visible but still moving count too, so one that
                // never comes to rest is also given up.
                if (++waited_ > static_cast<int>(SHOW_WAIT_SECONDS / Engine::HEADLESS_FRAME_TIME)) {
                    std::fprintf(stderr, "velmora: script action %zu skipped: no shown, clickable '%s'\n", index_,
                                 a.target.c_str());
                    Next();
                }
                return;
            }
            case UiAction::Kind::Back:
                // Key down on the first frame, key up on the second, and then the action is done.
                in.FeedKey(KeyCode::Escape, step_ == 0);
                if (step_++ == 1) Next();
                return;
            case UiAction::Kind::Drag: {
                // At least two moves, however short the drag, so the finger is seen on the way and
                // not just at its ends. With two steps the frames are: down, halfway, the end
                // point, up.
                const size_t steps =
                    std::max<size_t>(2, static_cast<size_t>(std::lround(a.seconds / Engine::HEADLESS_FRAME_TIME)));
                if (step_ == 0) {
                    in.FeedTouchDown(0, a.from);
                } else if (step_ <= steps) {
                    // step_ runs from 1 to steps here, so the last move lands on the end point
                    // before the finger lifts.
                    in.FeedTouchMove(0, a.from + (a.to - a.from) * (static_cast<float>(step_) / static_cast<float>(steps)));
                } else {
                    in.FeedTouchUp(0, a.to);
                    Next();
                    return;
                }
                ++step_;
                return;
            }
            case UiAction::Kind::Wait:
                if (!WaitedOut(step_, a.seconds)) return;
                Next();
                BeforeFrame(engine);
                return;
            case UiAction::Kind::Match:
                // A feeder for this one action is made on its first frame and kept until it
                // finishes, since a kick or a dialog press can take many frames.
                if (!match_) match_ = std::make_unique<MatchScriptFeeder>(MatchScript{{a.match}});
                match_->BeforeFrame(engine);
                if (match_->finished()) Next();
                return;
        }
    }

private:
    // How long a click waits for its target to come in (a dialog popping up, a page sliding).
    static constexpr float SHOW_WAIT_SECONDS = 2.0f;

    void Next() {
        ++index_;
        step_ = 0;
        waited_ = 0;
        last_ = nullptr;
        // Drops the finished match feeder, so the next match action gets a new one instead of
        // finding one that has already finished.
        match_.reset();
    }

    std::vector<UiAction> actions_;
    size_t index_ = 0;
    size_t step_ = 0;
    int waited_ = 0;
    // The clickable seen on the previous frame. It is only compared, never dereferenced, so it
    // does no harm if the object has since been destroyed.
    GameObject* last_ = nullptr;
    Vec2 at_{0.0f};
    std::unique_ptr<MatchScriptFeeder> match_;
};

}  // namespace

// Starts the match through its controller, without the start dialog's button. False means the
// scene has no match, and a benchmark may try again on a following frame.
bool StartMatch(Engine& engine) {
    ShootoutController* s = Shot(engine);
    if (!s) return false;
    s->OnStartGame();
    return true;
}

// Each line is added only when its object exists, so a menu scene simply adds fewer lines or none.
void AppendMatchLines(Engine& engine, std::vector<std::string>& lines) {
    char buf[128];
    if (GameEngineScript* g = GameEngineScript::instance()) {
        const auto& p = g->player();
        std::snprintf(buf, sizeof buf, "score %d  balls left %d  combo x%d", p.score, p.ballsLeft, p.comboFactor);
        lines.emplace_back(buf);
    }
    if (WindController* w = engine.scene().FindObjectOfType<WindController>()) {
        // Positive wind pushes towards world +x, which is the screen's left from the spot.
        float x = w->disableWind ? 0.0f : w->wind.x;
        // Within 0.05 of zero no direction is named. The number is shown without its sign: -1.2
        // reads "wind 1.2 to the right".
        std::snprintf(buf, sizeof buf, "wind %.1f %s", std::abs(x), x > 0.05f ? "to the left" : x < -0.05f ? "to the right" : "");
        lines.emplace_back(buf);
    }
    if (ShootoutController* s = Shot(engine)) {
        std::snprintf(buf, sizeof buf, "kick: %s", TouchStateName(s->GetTouchState()));
        lines.emplace_back(buf);
    }
}

std::unique_ptr<ScriptFeeder> LoadScript(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "can't read the script " + path;
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    // A failed match parse may leave its message in `error` even if the text then proves to be an
    // interface script, so `error` counts only when null is returned.
    std::optional<MatchScript> script = ParseMatchScript(text.str(), error);
    if (script) return std::make_unique<MatchScriptFeeder>(std::move(*script));
    // Not a match script: a script of presses on the menus and dialogs, then.
    std::string uiError;
    if (std::optional<std::vector<UiAction>> ui = ParseUiScript(text.str(), uiError))
        return std::make_unique<UiScriptFeeder>(std::move(*ui));
    // When both parsers refuse the text, the interface parser's reason is the one reported, even
    // for a script meant for a match.
    error = path + ": " + uiError;
    return nullptr;
}


}  // namespace velmora::app
