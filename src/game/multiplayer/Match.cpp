/*
 * Turns a matchmaking record's JSON text into a Match, either from text handed in or from the copy
 * kept in the preferences. Parse copies known members one at a time over the defaults, so one bad
 * member costs only itself and a warning, while text that isn't a JSON object fails as a whole.
 * That failure comes back through `error` without a log line; LoadStored does the logging for the
 * stored copy.
 */
#include "game/multiplayer/Match.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/common/JsonText.h"
#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"

namespace velmora {

namespace {

using nlohmann::json;

// Any JSON number reads into an int member (2.0 and 2.7 both as 2); anything else does not.
std::optional<int> NumberAsInt(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Casting a double outside int's range is undefined behaviour, so a number such as 3e9 is
    // refused before the cast.
    if (!std::isfinite(d) || d < static_cast<double>(std::numeric_limits<int>::min()) ||
        d > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(d);
}

void Warn(std::string_view member, const json& v) {
    TolvaneLogger::Warning("Matchmake - " + std::string(member) + " is " + DescribeJson(v) + "; left at its default");
}

void ReadInt(const json& o, const char* member, int& out) {
    auto it = o.find(member);
    if (it == o.end() || it->is_null()) return;
    // A number that doesn't fit an int takes the same path as a wrong kind: a warning, and `out`
    // untouched.
    if (std::optional<int> n = NumberAsInt(*it))
        out = *n;
    else
        Warn(member, *it);
}

// Texts may also be null (no social id, no country).
void ReadText(const json& o, const char* member, std::string& out) {
    auto it = o.find(member);
    if (it == o.end() || it->is_null()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        Warn(member, *it);
}

// Objects inside the match: absent or null leaves the defaults.
const json* Inner(const json& o, const char* member) {
    auto it = o.find(member);
    if (it == o.end() || it->is_null()) return nullptr;
    // Points into the caller's document, so it is valid only while that document lives.
    if (it->is_object()) return &*it;
    Warn(member, *it);
    return nullptr;
}

}  // namespace

std::optional<Match> Match::Parse(std::string_view text, std::string& error) {
    std::optional<json> parsed = ParseJson(text, error);
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        error = "a match is an object, not " + DescribeJson(*parsed);
        return std::nullopt;
    }
    const json& o = *parsed;
    Match m;
    ReadText(o, "id", m.id);
    ReadText(o, "name", m.name);
    ReadText(o, "fbid", m.fbid);
    ReadText(o, "country", m.country);
    ReadInt(o, "trop", m.trop);
    if (const json* a = Inner(o, "avatar")) {
        ReadInt(*a, "shirt", m.avatar.shirt);
        ReadInt(*a, "hat", m.avatar.hat);
    }
    if (const json* r = Inner(o, "record")) {
        ReadInt(*r, "sbl", m.record.sbl);
        ReadInt(*r, "spr", m.record.spr);
        ReadInt(*r, "sca", m.record.sca);
    }
    // The raw number stays in the avatar: shirt -1 is still -1 here while shirtId() gives 0, so
    // code that picks a shirt must go through shirtId().
    if (m.avatar.shirtId() != m.avatar.shirt)
        TolvaneLogger::Warning("Matchmake - avatar shirt " + std::to_string(m.avatar.shirt) +
                               " is not in the catalogue; worn as shirt 0");
    if (static_cast<int>(m.avatar.hatId()) != m.avatar.hat)
        TolvaneLogger::Warning("Matchmake - avatar hat " + std::to_string(m.avatar.hat) +
                               " is not in the catalogue; worn as no hat");
    return m;
}

std::optional<Match> Match::LoadStored() {
    // Checked apart from parsing so that having no opponent yet logs a warning, not a parse error.
    if (!TolvanePrefs::HasKey(STORED_KEY)) {
        TolvaneLogger::Warning("Matchmake - no stored opponent");
        return std::nullopt;
    }
    const std::string text = TolvanePrefs::GetString(STORED_KEY);
    TolvaneLogger::Log("Matchmake - disk json " + Excerpt(text, 512));
    std::string error;
    std::optional<Match> m = Parse(text, error);
    // The stored text stays in place after a failure, so the next call reads it again.
    if (!m) TolvaneLogger::Error("Matchmake - parse error " + Excerpt(text, 80) + " " + error);
    return m;
}

}  // namespace velmora
