// velmora-sim ui [--scene NAME] --input SCRIPT.json [--data-dir D] [--seed S] [--lang xx]
//                [--assets D] [--trace]
// Runs the game headless from the start-up scene (or NAME) as the window would, plays a
// script of presses on the interface — and of kicks while a level is open — and prints
// what the player sees: the scene, the open dialogs, the menu page, the texts shown, the
// buttons a press would reach, the wallet and the energy.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "game/common/SceneFlow.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GameInitializer.h"
#include "game/progression/ResourceManager.h"
#include "game/services/ExternalLinks.h"
#include "game/services/IUrlOpener.h"
#include "game/progression/GameDataCustomize.h"
#include "game/ui/CustomizeItems.h"
#include "game/ui/LevelButtonScript.h"
#include "game/ui/MainMenuScript.h"
#include "game/ui/RunObjects.h"
#include "game/ui/UiInspector.h"
#include "game/ui/WorldSelectionScript.h"
#include "game/uikit/DialogStack.h"
#include "sim/SimPlayer.h"
#include "sim/SimArgs.h"
#include "sim/SimCommand.h"
#include "game/ui/UiScript.h"

namespace velmora::sim {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// How long a press waits for its target to come in (a dialog popping up, a page sliding).
constexpr float SHOW_WAIT_SECONDS = 2.0f;

// A text shown on screen comes from a strings file: a byte in it that is not UTF-8 is
// printed as U+FFFD rather than ending the run.
std::string Dump(const ordered_json& state) { return state.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

// The switch has no default, so a compiler can warn when a new MenuScreen has no name here; such a
// value prints as "?".
const char* ScreenName(MenuScreen s) {
    switch (s) {
        case MenuScreen::MainMenu: return "MainMenu";
        case MenuScreen::LevelSelectMenu: return "LevelSelectMenu";
        case MenuScreen::MultiplayerMenu: return "MultiplayerMenu";
    }
    return "?";
}

// Carries out script actions one at a time on a running engine and describes the result. One
// ScriptedMatch is kept across match actions while the same scene load lasts, so several of them
// can continue one match.
class UiRun {
public:
    UiRun(Engine& engine, RecordingUrlOpener& links) : engine_(engine), links_(links), inspector_(engine) {
        // The handler captures this, so a UiRun must not be moved or copied once it is built.
        loads_ = engine.OnSceneLoaded.Subscribe([this](const std::string&) { ++sceneLoads_; });
    }

    // Whether the script's next kick or tap in a match is a tap (it takes a boost's lesson).
    void ExpectLessonTap(bool taps) { lessonTap_ = taps; }

    void Frames(float seconds) {
        // Rounds to the nearest whole frame: 2.6 frames' worth of time runs 3, and 0.4 of a frame
        // runs none.
        int n = static_cast<int>(std::lround(seconds / Engine::HEADLESS_FRAME_TIME));
        engine_.RunFrames(n);
    }

    // False with `error` set when the action can't be done.
    bool Do(const UiAction& a, std::string& error) {
        Input& in = engine_.input();
        switch (a.kind) {
            case UiAction::Kind::Click: {
                GameObject* target = inspector_.WaitForClickable(a.target, SHOW_WAIT_SECONDS);
                if (!target) {
                    error = "no shown, clickable '" + a.target + "'";
                    return false;
                }
                // The centre is read after the wait, so a button that slid into place is pressed
                // where it is now.
                Vec2 at = UiInspector::Centre(*target);
                // Down and up are fed with a frame between them, so that the interface sees the
                // press and the release as separate steps.
                in.FeedTouchDown(0, at);
                engine_.RunFrames(1);
                in.FeedTouchUp(0, at);
                engine_.RunFrames(1);
                return true;
            }
            case UiAction::Kind::Back:
                // As with a touch, the key is held for one frame before it is let go.
                in.FeedKey(KeyCode::Escape, true);
                engine_.RunFrames(1);
                in.FeedKey(KeyCode::Escape, false);
                engine_.RunFrames(1);
                return true;
            case UiAction::Kind::Drag: {
                // At least two moves are made, even for a drag of 0 seconds; one that lasts ten
                // frames gets ten.
                int steps = std::max(2, static_cast<int>(std::lround(a.seconds / Engine::HEADLESS_FRAME_TIME)));
                in.FeedTouchDown(0, a.from);
                engine_.RunFrames(1);
                for (int i = 1; i <= steps; ++i) {
                    // Positions are evenly spaced on the line. With 4 steps the finger is a
                    // quarter of the way after the first and exactly at a.to after the fourth, so
                    // the release below happens without a further jump.
                    in.FeedTouchMove(0, a.from + (a.to - a.from) * (static_cast<float>(i) / steps));
                    engine_.RunFrames(1);
                }
                in.FeedTouchUp(0, a.to);
                engine_.RunFrames(1);
                return true;
            }
            case UiAction::Kind::Wait: Frames(a.seconds); return true;
            case UiAction::Kind::Match: return PlayMatch(a, error);
        }
        return true;
    }

    // A snapshot that presses nothing and runs no frames. Where there is no main menu or no energy
    // manager, page or energy is null; match is left out entirely unless one belongs to the
    // current scene load.
    ordered_json State() const {
        ordered_json out;
        out["scene"] = engine_.sceneName();
        ordered_json dialogs = ordered_json::array();
        // With no dialog stack the list stays an empty array, the same as with no dialog open.
        if (DialogStack* stack = DialogStack::instance())
            for (Component* w : stack->Windows()) dialogs.push_back(w->gameObject().name);
        out["dialogs"] = dialogs;
        if (MainMenuScript* menu = engine_.scene().FindObjectOfType<MainMenuScript>()) {
            ordered_json page{{"menu", ScreenName(menu->screen())}};
            if (auto* worlds = engine_.scene().FindObjectOfType<WorldSelectionScript>(true)) page["world"] = worlds->page();
            out["page"] = page;
        } else {
            out["page"] = nullptr;
        }
        out["texts"] = inspector_.ShownTexts();
        // Fetched once and passed along with each button, so that every short name is worked out
        // against the same set that is printed.
        std::vector<GameObject*> clickables = inspector_.Clickables();
        ordered_json buttons = ordered_json::array();
        for (GameObject* o : clickables) buttons.push_back(inspector_.ShortName(*o, clickables));
        out["buttons"] = buttons;
        ResourceManager& w = ResourceManager::instance();
        out["wallet"] = {{"coins", w.GetCoins()},
                         {"goldBalls", w.GetGoldBalls()},
                         {"trophies", w.GetTrophies()},
                         {"stars", w.GetStars()}};
        ordered_json timed = ordered_json::object();
        for (SpecialItemId item : {SpecialItemId::WindPropellor, SpecialItemId::CoinCaptainBanner, SpecialItemId::ComboBelt})
            timed[SpecialItemName(item)] = GameDataCustomize::GetSpecialItemTimeLeft(item);
        out["equipped"] = {{"shirt", GameDataCustomize::GetEquippedShirt()},
                           {"hat", static_cast<int>(GameDataCustomize::GetEquippedHat())},
                           {"secondsLeft", timed}};
        if (EnergyManager* e = EnergyManager::instance()) {
            // Kept to one decimal: 3.14 is printed as 3.1.
            out["energy"] = {{"energy", std::round(e->energy() * 10.0f) / 10.0f},
                             {"available", e->GetAttemptsAvailable()},
                             {"max", e->GetMaxAttempts()},
                             {"nextInSeconds", e->GetSecondsToNextLife()}};
        } else {
            out["energy"] = nullptr;
        }
        // Only buttons in the middle of unlocking are listed, so this is normally an empty array.
        ordered_json unlocking = ordered_json::array();
        for (LevelButtonScript* b : engine_.scene().FindObjectsOfType<LevelButtonScript>())
            if (b->unlocking()) unlocking.push_back(b->id().ToString());
        out["unlocking"] = unlocking;
        out["links"] = links_.opened;
        // After a scene change the old ScriptedMatch still exists but its level is gone, so it
        // must not be asked for a report.
        if (match_ && matchLoads_ == sceneLoads_) {
            MatchReport r = match_->Report();
            out["match"] = {{"over", r.over}, {"score", r.score}, {"stars", r.stars}, {"ballsLeft", r.ballsLeft}};
        }
        return out;
    }

private:
    // Fails with error set when no level is open or an action of the match can't be played.
    bool PlayMatch(const UiAction& a, std::string& error) {
        if (!engine_.scene().FindObjectOfType<ShootoutController>()) {
            error = "no level is open";
            return false;
        }
        // The load count is compared and not the scene's name, so restarting the same level also
        // begins a new ScriptedMatch.
        if (!match_ || matchLoads_ != sceneLoads_) {
            match_ = std::make_unique<ScriptedMatch>(engine_);
            matchLoads_ = sceneLoads_;
            match_->Begin();
        }
        // Passed on for every match action, because the answer can change between two actions of
        // the same match.
        match_->ExpectLessonTap(lessonTap_);
        if (!match_->Play(a.match)) {
            error = match_->error();
            return false;
        }
        return true;
    }

    // Engine and link recorder are borrowed: both must outlive this object, as they do in Ui,
    // where they are declared before it.
    Engine& engine_;
    RecordingUrlOpener& links_;
    UiInspector inspector_;
    std::unique_ptr<ScriptedMatch> match_;
    bool lessonTap_ = false;
    int sceneLoads_ = 0;
    // -1 matches no load count, so no match is current at first. If a level opens as load 1, its
    // match is stored with 1; going back to the menu makes sceneLoads_ 2 and the match is out of
    // date.
    int matchLoads_ = -1;
    // Declared last and so destroyed first, before the counter its handler writes to.
    Subscription loads_;
};

// Checks the flags, scene name and script first, then opens the player and runs the actions in
// order. Status 2 means bad input or an action that could not be done, 1 a player or scene that
// could not be set up.
int Ui(const std::vector<std::string>& raw) {
    SimArgs args;
    std::string err;
    if (!args.Parse(raw, {"--scene", "--input", "--seed", "--data-dir", "--assets", "--lang"}, {"--trace"}, err))
        return UsageError(err);
    if (!args.positionals().empty()) return UsageError("unexpected argument '" + args.positionals()[0] + "'");
    auto input = args.Get("--input");
    if (!input) return UsageError("ui needs --input SCRIPT.json");
    long long seed = 0;
    if (!args.GetInt("--seed", seed, err)) return UsageError(err);
    std::string sceneName = args.Get("--scene").value_or(SceneFlow::STARTUP);
    if (!SceneRegistry::Find(sceneName)) return UsageError("unknown scene '" + sceneName + "'");
    std::string lang = args.Get("--lang").value_or("");
    // Exactly two lowercase letters, so "DE" and "deu" are refused. The casts are needed because
    // islower is undefined for a negative char.
    if (!lang.empty() && (lang.size() != 2 || !std::islower(static_cast<unsigned char>(lang[0])) ||
                          !std::islower(static_cast<unsigned char>(lang[1]))))
        return UsageError("--lang takes a two-letter language code such as de");

    std::ifstream file(*input);
    if (!file) return UsageError("can't read the script " + *input);
    std::stringstream text;
    text << file.rdbuf();
    std::optional<std::vector<UiAction>> script = ParseUiScript(text.str(), err);
    if (!script) return UsageError(*input + ": " + err);
    const std::vector<UiAction>& actions = *script;

    EngineOptions opts;
    // A fresh player keeps their run in the temporary folder, like a real one would.
    SimPlayer player;
    if (!player.Open(args, opts, /*freshStore=*/true)) return 1;

    Random::Seed(static_cast<uint64_t>(seed));
    RunObjects::languageOverride = lang;
    RecordingUrlOpener links;
    // The opener is held as a pointer to a local, which is why it is cleared again before this
    // function ends.
    ExternalLinks::SetOpener(&links);
    int status = 0;
    {
        // Destruction runs in reverse, so the engine goes first and the store is still installed
        // while it shuts down.
        std::optional<ScopedPrefs> prefs;
        if (player.store) prefs.emplace(*player.store);
        Engine engine(opts);
        // The first-run defaults and the starting wallet, as the window applies them.
        GameInitializer::ApplyFirstRun();
        RunObjects::Ensure(engine.scene());
        if (!engine.LoadSceneNow(sceneName)) {
            std::fprintf(stderr, "velmora-sim: scene '%s' did not load\n", sceneName.c_str());
            return 1;
        }
        UiRun run(engine, links);
        // Gives the new scene one frame before the first action or the final state looks at it.
        engine.RunFrames(1);
        // The match actions alone, to read ahead whether the script taps for a boost's lesson.
        std::vector<MatchAction> matchActions;
        std::vector<size_t> matchIndex(actions.size());
        for (size_t i = 0; i < actions.size(); ++i) {
            // Each action gets the index of the next match action at or after it. Click, match,
            // wait, match gives 0, 0, 1, 1; an action after the last match gets
            // matchActions.size().
            matchIndex[i] = matchActions.size();
            if (actions[i].kind == UiAction::Kind::Match) matchActions.push_back(actions[i].match);
        }
        for (size_t i = 0; i < actions.size(); ++i) {
            std::string why;
            // Set again before every action, since UiRun keeps the last value it was given.
            run.ExpectLessonTap(TapsForLesson(matchActions, matchIndex[i]));
            if (!run.Do(actions[i], why)) {
                // Actions are counted from 0 in this message. The run stops here, as later presses
                // would rely on a screen that never came.
                std::fprintf(stderr, "velmora-sim: action %zu (%s): %s\n", i, actions[i].name.c_str(), why.c_str());
                status = 2;
                break;
            }
            // The final state is printed once more after the loop, so a traced script of 3 actions
            // that all work prints 4 lines.
            if (args.Has("--trace")) std::printf("%s\n", Dump(run.State()).c_str());
        }
        if (status == 0) std::printf("%s\n", Dump(run.State()).c_str());
        // Done while the engine still exists, and after a failed action too, so the run ends with
        // the application losing focus either way.
        engine.SetApplicationFocus(false);
    }
    ExternalLinks::SetOpener(nullptr);
    RunObjects::languageOverride.clear();
    // Saved after the engine is gone, so changes made during its shutdown are included. A run that
    // stopped at a failed action also gets here and keeps what it had done.
    if (player.store && player.store->pendingChanges() > 0) player.store->Save();
    return status;
}

}  // namespace

VELMORA_SIM_COMMAND("ui",
                    "velmora-sim ui [--scene NAME] --input SCRIPT.json [--data-dir D] [--seed S] [--lang xx] "
                    "[--assets D] [--trace]",
                    Ui);

}  // namespace velmora::sim
