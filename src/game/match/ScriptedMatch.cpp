#include "game/match/ScriptedMatch.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "game/match/GameEngineScript.h"
#include "engine/Button.h"
#include "game/match/AfterMatchDialog.h"
#include "game/match/DialogBalls.h"
#include "game/match/DialogDoubleCoins.h"
#include "game/match/PauseDialog.h"
#include "game/match/ShootoutController.h"
#include "game/match/StartDialog.h"
#include "game/match/UIManager.h"
#include "game/progression/LevelManager.h"
#include "game/progression/ResourceManager.h"
#include "game/services/DesktopAdsService.h"
#include "game/services/VideoAds.h"
#include "game/uikit/UiDialog.h"

namespace velmora {

namespace {

using nlohmann::json;

bool Number(const json& obj, const char* key, float& out, std::string& what) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        what = std::string("lacks '") + key + "'";
        return false;
    }
    if (!it->is_number()) {
        what = std::string("'") + key + "' is not a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool Point(const json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = Vec2(v[0].get<float>(), v[1].get<float>());
    return true;
}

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
        bool known = key == "swipe" || key == "path" || key == "tap" || key == "wait" || key == "continue" ||
                     key == "double" || key == "press";
        if (!known && !(isPath && key == "screen")) {
            what = "names an unknown action '" + key + "'";
            return false;
        }
    }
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
        if (!it->is_number() || it->get<float>() < 0.0f) {
            what = "'wait' is not a number of seconds";
            return false;
        }
        out.seconds = it->get<float>();
        return true;
    }
    struct Choice {
        const char* key;
        MatchAction::Kind kind;
        std::vector<std::string> allowed;
    };
    static const Choice choices[] = {
        {"continue", MatchAction::Kind::Continue, {"gold", "video", "close"}},
        {"double", MatchAction::Kind::Double, {"watch", "close"}},
        {"press", MatchAction::Kind::Press, {"play", "restart", "menu", "pause", "resume", "quit", "sound"}},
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
        out.choice = it->get<std::string>();
        return true;
    }
    what = "names an unknown action '" + a.begin().key() + "'";
    return false;
}

}  // namespace

std::optional<MatchScript> ParseMatchScript(std::string_view text, std::string& error) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "script is not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("actions") || !doc["actions"].is_array()) {
        error = "script needs {\"actions\": [...]}";
        return std::nullopt;
    }
    MatchScript script;
    const json& actions = doc["actions"];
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

ScriptedMatch::ScriptedMatch(Engine& engine) : engine_(engine) {
    kickSub_ = ShootoutController::OnStartKick.Subscribe([this](float, float) {
        kicks_.emplace_back();
        kickOpen_ = true;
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

KickReport& ScriptedMatch::Current() {
    if (kicks_.empty()) kicks_.emplace_back();
    return kicks_.back();
}

ShootoutController* ScriptedMatch::shot() const { return engine_.scene().FindObjectOfType<ShootoutController>(); }

bool ScriptedMatch::over() const {
    ShootoutController* s = shot();
    return !s || s->GetAIState() == -1;
}

bool ScriptedMatch::Begin() {
    ShootoutController* s = shot();
    if (!s) return false;
    // The scene's first frame runs every Start, so the start dialog is up.
    if (engine_.time().frameCount() == 0) engine_.RunFrames(1);
    return true;
}

void ScriptedMatch::PressPlayIfWaiting() {
    UIManager* ui = UIManager::instance();
    if (!ui || !ui->startDialogShown) return;
    StartDialog* d = ui->startDialog.Get();
    if (Button* play = d ? d->buttonPlay.Get() : nullptr)
        play->Press();
    else
        shot()->OnStartGame();
}

bool ScriptedMatch::WaitForSwipes() {
    PressPlayIfWaiting();
    engine_.RunUntil(
        [&] {
            ShootoutController* s = shot();
            return over() || s->GetTouchState() == TouchState::DetectSwipes;
        },
        MAX_WAIT_SECONDS);
    return !over() && shot()->GetTouchState() == TouchState::DetectSwipes;
}

namespace {
// A dialog the match ends on (the extra balls, the result) is up and done moving in.
bool SettledOnDialog() {
    UIManager* ui = UIManager::instance();
    if (!ui) return false;
    DialogBalls* balls = ui->ballsDialog.Get();
    // An offer already taken is on its way out; the match is not at rest until it has gone.
    if (balls && balls->isOpen()) return balls->taken().empty() && !IsVideoPlaying();
    return ui->afterMatchShown && !IsVideoPlaying();
}
}  // namespace

bool ScriptedMatch::WaitForSettle() {
    engine_.RunUntil(
        [&] {
            ShootoutController* s = shot();
            if (!s) return true;
            if (!s->matchOver() && s->GetTouchState() == TouchState::DetectSwipes) return true;
            UIManager* ui = UIManager::instance();
            if (ui && ui->startDialogShown) return true;
            return s->matchOver() && SettledOnDialog();
        },
        MAX_WAIT_SECONDS);
    ShootoutController* s = shot();
    return s && !s->matchOver() && s->GetTouchState() == TouchState::DetectSwipes;
}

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

bool ScriptedMatch::Play(const MatchAction& a) {
    switch (a.kind) {
        case MatchAction::Kind::Swipe:
            if (!WaitForSwipes()) return true;
            shot()->SwipeEnd(a.dx, a.h, a.c, shot()->kickPower());
            engine_.RunFrames(1);
            break;
        case MatchAction::Kind::Path:
            if (!WaitForSwipes()) return true;
            FeedPath(a);
            break;
        case MatchAction::Kind::Tap:
            PressPlayIfWaiting();
            engine_.input().FeedTouchDown(0, a.point);
            engine_.RunFrames(1);
            engine_.input().FeedTouchUp(0, a.point);
            engine_.RunFrames(1);
            break;
        case MatchAction::Kind::Wait:
            engine_.RunFrames(static_cast<int>(a.seconds / Engine::HEADLESS_FRAME_TIME + 0.5f));
            break;
        case MatchAction::Kind::Continue:
        case MatchAction::Kind::Double:
        case MatchAction::Kind::Press:
            return PlayDialogAction(a);
    }
    return true;
}

void ScriptedMatch::WatchVideo() {
    // A watched video runs its whole length on the real clock; a headless frame is 1/60 s of it.
    engine_.RunUntil([] { return !IsVideoPlaying(); }, DesktopAdsService::VIDEO_SECONDS + 2.0f);
    engine_.RunFrames(1);
}

Button* FindDialogControl(const MatchAction& a, std::string& needs) {
    UIManager* ui = UIManager::instance();
    const std::string& c = a.choice;
    needs = "a match interface";
    if (!ui) return nullptr;
    // A control is pressable once its dialog has come fully in, as a player sees it.
    auto shown = [](Button* b) -> Button* {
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
    if (c == "play") {
        needs = "the start dialog";
        StartDialog* d = ui->startDialog.Get();
        return ui->startDialogShown && d ? shown(d->buttonPlay.Get()) : nullptr;
    }
    if (c == "pause") {
        needs = "the match with no dialog up";
        UiDialog* dim = ui->dim.Get();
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
        if (paused) return shown(pause->buttonRestart.Get());
        return onResult ? shown(result->buttonRestart.Get()) : nullptr;
    }
    needs = "the result screen";
    return onResult ? shown(result->buttonContinue.Get()) : nullptr;
}

bool IsVideoPlaying() {
    auto* desk = dynamic_cast<DesktopAdsService*>(VideoAds::adsService());
    return VideoAds::instance() && desk && desk->IsShowing();
}

bool ScriptedMatch::PlayDialogAction(const MatchAction& a) {
    UIManager* ui = UIManager::instance();
    // Let the match come to rest first: the dialog a player would press on is up by then.
    if (!(ui && ui->startDialogShown)) WaitForSettle();
    std::string needs;
    Button* control = nullptr;
    engine_.RunUntil([&] { return (control = FindDialogControl(a, needs)) != nullptr; }, DIALOG_WAIT_SECONDS);
    if (!control) {
        const char* name = a.kind == MatchAction::Kind::Continue ? "continue"
                           : a.kind == MatchAction::Kind::Double ? "double"
                                                                  : "press";
        error_ = "action " + std::to_string(index_) + " (" + name + " " + a.choice + ") needs " + needs +
                 ", which is not open";
        return false;
    }
    control->Press();
    engine_.RunFrames(1);
    if (IsVideoPlaying()) WatchVideo();
    return true;
}

bool ScriptedMatch::Play(const MatchScript& script) {
    error_.clear();
    for (index_ = 0; index_ < script.actions.size(); ++index_) {
        const MatchAction& a = script.actions[index_];
        bool kick = a.kind == MatchAction::Kind::Swipe || a.kind == MatchAction::Kind::Path;
        // A finished match takes no more kicks; its dialogs still take presses.
        if (kick && over() && !WaitForSettle()) break;
        if (!Play(a)) return false;
        if (leftTheLevel()) break;
    }
    // Let the last kick fly and the match come to rest.
    if (!leftTheLevel()) WaitForSettle();
    return true;
}

bool ScriptedMatch::leftTheLevel() const {
    UIManager* ui = UIManager::instance();
    return !ui || ui->leaving.menu || ui->leaving.restart || engine_.sceneLoadPending();
}

MatchReport ScriptedMatch::Report() const {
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
        r.coins = r.committed ? static_cast<int>(me.coins) + g->doubleCoinsGiven() : 0;
        Level level = g->GetLevelConfig().GetLevel();
        r.savedStars = LevelManager::GetLevelStars(level);
        r.savedHighScore = LevelManager::GetHighScore(level);
        Level next(level.world, level.level + 1);
        if (!level.IsSpecial() && LevelManager::HasLevel(next) && LevelManager::IsLevelUnlocked(next))
            r.unlockedNext = next.ToString();
    }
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
