// velmora-sim prefs init|dump|set|delete --data-dir D: the player's store from the shell.
//   init    what the start-up scene does on a first run (defaults, starting wallet), then dump
//   dump    one JSON object, key -> {"type": "int"|"float"|"string", "value": ...}, sorted by key
//   set     KEY VALUE --type int|float|string
//   delete  KEY
// Bad input or an unusable folder: one line on stderr, exit status 2, the store unchanged.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "game/common/JsonText.h"
#include "game/progression/GameInitializer.h"
#include "sim/SimArgs.h"
#include "sim/SimCommand.h"

namespace velmora::sim {
namespace {

constexpr const char* USAGE =
    "velmora-sim prefs init|dump --data-dir D | prefs set --data-dir D KEY VALUE --type int|float|string | "
    "prefs delete --data-dir D KEY";

// A float as JSON with the digits it was stored with (0.1, not 0.10000000149011612).
nlohmann::json FloatJson(float f) {
    if (!std::isfinite(f)) return nullptr;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    std::string ignored;  // our own digits: always a number
    return ParseJson(std::string_view(buf, static_cast<size_t>(end - buf)), ignored).value_or(nullptr);
}

void PrintDump(const PrefsStore& store) {
    // Keys in byte order, as Keys() sorts them. A key or text that is not UTF-8 (a bit
    // flipped on disk) is printed with U+FFFD in place of its bad bytes.
    nlohmann::json out = nlohmann::json::object();
    for (const std::string& key : store.Keys()) {  // sorted
        const PrefValue& v = *store.Find(key);
        nlohmann::json entry;
        entry["type"] = PrefTypeName(PrefTypeOf(v));
        if (const int* i = std::get_if<int>(&v)) entry["value"] = *i;
        else if (const float* f = std::get_if<float>(&v)) entry["value"] = FloatJson(*f);
        else entry["value"] = std::get<std::string>(v);
        out[key] = std::move(entry);
    }
    std::printf("%s\n", DumpJson(out, 2).c_str());
}

// The whole text must be the number; ints are 32-bit, floats finite.
std::optional<PrefValue> ParseValue(const std::string& text, const std::string& type, std::string& error) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (type == "string") {
        if (IsUtf8(text)) return PrefValue(text);
        error = "a string value must be UTF-8 text";
        return std::nullopt;
    }
    if (type == "int") {
        int i = 0;
        auto [ptr, ec] = std::from_chars(first, last, i);
        if (ec == std::errc::result_out_of_range) error = "'" + text + "' is out of range for an int";
        else if (ec != std::errc() || ptr != last || text.empty()) error = "'" + text + "' is not an int";
        else return PrefValue(i);
        return std::nullopt;
    }
    if (type == "float") {
        float f = 0;
        auto [ptr, ec] = std::from_chars(first, last, f);
        if (ec != std::errc() || ptr != last || text.empty() || !std::isfinite(f)) {
            error = "'" + text + "' is not a finite float";
            return std::nullopt;
        }
        return PrefValue(f);
    }
    error = "--type must be int, float or string, not '" + type + "'";
    return std::nullopt;
}

// Opens the store file; on failure a one-line error (the file is left as it was). The
// store's own log lines stay off stderr so a failure reads as exactly one line.
std::unique_ptr<PrefsStore> OpenStore(const std::string& dataDir) {
    Log::SetStderr(false);
    PrefsStore::OpenResult opened = PrefsStore::OpenInDataDir(dataDir);
    Log::SetStderr(true);
    if (!opened.ok()) {
        UsageError("can't use the store in " + dataDir + ": " + opened.error);
        return nullptr;
    }
    if (!opened.movedAside.empty())
        std::fprintf(stderr, "velmora-sim: warning: the damaged store was moved aside to %s; starting empty\n",
                     opened.movedAside.c_str());
    return std::move(opened.store);
}

// Saves; on failure one line saying why (the store's own log line stays off stderr).
bool SaveOrSay(PrefsStore& store) {
    Log::SetStderr(false);
    bool saved = store.Save();
    Log::SetStderr(true);
    if (saved) return true;
    UsageError("can't save the store " + store.path().string() + ": " + store.lastError());
    return false;
}

int RunPrefs(const std::vector<std::string>& raw) {
    if (raw.empty()) return UsageError(std::string("prefs needs a subcommand: ") + USAGE);
    const std::string sub = raw[0];
    std::vector<std::string> rest(raw.begin() + 1, raw.end());
    SimArgs args;
    std::string err;
    if (!args.Parse(rest, {"--data-dir", "--type"}, {}, err)) return UsageError(err);
    std::optional<std::string> dataDir = args.Get("--data-dir");
    if (!dataDir || dataDir->empty()) return UsageError("prefs " + sub + " needs --data-dir D");
    const std::vector<std::string>& pos = args.positionals();
    auto expectPositionals = [&](size_t n) -> bool {
        if (pos.size() == n) return true;
        UsageError("prefs " + sub + " takes " + std::to_string(n) + " argument(s), got " + std::to_string(pos.size()) +
                   "; usage: " + USAGE);
        return false;
    };
    if (sub != "set" && args.Has("--type")) return UsageError("--type goes with prefs set only");

    if (sub == "init" || sub == "dump") {
        if (!expectPositionals(0)) return 2;
        std::unique_ptr<PrefsStore> store = OpenStore(*dataDir);
        if (!store) return 2;
        if (sub == "init") {
            ScopedPrefs installed(*store);
            GameInitializer::ApplyFirstRun();
            if (store->pendingChanges() != 0 && !SaveOrSay(*store)) return 2;
        }
        PrintDump(*store);
        return 0;
    }
    if (sub == "set") {
        if (!expectPositionals(2)) return 2;
        std::optional<std::string> type = args.Get("--type");
        if (!type) return UsageError("prefs set needs --type int|float|string");
        std::optional<PrefValue> value = ParseValue(pos[1], *type, err);
        if (!value) return UsageError(err);
        if (pos[0].empty()) return UsageError("the key must not be empty");
        if (!IsUtf8(pos[0])) return UsageError("the key must be UTF-8 text");
        std::unique_ptr<PrefsStore> store = OpenStore(*dataDir);
        if (!store) return 2;
        store->Set(pos[0], std::move(*value));
        return SaveOrSay(*store) ? 0 : 2;
    }
    if (sub == "delete") {
        if (!expectPositionals(1)) return 2;
        std::unique_ptr<PrefsStore> store = OpenStore(*dataDir);
        if (!store) return 2;
        store->DeleteKey(pos[0]);
        return SaveOrSay(*store) ? 0 : 2;
    }
    return UsageError("unknown prefs subcommand '" + sub + "'; usage: " + USAGE);
}

}  // namespace

VELMORA_SIM_COMMAND("prefs", USAGE, RunPrefs);

}  // namespace velmora::sim
