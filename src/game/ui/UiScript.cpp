/*
 * Turns script text into a list of actions, checking each one before anything is run.
 * ParseUiScript handles the outer object and the index in errors, while ParseUiAction handles one
 * entry: interface actions are read here, and the rest are handed to the match script reader. The
 * first bad entry discards the whole list.
 */
#include "game/ui/UiScript.h"

#include <nlohmann/json.hpp>

#include "game/common/JsonText.h"

namespace velmora {
namespace {

using nlohmann::json;

bool Point(const json& v, Vec2& out) { return JsonPoint(v, out.x, out.y); }

// Seconds from 0 to a day of game time, as play's waits.
bool Seconds(const json& v, float& out) {
    // Both ends of the range are accepted, and `out` keeps its value on failure.
    std::optional<float> s = JsonFloat(v);
    if (!s || *s < 0.0f || *s > MatchAction::MAX_WAIT_SECONDS) return false;
    out = *s;
    return true;
}

// One action, or false with `what` saying what is wrong with it.
bool ParseUiAction(const json& a, UiAction& out, std::string& what) {
    if (!a.is_object() || a.empty()) {
        what = "is not an object naming one action";
        return false;
    }
    // The JSON library keeps object keys sorted, so this is the alphabetically first key and not
    // the first one written. An entry with "click" and "drag" arrives as "click" and is refused
    // for its size of 2.
    const std::string key = a.begin().key();
    out.name = Excerpt(key, 40);
    // "wait" counts as an interface action when it stands alone; with further keys it goes on to
    // the match reader.
    bool ui = key == "click" || key == "back" || key == "drag" || (key == "wait" && a.size() == 1);
    if (ui && a.size() != 1) {
        what = "names more than one action";
        return false;
    }
    const json& v = a.begin().value();
    if (key == "click") {
        if (!v.is_string() || v.get<std::string>().empty()) {
            what = "'click' needs an object's name or path";
            return false;
        }
        out.kind = UiAction::Kind::Click;
        out.target = v.get<std::string>();
        return true;
    }
    if (key == "back") {
        out.kind = UiAction::Kind::Back;
        return true;
    }
    if (key == "drag") {
        out.kind = UiAction::Kind::Drag;
        if (!v.is_object() || !v.contains("from") || !v.contains("to") || !Point(v["from"], out.from) ||
            !Point(v["to"], out.to)) {
            what = "'drag' needs \"from\" and \"to\" as [x, y] numbers";
            return false;
        }
        // The length of a drag that gives no "seconds"; a value that is present but invalid is an
        // error and does not fall back to this.
        out.seconds = 0.2f;
        if (v.contains("seconds") && !Seconds(v["seconds"], out.seconds)) {
            what = "'seconds' is not a number from 0 to a day (86400)";
            return false;
        }
        return true;
    }
    if (key == "wait" && a.size() == 1) {
        if (!Seconds(v, out.seconds)) {
            what = "'wait' is not a number of seconds from 0 to a day (86400)";
            return false;
        }
        out.kind = UiAction::Kind::Wait;
        return true;
    }
    // Anything else is a match action of velmora-sim play, checked by its own reader.
    std::string err;
    // The match reader takes whole scripts, so the action is wrapped as the sole entry of one.
    std::optional<MatchScript> one = ParseMatchScript(DumpJson(json{{"actions", json::array({a})}}), err);
    if (!one || one->actions.size() != 1) {
        // Its message names the action's place in the one-action script: drop that.
        what = err;
        // "action 0 needs x" becomes "needs x": the search starts at 7, just past "action ", and
        // finds the space after the number. ParseUiScript then puts the real index in front.
        if (what.rfind("action ", 0) == 0) {
            std::string::size_type space = what.find(' ', 7);
            if (space != std::string::npos) what = what.substr(space + 1);
        }
        if (what.empty()) what = "names an unknown action '" + Excerpt(key, 40) + "'";
        return false;
    }
    out.kind = UiAction::Kind::Match;
    out.match = one->actions[0];
    return true;
}

}  // namespace

std::optional<std::vector<UiAction>> ParseUiScript(std::string_view text, std::string& error) {
    std::optional<json> doc = ParseJson(text, error);
    if (!doc || !doc->is_object() || !doc->contains("actions") || !(*doc)["actions"].is_array()) {
        // If the text was not valid JSON, the parser's own message is added in brackets; valid
        // JSON of the wrong shape gets the first part alone.
        error = "not a script: it needs {\"actions\": [...]}" + (doc ? std::string() : " (" + error + ")");
        return std::nullopt;
    }
    const json& list = (*doc)["actions"];
    std::vector<UiAction> actions;
    // Indexes in errors count from 0. An empty list is valid and gives an empty result, which
    // differs from nullopt.
    for (size_t i = 0; i < list.size(); ++i) {
        UiAction a;
        std::string what;
        if (!ParseUiAction(list[i], a, what)) {
            error = "action " + std::to_string(i) + " " + what;
            return std::nullopt;
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

}  // namespace velmora
