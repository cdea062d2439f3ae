// velmora-sim play --level W-L --input SCRIPT.json [--tutorial] [--seed S] [--data-dir D] [--assets D]
// Loads the level scene headless, presses the start dialog's play control, plays the
// script and prints one JSON object: the match so far, or its end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "game/common/Level.h"
#include "game/common/LevelRequest.h"
#include "game/progression/GameData.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhases.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/MyLocalization.h"
#include "game/match/ScriptedMatch.h"
#include "game/progression/LevelManager.h"
#include "sim/SimPlayer.h"
#include "sim/SimArgs.h"
#include "sim/SimCommand.h"

namespace velmora::sim {

namespace {

// ordered_json prints keys in the order they are added, so the order of the list below is the
// order of the output.
nlohmann::ordered_json ToJson(const std::string& level, long long seed, const MatchReport& r) {
    nlohmann::ordered_json kicks = nlohmann::ordered_json::array();
    for (const KickReport& k : r.kicks) {
        // Started as an object so that a kick with no boosts prints {} and not null.
        nlohmann::ordered_json running = nlohmann::ordered_json::object();
        for (const auto& [name, turns] : k.boosts) running[name] = turns;
        nlohmann::ordered_json kick = {{"points", k.points}, {"completed", k.completed}, {"hits", k.hits},
                                       {"boosts", running}};
        // Present only on kicks that gained something, so a reader of the output must allow for
        // its absence.
        if (!k.gained.empty()) kick["gained"] = k.gained;
        kicks.push_back(kick);
    }
    nlohmann::ordered_json stock = nlohmann::ordered_json::object();
    for (const auto& [name, count] : r.boostStock) stock[name] = count;
    // A default-constructed json is null, so an empty name is printed as null instead of "". The
    // next line does the same for unlockedNext.
    nlohmann::ordered_json taken = r.continueTaken.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(r.continueTaken);
    nlohmann::ordered_json next = r.unlockedNext.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(r.unlockedNext);
    return {{"level", level},
            {"seed", seed},
            {"over", r.over},
            {"score", r.score},
            {"stars", r.stars},
            {"win", r.win},
            {"hits", r.hits},
            {"ballsShot", r.ballsShot},
            {"ballsLeft", r.ballsLeft},
            {"kicks", kicks},
            {"boosts", stock},
            {"coins", r.coins},
            {"continue", {{"offered", r.continueOffered}, {"taken", taken}}},
            {"wallet", {{"coins", r.walletCoins}, {"goldBalls", r.walletGoldBalls}, {"trophies", r.walletTrophies}}},
            {"texts", r.texts},
            {"dialogs", r.dialogs},
            {"saved", {{"stars", r.savedStars}, {"highScore", r.savedHighScore}, {"unlockedNext", next}}}};
}

// Flags, script and scene name are checked before the player's store is opened, so a mistyped
// command leaves that store alone. Bad input gives 2; a data folder, scene or match that can't be
// set up gives 1.
int Play(const std::vector<std::string>& raw) {
    SimArgs args;
    std::string err;
    if (!args.Parse(raw, {"--level", "--input", "--seed", "--data-dir", "--assets"}, {"--tutorial"}, err)) return UsageError(err);
    if (!args.positionals().empty()) return UsageError("unexpected argument '" + args.positionals()[0] + "'");
    auto levelText = args.Get("--level");
    auto input = args.Get("--input");
    if (!levelText) return UsageError("play needs --level W-L");
    if (!input) return UsageError("play needs --input SCRIPT.json");
    long long seed = 0;
    if (!args.GetInt("--seed", seed, err)) return UsageError(err);
    std::optional<Level> parsed = Level::TryParse(*levelText);
    if (!parsed) return UsageError("--level must look like 1-1 (world-level, from 1)");
    const Level level = *parsed;
    // World is zero-based here, so the message adds 1 to name the world as it was typed: 9-1 is
    // held as world 8 and reported as "no world 9".
    if (level.world >= Level::WORLDS_COUNT) return UsageError("no world " + std::to_string(level.world + 1));

    std::ifstream file(*input);
    if (!file) return UsageError("can't read the script " + *input);
    std::stringstream text;
    text << file.rdbuf();
    // The script is parsed whole before anything runs, so a syntax error near its end is reported
    // without a kick being played.
    std::optional<MatchScript> script = ParseMatchScript(text.str(), err);
    if (!script) return UsageError(*input + ": " + err);

    std::string sceneName = "LevelWorld" + std::to_string(level.world + 1);
    if (!SceneRegistry::Find(sceneName)) return UsageError("unknown scene '" + sceneName + "'");

    EngineOptions opts;
    SimPlayer player;
    // With freshStore false and no --data-dir, player.store stays null and no ScopedPrefs is made
    // below.
    if (!player.Open(args, opts, /*freshStore=*/false)) return 1;

    // Seeded before the engine and the scene exist, so random draws made while they are set up
    // follow --seed too.
    Random::Seed(static_cast<uint64_t>(seed));
    const bool tutorial = args.Has("--tutorial");
    // The report and the coaching are kept outside the block because they are printed after the
    // engine inside it has been destroyed.
    std::optional<MatchReport> report;
    nlohmann::ordered_json coached;
    {
        // Declared before the engine and so destroyed after it: the player's store stays installed
        // while the engine shuts down. The store itself belongs to player, which outlives both.
        std::optional<ScopedPrefs> prefs;
        if (player.store) prefs.emplace(*player.store);
        Engine engine(opts);
        // Texts on screen are English in every run, whatever the machine's language.
        MyLocalization::instance().SetLanguage("en");
        // This check needs the engine's scene, so unlike the other input checks it comes after the
        // store is opened. It still returns 2, as a level that does not exist is bad input.
        if (!LevelManager::Ensure(engine.scene()).GetLevelConfig(level))
            return UsageError("no level " + *levelText + " in the level files");
        ScriptedMatch match(engine);
        // The tutorial flag travels to the level scene inside the request.
        if (!engine.LoadSceneNow(sceneName, LevelRequest{level, false, tutorial})) {
            std::fprintf(stderr, "velmora-sim: scene '%s' did not load\n", sceneName.c_str());
            return 1;
        }
        // A scene can load and still hold no match; that is told apart here from a failed load,
        // though both return 1.
        if (!match.Begin()) {
            std::fprintf(stderr, "velmora-sim: scene '%s' has no match in it\n", sceneName.c_str());
            return 1;
        }
        // An action that can't be played ends the run with status 2 and the script's name in the
        // message. No JSON is printed for the kicks before it.
        if (!match.Play(*script)) return UsageError(*input + ": " + match.error());
        report = match.Report();
        if (tutorial) {
            // The coaching as it happened: the coach, the tap, each practice step and kick.
            nlohmann::ordered_json steps = nlohmann::ordered_json::array();
            // Without a TutorialStartGame in the scene, steps stays an empty array and the
            // tutorial block is still printed.
            if (auto* phase = engine.scene().FindObjectOfType<TutorialStartGame>(true))
                for (const std::string& s : phase->log) steps.push_back(s);
            coached = {{"steps", steps}, {"completed", GameData::GetIsTutorialComplete()},
                       {"running", TutorialController::Running() != nullptr}};
        } else if (auto* lesson = engine.scene().FindObjectOfType<TutorialBoostPhase>(true); lesson && !lesson->log.empty()) {
            // The boost's lesson on its unlock level, when the script took it.
            nlohmann::ordered_json steps = nlohmann::ordered_json::array();
            // Reached only when the lesson's log has entries, so a lesson that was never taken
            // adds nothing to the output.
            for (const std::string& s : lesson->log) steps.push_back(s);
            coached = {{"lesson", std::string(BoostTypeName(lesson->boostType))},
                       {"steps", steps},
                       {"running", TutorialController::Running() != nullptr}};
        }
    }
    // The report is always set here, since each early exit above returned from the function.
    nlohmann::ordered_json out = ToJson(*levelText, seed, *report);
    // coached is still null when there was no tutorial and no lesson, and the key is then left out
    // altogether.
    if (!coached.is_null()) out["tutorial"] = coached;
    std::printf("%s\n", out.dump().c_str());
    return 0;
}

}  // namespace

VELMORA_SIM_COMMAND("play", "velmora-sim play --level W-L --input SCRIPT.json [--tutorial] [--seed S] [--data-dir D] [--assets D]",
                    Play);

}  // namespace velmora::sim
