/*
 * Plays a match from a JSON script without a person at the controls. ParseMatchScript turns the
 * text into a list of checked actions, and Play carries them out one by one, running engine frames
 * until the match or a dialog can take the next one. Event subscriptions made in the constructor
 * collect a report for each kick meanwhile, and Report combines these with the state of the rules,
 * the interface and the wallet. Call Begin before playing, so that the scene's Start methods have
 * run and the start dialog can be found.
 */
#include "game/match/ScriptedMatch.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "game/boosts/BoostButtonIngame.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/BoostPanel.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/kick/TouchController.h"
#include "game/boosts/CoinOfferDialog.h"
#include "game/common/JsonText.h"
#include "game/match/AfterMatchDialog.h"
#include "game/match/DialogBalls.h"
#include "game/match/DialogDoubleCoins.h"
#include "game/match/GameEngineScript.h"
#include "game/match/PauseDialog.h"
#include "game/match/ShootoutController.h"
#include "game/match/StartDialog.h"
#include "game/match/BoostIntroDialog.h"
#include "game/match/BoostLesson.h"
#include "game/match/UIManager.h"
#include "game/progression/GameData.h"
#include "game/progression/LevelManager.h"
#include "game/progression/ResourceManager.h"
#include "game/services/DesktopAdsService.h"
#include "game/services/VideoAds.h"
#include "game/uikit/UiDialog.h"

namespace velmora {

namespace {

using nlohmann::json;

// Writes out only on success. The text left in what is the second half of a sentence that
// ParseMatchScript begins, as in "action 2 lacks 'dx'".
bool Number(const json& obj, const char* key, float& out, std::string& what) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        what = std::string("lacks '") + key + "'";
        return false;
    }
    std::optional<float> f = JsonFloat(*it);
    if (!f) {
        what = std::string("'") + key + (it->is_number() ? "' is out of range" : "' is not a number");
        return false;
    }
    out = *f;
    return true;
}

bool Point(const json& v, Vec2& out) { return JsonPoint(v, out.x, out.y); }

bool Boost(const json& v, BoostType& out, std::string& what) {
    std::optional<BoostType> b = v.is_string() ? BoostTypeFromName(v.get<std::string>()) : std::nullopt;
    // KBoostCount is the end marker of the enum rather than a boost, so it is refused even if the
    // name lookup yields it.
    if (!b || *b == BoostType::KBoostCount) {
        what = "names an unknown boost " + ShortJson(v) + " (KBoostStopWind, KBoostPowerShot, KBoostFreeze, "
               "KBoostMultiball, KBoostGiantball)";
        return false;
    }
    out = *b;
    return true;
}

// Checks run from the outside in: first the key names, then their number, then the value of the
// one action found. On failure out may be partly filled, and the caller throws it away.
bool ParseAction(const json& a, MatchAction& out, std::string& what) {
    if (!a.is_object() || a.empty()) {
        what = "is not an object naming one action";
        return false;
    }
    // One action per object: a second name beside it (a typo, or two actions run together)
    // would otherwise be dropped without a word. Only a path carries a second key, its screen.
    bool isPath = a.contains("path");
    for (auto it = a.begin(); it != a.end(); ++it) {
        const std::string& key = it.key();
        bool known = key == "swipe" || key == "path" || key == "tap" || key == "wait" || key == "boost" ||
                     key == "buy" || key == "press" || key == "continue" || key == "double";
        if (!known && !(isPath && key == "screen")) {
            what = "names an unknown action '" + Excerpt(key, 40) + "'";
            return false;
        }
    }
    // A path with its screen may have two keys, anything else one. So {"tap": ..., "wait": ...}
    // passes the name check above and is stopped here with two keys against a limit of one.
    if (a.size() > (isPath && a.contains("screen") ? 2u : 1u)) {
        what = "names more than one action";
        return false;
    }
    if (auto it = a.find("swipe"); it != a.end()) {
        out.kind = MatchAction::Kind::Swipe;
        if (!it->is_object()) {
            what = "'swipe' is not an object";
            return false;
        }
        // The chain stops at the first bad number, so the message names that one and is not
        // overwritten by a later key.
        return Number(*it, "dx", out.dx, what) && Number(*it, "h", out.h, what) && Number(*it, "c", out.c, what);
    }
    if (auto it = a.find("path"); it != a.end()) {
        out.kind = MatchAction::Kind::Path;
        if (!it->is_array() || it->size() < 2) {
            what = "'path' needs at least two [x, y] points";
            return false;
        }
        for (const json& p : *it) {
            Vec2 v;
            if (!Point(p, v)) {
                what = "'path' has a point that is not [x, y] numbers";
                return false;
            }
            out.path.push_back(v);
        }
        // The screen is optional; without it the action keeps the default size from MatchAction.
        // Zero or negative sides are refused.
        if (auto s = a.find("screen"); s != a.end()) {
            if (!Point(*s, out.screen) || out.screen.x <= 0.0f || out.screen.y <= 0.0f) {
                what = "'screen' is not [width, height] above 0";
                return false;
            }
        }
        return true;
    }
    if (auto it = a.find("tap"); it != a.end()) {
        out.kind = MatchAction::Kind::Tap;
        if (!Point(*it, out.point)) {
            what = "'tap' is not [x, y] numbers";
            return false;
        }
        return true;
    }
    if (auto it = a.find("wait"); it != a.end()) {
        out.kind = MatchAction::Kind::Wait;
        std::optional<float> seconds = JsonFloat(*it);
        if (!seconds || *seconds < 0.0f) {
            what = "'wait' is not a number of seconds";
            return false;
        }
        // The upper limit also keeps the frame count within an int: a day of 86400 seconds at 60
        // frames a second is 5,184,000 frames.
        if (*seconds > MatchAction::MAX_WAIT_SECONDS) {
            what = "'wait' is longer than a day of game time (" + std::to_string(int(MatchAction::MAX_WAIT_SECONDS)) +
                   " seconds)";
            return false;
        }
        out.seconds = *seconds;
        return true;
    }
    if (auto it = a.find("boost"); it != a.end()) {
        out.kind = MatchAction::Kind::Boost;
        return Boost(*it, out.boost, what);
    }
    if (auto it = a.find("buy"); it != a.end()) {
        out.kind = MatchAction::Kind::Buy;
        if (!it->is_object() || !it->contains("boost") || !Boost((*it)["boost"], out.boost, what)) {
            // Boost fills in its own message for an unknown name; this general one is for a value
            // that is no object or lacks the boost key.
            if (what.empty()) what = "'buy' needs {\"boost\": NAME, \"pack\": 1, 3 or 9}";
            return false;
        }
        auto pack = it->find("pack");
        // A missing pack, one that is no integer and one of the wrong size all end in the same
        // message.
        std::optional<int> count = pack == it->end() ? std::nullopt : JsonInt(*pack);
        if (!count || (*count != 1 && *count != 3 && *count != 9)) {
            what = "'buy' needs a 'pack' of 1, 3 or 9";
            return false;
        }
        out.pack = *count;
        return true;
    }
    struct Choice {
        const char* key;
        MatchAction::Kind kind;
        std::vector<std::string> allowed;
    };
    // These words are matched again in FindDialogControl, or in Play for the press "close". A new
    // press word needs its own branch there: without one it falls through to the last case and
    // presses the result screen's continue button.
    static const Choice choices[] = {
        {"continue", MatchAction::Kind::Continue, {"gold", "video", "close"}},
        {"double", MatchAction::Kind::Double, {"watch", "close"}},
        {"press", MatchAction::Kind::Press, {"play", "restart", "menu", "pause", "resume", "quit", "sound", "close", "claim"}},
    };
    for (const Choice& c : choices) {
        auto it = a.find(c.key);
        if (it == a.end()) continue;
        out.kind = c.kind;
        std::string list;
        for (const std::string& v : c.allowed) list += (list.empty() ? "" : ", ") + v;
        if (!it->is_string() || std::find(c.allowed.begin(), c.allowed.end(), it->get<std::string>()) == c.allowed.end()) {
            what = std::string("'") + c.key + "' is not one of " + list;
            return false;
        }
        out.control = it->get<std::string>();
        return true;
    }
    // The loop at the top has already refused unknown names, so this catches a name that was added
    // to the known list without a branch to parse it.
    what = "names an unknown action '" + Excerpt(a.begin().key(), 40) + "'";
    return false;
}

}  // namespace

// All or nothing: the first bad action rejects the whole script, and error gives its position
// counted from 0. An empty action list is valid, and other keys beside "actions" are ignored.
std::optional<MatchScript> ParseMatchScript(std::string_view text, std::string& error) {
    std::optional<json> parsed = ParseJson(text, error);
    if (!parsed) {
        error = "script is not valid JSON: " + error;
        return std::nullopt;
    }
    const json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("actions") || !doc["actions"].is_array()) {
        error = "script needs {\"actions\": [...]}";
        return std::nullopt;
    }
    MatchScript script;
    const json& actions = doc.at("actions");
    for (size_t i = 0; i < actions.size(); ++i) {
        MatchAction a;
        std::string what;
        if (!ParseAction(actions[i], a, what)) {
            error = "action " + std::to_string(i) + " " + what;
            return std::nullopt;
        }
        script.actions.push_back(std::move(a));
    }
    return script;
}

// A kick's record opens on OnStartKick and closes on OnEndTurn; points, hits and boosts in between
// go to the newest entry of kicks_. The handlers capture this, so the object must stay at the same
// address as long as the subscriptions live.
ScriptedMatch::ScriptedMatch(Engine& engine) : engine_(engine) {
    // Taken while the level still exists: once its rules engine is gone, this copy is the one
    // source for the score and the stars.
    leaveSub_ = UIManager::OnLeavingLevel.Subscribe([this] { left_ = Snapshot(); });
    kickSub_ = ShootoutController::OnStartKick.Subscribe([this](float, float) {
        kicks_.emplace_back();
        kickOpen_ = true;
        // Boosts in force as the kick starts are noted with the turns they have left; those at
        // zero are omitted.
        if (BoostEngine* b = BoostEngine::instance())
            for (BoostType t : ALL_BOOSTS)
                if (int left = b->GetBoostTurnsLeftPlayer1(t); left > 0) Current().boosts.emplace_back(BoostTypeName(t), left);
    });
    boostSub_ = BoostEngine::OnUseBoost.Subscribe([this](BoostType t) {
        // A boost used before the kick is no gain of that kick; if it has turns left it appears in
        // the kick's boosts list instead.
        if (kickOpen_) Current().gained.emplace_back(BoostTypeName(t));
    });
    scoreSub_ = GameEngineScript::OnUpdatedScore.Subscribe([this](int points) {
        // The end-of-match bonus arrives after the last turn closed; it is in the score.
        if (kickOpen_) Current().points += points;
    });
    hitSub_ = GameEngineScript::OnScoredHit.Subscribe([this](const char* kind, int) {
        if (kickOpen_) Current().hits.emplace_back(kind);
    });
    endSub_ = ShootoutController::OnEndTurn.Subscribe([this] {
        // A turn that ended without a kick (a target flew out) still used a ball.
        if (!kickOpen_) kicks_.emplace_back();
        if (GameEngineScript* g = GameEngineScript::instance()) Current().completed = g->targetCompleted;
        kickOpen_ = false;
    });
}

// The empty case gives callers an entry to write to before any kick was recorded. The reference
// lasts until kicks_ grows again, so don't keep it across events.
KickReport& ScriptedMatch::Current() {
    if (kicks_.empty()) kicks_.emplace_back();
    return kicks_.back();
}

// The found controller is cached, and searched for again when the handle is empty or its object
// inactive, as after a scene change. The result can be null.
ShootoutController* ScriptedMatch::shot() const {
    ShootoutController* s = shot_.Get();
    if (!s || !s->gameObject().activeInHierarchy()) {
        s = engine_.scene().FindObjectOfType<ShootoutController>();
        shot_ = s;
    }
    return s;
}

// A missing controller counts as over. A false result therefore also means that shot() found one,
// which the waiting code relies on when it dereferences it.
bool ScriptedMatch::over() const {
    ShootoutController* s = shot();
    return !s || s->GetAIState() == -1;
}

// False means that the scene has no shootout to play. The extra frame is run only if the engine
// has not run one yet, so a later call does not advance the match.
bool ScriptedMatch::Begin() {
    ShootoutController* s = shot();
    if (!s) return false;
    // The scene's first frame runs every Start, so the start dialog is up.
    if (engine_.time().frameCount() == 0) engine_.RunFrames(1);
    return true;
}

// True means that the start dialog was up and has been answered here. The boost introduction goes
// first, because the start dialog appears after it. Without a play button the match is started
// directly on the controller.
bool ScriptedMatch::PressPlayIfWaiting() {
    UIManager* ui = UIManager::instance();
    if (ui && ui->boostIntroShown) PressClaim();
    if (!ui || !ui->startDialogShown) return false;
    StartDialog* d = ui->startDialog.Get();
    if (Button* play = d ? d->buttonPlay.Get() : nullptr)
        play->Press();
    else
        shot()->OnStartGame();
    return true;
}

// The lesson that follows a claim stays only if the script has a tap for it; otherwise it is
// skipped, since it would stand waiting while the script wants to kick. lessonTap_ is set by the
// script loop before each action.
void ScriptedMatch::AfterClaim() {
    if (lessonTap_) return;
    if (IBoostLesson* lesson = IBoostLesson::Current()) lesson->SkipLesson("the script kicks before it taps");
}

void ScriptedMatch::WaitForLessonTap() {
    // Returns at once when no lesson is coaching, so an ordinary tap is not delayed.
    engine_.RunUntil([] { return IBoostLesson::CurrentState() != IBoostLesson::State::Coaching; }, MAX_WAIT_SECONDS);
}

void ScriptedMatch::PressClaim() {
    // A player claims the new boost first; the start dialog comes up once the intro has gone.
    UIManager* ui = UIManager::instance();
    BoostIntroDialog* d = ui ? ui->boostIntroDialog.Get() : nullptr;
    if (!d || !d->isOpen()) return;
    if (Button* claim = d->buttonClaim.Get())
        claim->Press();
    else
        d->OnClaimClicked();
    AfterClaim();
    // The lesson is dealt with before this wait. If the start dialog does not come up within the
    // limit, the caller finds its flag still false.
    engine_.RunUntil([&] { return ui->startDialogShown; }, DIALOG_WAIT_SECONDS);
}

namespace {
// The turn takes swipes, and the finger is not held back (a coach's practice step shows
// its gesture first).
bool WantsSwipe(const ShootoutController& s) {
    return s.GetTouchState() == TouchState::DetectSwipes && TouchController::touchEnabled;
}
// A boost lesson stands still until the player taps.
bool LessonWaitsForTap() {
    const IBoostLesson::State s = IBoostLesson::CurrentState();
    return s == IBoostLesson::State::WaitingForTap || s == IBoostLesson::State::WaitingForSplit;
}
}  // namespace

// False when the match is over or the turn did not open within the time limit. Callers treat that
// as an action with nothing to do, not as a script error.
bool ScriptedMatch::WaitForSwipes() {
    PressPlayIfWaiting();
    // A kick where the lesson wanted its tap leaves the lesson; the boost stays in stock.
    if (IBoostLesson::CurrentState() != IBoostLesson::State::None)
        IBoostLesson::Current()->SkipLesson("the script kicked before the lesson's tap");
    engine_.RunUntil(
        [&] {
            ShootoutController* s = shot();
            // over() has to be asked first: it covers a missing controller, which the second test
            // would dereference.
            return over() || WantsSwipe(*s);
        },
        MAX_WAIT_SECONDS);
    // Asked again because the wait can also end through its time limit, with neither condition
    // met.
    return !over() && WantsSwipe(*shot());
}

namespace {
// A dialog the match ends on (the extra balls, the result) is up and done moving in.
bool SettledOnDialog() {
    // While the extra-balls dialog is open it decides alone; the result screen's flag counts only
    // when that dialog is closed. A running video means not settled in either case.
    UIManager* ui = UIManager::instance();
    if (!ui) return false;
    DialogBalls* balls = ui->ballsDialog.Get();
    // An offer already taken is on its way out; the match is not at rest until it has gone.
    if (balls && balls->isOpen()) return balls->taken().empty() && !IsVideoPlaying();
    return ui->afterMatchShown && !IsVideoPlaying();
}
}  // namespace

// Stops at the first point where the match needs a decision: a swipe, a lesson's tap, the start or
// boost dialog, or a dialog at the end. Only the swipe case returns true, so false can mean a
// dialog is waiting, the scene has no controller or the time ran out.
bool ScriptedMatch::WaitForSettle() {
    engine_.RunUntil(
        [&] {
            ShootoutController* s = shot();
            if (!s) return true;
            // The match-over test keeps a touch state left over from the last turn from counting
            // as a new one.
            if (!s->matchOver() && WantsSwipe(*s)) return true;
            if (LessonWaitsForTap()) return true;
            UIManager* ui = UIManager::instance();
            if (ui && (ui->startDialogShown || ui->boostIntroShown)) return true;
            return s->matchOver() && SettledOnDialog();
        },
        MAX_WAIT_SECONDS);
    ShootoutController* s = shot();
    return s && !s->matchOver() && WantsSwipe(*s);
}

// Gives the touch code one point per frame, so the number of points sets how long the swipe lasts:
// three points take four frames, one for the touch down, two for the moves and one for the release
// at the last point. Relies on the parser's minimum of two points. The screen size stays set
// afterwards.
void ScriptedMatch::FeedPath(const MatchAction& a) {
    Input& in = engine_.input();
    in.SetScreenSize(a.screen);
    in.FeedTouchDown(0, a.path.front());
    engine_.RunFrames(1);
    for (size_t i = 1; i < a.path.size(); ++i) {
        in.FeedTouchMove(0, a.path[i]);
        engine_.RunFrames(1);
    }
    in.FeedTouchUp(0, a.path.back());
    engine_.RunFrames(1);
}

namespace BoostControls {

bool ShopOpen(Scene& scene) {
    BoostShopDialog* shop = scene.FindObjectOfType<BoostShopDialog>(true);
    return shop && shop->isOpen();
}

// False only for an open shop, which stops the script. A boost without a button is reported on
// stderr and counts as played, so the same script can run on a level where the boost is still
// locked.
bool PressBoost(Scene& scene, BoostType type, std::string& error) {
    if (ShopOpen(scene)) {
        error = "the boost shop is open; close it first";
        return false;
    }
    BoostPanel* panel = scene.FindObjectOfType<BoostPanel>();
    BoostButtonIngame* button = panel ? panel->ButtonFor(type) : nullptr;
    if (!button) {
        std::fprintf(stderr, "velmora: no %s button (the boost is locked); the press is skipped\n",
                     std::string(BoostTypeName(type)).c_str());
        return true;
    }
    // A press while its boost runs does nothing, as on a disabled button.
    if (Button* b = button->button.Get()) b->Press();
    return true;
}

// True means that the press was delivered, not that the purchase went through; the stock in the
// report shows that. The checks go from the shop to the coin shop on top of it and then to the
// boost on sale.
bool Buy(Scene& scene, BoostType type, int pack, std::string& error) {
    BoostShopDialog* shop = scene.FindObjectOfType<BoostShopDialog>(true);
    if (!shop || !shop->isOpen()) {
        error = "buy with no boost shop open";
        return false;
    }
    if (shop->coinShopOpen()) {
        error = "the coin shop is open over the boost shop; close it first";
        return false;
    }
    if (shop->boostType != type) {
        error = "the boost shop sells " + std::string(BoostTypeName(shop->boostType)) + ", not " +
                std::string(BoostTypeName(type));
        return false;
    }
    // The parser admits packs of 1, 3 and 9, so the last branch stands for 9.
    Handle<Button>& button = pack == 1 ? shop->buttonBuy1 : pack == 3 ? shop->buttonBuy3 : shop->buttonBuy9;
    if (Button* b = button.Get()) b->Press();
    return true;
}

// Closes one layer per call, the top one first: with the coin shop open over the boost shop, a
// script needs two "close" presses to get back to the match.
bool PressClose(Scene& scene, std::string& error) {
    BoostShopDialog* shop = scene.FindObjectOfType<BoostShopDialog>(true);
    if (!shop || !shop->isOpen()) {
        error = "nothing to close: no shop is open";
        return false;
    }
    if (shop->coinShopOpen()) {
        shop->CloseCoinShop();
    } else if (Button* b = shop->buttonClose.Get()) {
        b->Press();
    }
    return true;
}

}  // namespace BoostControls

void ScriptedMatch::WatchVideo() {
    // A watched video runs its whole length on the real clock; a headless frame is 1/60 s of it.
    engine_.RunUntil([] { return !IsVideoPlaying(); }, DesktopAdsService::VIDEO_SECONDS + 2.0f);
    engine_.RunFrames(1);
}

// Finds the button for a dialog action, or null while it can't be pressed yet. needs is set before
// each lookup, so after a failure it names the dialog that was missing. It changes nothing in the
// game, which lets PlayDialogAction ask again every time its wait tests the condition.
Button* FindDialogControl(const MatchAction& a, std::string& needs) {
    UIManager* ui = UIManager::instance();
    const std::string& c = a.control;
    needs = "a match interface";
    if (!ui) return nullptr;
    // A control is pressable once its dialog has come fully in, as a player sees it.
    auto shown = [](Button* b) -> Button* {
        // A button outside any UiDialog, having no entrance to wait for, is ready as soon as it is
        // active.
        if (!b || !b->gameObject().activeInHierarchy()) return nullptr;
        const UiDialog* d = b->GetComponentInParent<UiDialog>();
        return !d || d->isShown() ? b : nullptr;
    };
    if (a.kind == MatchAction::Kind::Continue) {
        needs = "the extra-balls dialog";
        DialogBalls* d = ui->ballsDialog.Get();
        if (!d || !d->isOpen()) return nullptr;
        return shown(c == "gold" ? d->buttonBuy.Get() : c == "video" ? d->buttonVideo.Get() : d->buttonClose.Get());
    }
    // The double-coins dialog is reached through the result screen, so without that screen it
    // can't be found either.
    AfterMatchDialog* result = ui->dialogAftermatchSinglepl.Get();
    if (a.kind == MatchAction::Kind::Double) {
        needs = "the double-coins dialog";
        DialogDoubleCoins* d = result ? result->dialogDoubleRewards.Get() : nullptr;
        if (!d || !d->isOpen()) return nullptr;
        return shown(c == "watch" ? d->buttonWatch.Get() : d->buttonClose.Get());
    }
    PauseDialog* pause = ui->pauseDialog.Get();
    bool paused = pause && pause->isOpen();
    bool onResult = result && result->isOpen();
    if (c == "claim") {
        needs = "the boost introduction";
        BoostIntroDialog* d = ui->boostIntroDialog.Get();
        return d && d->isOpen() ? shown(d->buttonClaim.Get()) : nullptr;
    }
    if (c == "play") {
        needs = "the start dialog";
        StartDialog* d = ui->startDialog.Get();
        return ui->startDialogShown && d ? shown(d->buttonPlay.Get()) : nullptr;
    }
    if (c == "pause") {
        needs = "the match with no dialog up";
        UiDialog* dim = ui->dim.Get();
        // An open dim counts as a dialog in the way even when the game is not paused.
        bool blocked = ui->isPaused() || (dim && dim->isOpen());
        return blocked ? nullptr : shown(ui->pauseButton.Get());
    }
    if (c == "resume" || c == "quit" || c == "sound") {
        needs = "the pause dialog";
        if (!paused) return nullptr;
        return shown(c == "resume" ? pause->buttonBack.Get() : c == "quit" ? pause->buttonQuit.Get() : pause->toggleSound.Get());
    }
    if (c == "restart") {
        needs = "the pause dialog or the result screen";
        // The pause dialog takes precedence: while it is open the result screen's restart is not
        // considered, even if the pause one is hidden, as in multiplayer.
        if (paused) return shown(pause->buttonRestart.Get());
        return onResult ? shown(result->buttonRestart.Get()) : nullptr;
    }
    // What is left is "menu", which is the continue button of the result screen.
    needs = "the result screen";
    return onResult ? shown(result->buttonContinue.Get()) : nullptr;
}

bool IsVideoPlaying() {
    // With no ads service, or one of another type, the cast gives null and no video counts as
    // playing.
    auto* desk = dynamic_cast<DesktopAdsService*>(VideoAds::adsService());
    return VideoAds::instance() && desk && desk->IsShowing();
}

// Works in a fixed order: let the match settle, claim a new boost if play is wanted, wait for the
// button, press it, run one frame so that the press takes effect, then sit through a video if it
// started one. A button that does not appear in time is a script error.
bool ScriptedMatch::PlayDialogAction(const MatchAction& a) {
    UIManager* ui = UIManager::instance();
    // Let the match come to rest first: the dialog a player would press on is up by then.
    if (!(ui && (ui->startDialogShown || ui->boostIntroShown))) WaitForSettle();
    // Play on a boost's unlock level claims the new boost first, as a player must.
    if (a.kind == MatchAction::Kind::Press && a.control == "play") PressClaim();
    std::string needs;
    Button* control = nullptr;
    engine_.RunUntil([&] { return (control = FindDialogControl(a, needs)) != nullptr; }, DIALOG_WAIT_SECONDS);
    if (!control) {
        const char* name = a.kind == MatchAction::Kind::Continue ? "continue"
                           : a.kind == MatchAction::Kind::Double ? "double"
                                                                  : "press";
        error_ = std::string(name) + " " + a.control + " needs " + needs + ", which is not open";
        return false;
    }
    control->Press();
    // For "play" the claim and its lesson were already handled inside PressClaim; this is for a
    // script that names the claim itself.
    if (a.kind == MatchAction::Kind::Press && a.control == "claim") AfterClaim();
    engine_.RunFrames(1);
    if (IsVideoPlaying()) WatchVideo();
    return true;
}

// False stops the script and leaves the reason in error_. An action that merely finds no turn to
// act in, such as a swipe after the match has ended, returns true and is passed over.
bool ScriptedMatch::Play(const MatchAction& a) {
    Scene& scene = engine_.scene();
    // Tested before any waiting, so the script gets a clear error at once and no frames are spent
    // on a swipe that the shop is blocking.
    if ((a.kind == MatchAction::Kind::Swipe || a.kind == MatchAction::Kind::Path) && BoostControls::ShopOpen(scene)) {
        error_ = "the boost shop is open; close it before kicking";
        return false;
    }
    switch (a.kind) {
        case MatchAction::Kind::Swipe:
            if (!WaitForSwipes()) return true;
            // A swipe goes straight to the controller with ready-made kick values and the
            // controller's own power, whereas a path passes through the touch input and its swipe
            // detection.
            shot()->SwipeEnd(a.dx, a.h, a.c, shot()->kickPower());
            engine_.RunFrames(1);
            break;
        case MatchAction::Kind::Path:
            if (!WaitForSwipes()) return true;
            FeedPath(a);
            break;
        case MatchAction::Kind::Boost:
            // As a player would: when the turn waits for the kick.
            if (BoostControls::ShopOpen(scene) || WaitForSwipes())
                if (!BoostControls::PressBoost(scene, a.boost, error_)) return false;
            engine_.RunFrames(1);
            break;
        case MatchAction::Kind::Buy:
            if (!BoostControls::Buy(scene, a.boost, a.pack, error_)) return false;
            engine_.RunFrames(1);
            break;
        case MatchAction::Kind::Press:
            if (a.control != "close") return PlayDialogAction(a);
            if (!BoostControls::PressClose(scene, error_)) return false;
            engine_.RunFrames(1);
            break;
        case MatchAction::Kind::Continue:
        case MatchAction::Kind::Double:
            return PlayDialogAction(a);
        case MatchAction::Kind::Tap:
            // The tap that presses the start dialog's play is that press; a later one may
            // be the lesson's.
            if (!PressPlayIfWaiting()) WaitForLessonTap();
            // The touch is fed whether or not a start dialog was answered first. Down and up lie
            // one frame apart, so the game sees a press and then a release.
            engine_.input().FeedTouchDown(0, a.point);
            engine_.RunFrames(1);
            engine_.input().FeedTouchUp(0, a.point);
            engine_.RunFrames(1);
            break;
        case MatchAction::Kind::Wait:
            // Rounds to the nearest frame: at 1/60 s a frame, 0.51 s is 30.6 frames and runs 31,
            // while 0.005 s is 0.3 of a frame and runs none.
            engine_.RunFrames(static_cast<int>(a.seconds / Engine::HEADLESS_FRAME_TIME + 0.5f));
            break;
    }
    return true;
}

// Looks ahead for a tap that comes before the next kick or boost. For play, tap, swipe the answer
// at 0 is true; for play, swipe it is false. A tap at i itself is passed over, since it is already
// being spent, so tap, swipe gives false at 0. A script that ends without kicking again leaves the
// lesson standing and counts as true.
bool TapsForLesson(const std::vector<MatchAction>& actions, size_t i) {
    using K = MatchAction::Kind;
    if (i >= actions.size()) return true;
    // Any other action starts the search at i itself, so a kick or boost at i answers false
    // straight away.
    for (size_t j = actions[i].kind == K::Tap ? i + 1 : i; j < actions.size(); ++j) {
        const K k = actions[j].kind;
        if (k == K::Tap) return true;
        if (k == K::Swipe || k == K::Path || k == K::Boost) return false;
    }
    return true;
}

// Runs the actions in order until one fails or the match can take no more. Running out of match is
// no error: the remaining actions are dropped and the result is still true.
bool ScriptedMatch::Play(const MatchScript& script) {
    error_.clear();
    for (size_t i = 0; i < script.actions.size(); ++i) {
        const MatchAction& a = script.actions[i];
        bool kick = a.kind == MatchAction::Kind::Swipe || a.kind == MatchAction::Kind::Path;
        bool dialog = a.kind == MatchAction::Kind::Continue || a.kind == MatchAction::Kind::Double ||
                      (a.kind == MatchAction::Kind::Press && a.control != "close");
        // Leaving the level ends the script quietly if a kick, tap, wait or boost comes next, but
        // a dialog press is an error, as it names a control that can't appear any more.
        if (leftTheLevel()) {
            // Once the player has left the level, its dialogs are gone with it.
            if (!dialog) break;
            const char* kind = a.kind == MatchAction::Kind::Continue ? "continue "
                               : a.kind == MatchAction::Kind::Double ? "double "
                                                                      : "press ";
            error_ = "action " + std::to_string(i) + ": " + kind + a.control + " comes after the level was left";
            return false;
        }
        // A finished match takes no more kicks; its dialogs still take presses.
        if (kick && over() && !WaitForSettle()) break;
        // Has to be set before the action runs, because a claim inside it decides at once whether
        // to keep the lesson.
        lessonTap_ = TapsForLesson(script.actions, i);
        if (!Play(a)) {
            // Puts the position, counted from 0, in front of the reason that the single action
            // left in error_.
            error_ = "action " + std::to_string(i) + ": " + error_;
            return false;
        }
    }
    // Let the last kick fly and the match come to rest.
    if (!leftTheLevel()) WaitForSettle();
    return true;
}

// True from the moment that leaving is requested, not only after the new scene has loaded, so no
// action is sent to a level on its way out. No interface at all counts as left too.
bool ScriptedMatch::leftTheLevel() const {
    UIManager* ui = UIManager::instance();
    return !ui || ui->leaving.menu || ui->leaving.restart || engine_.sceneLoadPending();
}

MatchReport ScriptedMatch::Report() const {
    // The saved copy is used only once the rules engine is gone; as long as there is one, a fresh
    // snapshot is taken.
    if (left_ && !GameEngineScript::instance()) return *left_;
    return Snapshot();
}

// Reads the state as it is now and changes nothing. Without a rules engine the match fields keep
// their defaults, while the kicks, boost stock and wallet are still filled in.
MatchReport ScriptedMatch::Snapshot() const {
    MatchReport r;
    r.over = over();
    r.kicks = kicks_;
    if (GameEngineScript* g = GameEngineScript::instance()) {
        const GameEngineScript::Player& me = g->GetPlayer(0);
        r.score = me.score;
        r.stars = g->GetStars();
        r.win = g->IsWin();
        r.hits = me.hits;
        r.ballsShot = me.ballsShot;
        r.ballsLeft = me.ballsLeft;
        r.committed = g->rewardsCommitted();
        // Before the rewards are committed the coins are not final, so 0 is reported. Doubling
        // pays the wallet without touching the player's coins, so it is added here: 80 coins
        // doubled by a factor of 2 give 80 more, reported as 160.
        r.coins = r.committed ? static_cast<int>(me.coins) + g->doubleCoinsGiven() : 0;
        Level level = g->GetLevelConfig().GetLevel();
        r.savedStars = LevelManager::GetLevelStars(level);
        r.savedHighScore = LevelManager::GetHighScore(level);
        // The next level is looked for in the same world, so a world's last level reports none. It
        // is named whenever it is unlocked now, even if it already was before this match.
        Level next(level.world, level.level + 1);
        if (!level.IsSpecial() && LevelManager::HasLevel(next) && LevelManager::IsLevelUnlocked(next))
            r.unlockedNext = next.ToString();
    }
    // Read from the stored player data, not from the match, so the stock is reported even after
    // the level is gone.
    for (BoostType t : ALL_BOOSTS) r.boostStock.emplace_back(BoostTypeName(t), GameData::GetBoosts(t));
    if (UIManager* ui = UIManager::instance()) {
        r.texts = ui->textsShown;
        r.dialogs = ui->dialogsOpened;
        r.continueOffered = ui->ballsDialogShown;
        if (DialogBalls* d = ui->ballsDialog.Get()) r.continueTaken = d->taken();
    }
    ResourceManager& wallet = ResourceManager::instance();
    r.walletCoins = wallet.GetCoins();
    r.walletGoldBalls = wallet.GetGoldBalls();
    r.walletTrophies = wallet.GetTrophies();
    return r;
}

}  // namespace velmora
