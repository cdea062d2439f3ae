/*
 * Converts level records between JSON text and LevelConfig, in both directions. Reading is driven
 * by tables that map a field name to a function storing its value; ReadObject() walks the names
 * found in the file and looks each one up. A bad value throws a FieldError, which gathers the path
 * to the field on its way up, and ReadLevelConfigs() catches it for each record, so one bad level
 * doesn't stop the others. Writing lists the fields by hand and shares only the enum name tables
 * with reading, so a field has to be kept in step on both sides.
 */
#include "game/progression/LevelConfig.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "game/common/JsonText.h"
#include "game/common/TolvaneLogger.h"

namespace velmora {
namespace {

using nlohmann::json;
using GameType = LevelConfig::GameType;
using WindDirection = LevelConfig::WindDirection;
using EGoalieLevel = LevelConfig::EGoalieLevel;

// Used for reading and writing alike, so a text changed here makes files with the old name fail to
// read. An enum value added without an entry can't be read, and is written as empty text.
constexpr std::pair<GameType, std::string_view> GAME_TYPES[] = {{GameType::GoalShooting, "GoalShooting"},
                                                                  {GameType::TargetShooting, "TargetShooting"},
                                                                  {GameType::PinShooting, "PinShooting"},
                                                                  {GameType::EndlessMode, "EndlessMode"}};
constexpr std::pair<WindDirection, std::string_view> WIND_DIRECTIONS[] = {
    {WindDirection::Unrestricted, "Unrestricted"},
    {WindDirection::OnlyFromLeft, "OnlyFromLeft"},
    {WindDirection::OnlyFromRight, "OnlyFromRight"},
    {WindDirection::ConstantLeft, "ConstantLeft"},
    {WindDirection::ConstantRight, "ConstantRight"}};
// "Week" is the exact text a level file has to hold for this value.
constexpr std::pair<EGoalieLevel, std::string_view> GOALIE_LEVELS[] = {
    {EGoalieLevel::Week, "Week"}, {EGoalieLevel::Medium, "Medium"}, {EGoalieLevel::Top, "Top"}};

// The returned view points into the tables' string literals, so it stays valid for the whole run.
template <class E, size_t N>
std::string_view NameOf(const std::pair<E, std::string_view> (&table)[N], E value) {
    for (const auto& [v, n] : table)
        if (v == value) return n;
    // A value missing from the table gives an empty name, which ReadEnum() would refuse when the
    // text is read back.
    return {};
}

// Lists the allowed names for an error message: "Week, Medium, Top" for the goalie levels.
template <class E, size_t N>
std::string Members(const std::pair<E, std::string_view> (&table)[N]) {
    std::string out;
    for (const auto& [v, n] : table) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

// A field that can't be read: the message says what was expected.
struct FieldError {
    // Starts as plain words and gets path pieces put in front by ReadList() and ReadObject(). A
    // first character of '[' or '.' shows that a path has begun, so the plain messages must not be
    // empty or start with either.
    std::string message;
};

int ReadInt(const json& v) {
    // The kind is checked before the range so that each failure has its own message. 3.0 is
    // refused here, since the JSON library holds it as a floating-point number.
    if (!v.is_number_integer()) throw FieldError{"expected a whole number, got " + DescribeJson(v)};
    if (std::optional<int> i = JsonInt(v)) return *i;
    throw FieldError{"number out of range: " + DescribeJson(v)};
}
float ReadFloat(const json& v) {
    // Whole numbers pass as well, so a file may say 1 for 1.0.
    if (!v.is_number()) throw FieldError{"expected a number, got " + DescribeJson(v)};
    if (std::optional<float> f = JsonFloat(v)) return *f;
    throw FieldError{"number out of range: " + DescribeJson(v)};
}
bool ReadBool(const json& v) {
    // 0, 1 and the text "true" are refused; there is no conversion.
    if (!v.is_boolean()) throw FieldError{"expected true or false, got " + DescribeJson(v)};
    return v.get<bool>();
}
std::string ReadString(const json& v) {
    if (!v.is_string()) throw FieldError{"expected a text, got " + DescribeJson(v)};
    return v.get<std::string>();
}
template <int N>
glm::vec<N, float> ReadVec(const json& v) {
    // The length has to match exactly: a two-number shootPosition is an error and isn't filled up
    // with zero. Checking it first also keeps the indexing below within the array.
    if (!v.is_array() || v.size() != N)
        throw FieldError{"expected an array of " + std::to_string(N) + " numbers, got " + DescribeJson(v)};
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) out[i] = ReadFloat(v[i]);
    return out;
}
template <class E, size_t N>
E ReadEnum(const json& v, const std::pair<E, std::string_view> (&table)[N]) {
    // The match is exact, including upper and lower case. A value that isn't text skips the search
    // and ends in the same error as an unknown name.
    if (v.is_string())
        for (const auto& [value, name] : table)
            if (name == v.get<std::string>()) return value;
    throw FieldError{"expected one of " + Members(table) + ", got " + DescribeJson(v)};
}
BoostType ReadBoost(const json& v) {
    if (v.is_string())
        if (auto b = BoostTypeFromName(v.get<std::string>())) return *b;
    // BoostTypeFromName() decides which names count, so this message only hints at the range.
    throw FieldError{"expected a boost name (KBoostStopWind ... KBoostGiantball), got " + DescribeJson(v)};
}
// Reads each element with `item`, in file order. The first bad element ends the whole list, so a
// caller never gets a shortened one.
template <class T, class F>
std::vector<T> ReadList(const json& v, F&& item) {
    if (!v.is_array()) throw FieldError{"expected an array, got " + DescribeJson(v)};
    std::vector<T> out;
    for (size_t i = 0; i < v.size(); ++i) {
        try {
            out.push_back(item(v[i]));
        } catch (FieldError& e) {
            // Puts the index in front, with a colon only where the path ends. A bad second entry
            // gives "[1]: expected a whole number, ...", while a bad scale in the first target
            // arrives as ".scale: ..." and leaves as "[0].scale: ...".
            throw FieldError{"[" + std::to_string(i) + "]" + (e.message[0] == '.' ? "" : ": ") + e.message};
        }
    }
    return out;
}

// Reads an object's fields through a table; unknown names are warned about.
template <class T>
using FieldTable = std::map<std::string_view, std::function<void(T&, const json&)>>;

// Starts from a default-made T and visits only the names in the file, so a field that is left out
// keeps its default and is no error. `at` is the path put before unknown names.
template <class T>
T ReadObject(const json& v, const FieldTable<T>& fields, std::vector<std::string>& unknown, const std::string& at) {
    if (!v.is_object()) throw FieldError{"expected an object, got " + DescribeJson(v)};
    T out;
    for (const auto& [name, value] : v.items()) {
        auto f = fields.find(name);
        if (f == fields.end()) {
            // An unknown name is noted and skipped, so it can't fail the record. With `at` as
            // "targets[]." a stray "colour" is listed as "targets[].colour", without the index of
            // the target.
            unknown.push_back(at + Excerpt(name, 40));
            continue;
        }
        try {
            f->second(out, value);
        } catch (FieldError& e) {
            // Adds the field's name to the path. "[1]: expected ..." from constTargetPoints
            // becomes ".constTargetPoints[1]: expected ...", and a plain message gets a colon
            // after the name.
            throw FieldError{"." + name + (e.message[0] == '[' || e.message[0] == '.' ? "" : ": ") + e.message};
        }
    }
    return out;
}

const FieldTable<LevelConfig::Rect>& RectFields() {
    // Built on the first call and kept for later ones. The keys are views of string literals, so
    // they can't dangle.
    static const FieldTable<LevelConfig::Rect> t = {
        {"x", [](auto& r, const json& v) { r.x = ReadFloat(v); }},
        {"y", [](auto& r, const json& v) { r.y = ReadFloat(v); }},
        {"width", [](auto& r, const json& v) { r.width = ReadFloat(v); }},
        {"height", [](auto& r, const json& v) { r.height = ReadFloat(v); }},
    };
    return t;
}

// Unknown names inside nested records are collected here while one record is read.
thread_local std::vector<std::string>* g_unknown = nullptr;

// A table function gets only the record and the value, so the list for unknown names inside
// spawnArea has to come through g_unknown. The pointer must be set before this table is used;
// ReadLevelConfigs() does so for each record.
const FieldTable<LevelConfig::TargetConfig>& TargetFields() {
    static const FieldTable<LevelConfig::TargetConfig> t = {
        {"spawnArea",
         [](auto& c, const json& v) { c.spawnArea = ReadObject(v, RectFields(), *g_unknown, "targets[].spawnArea."); }},
        {"scale", [](auto& c, const json& v) { c.scale = ReadFloat(v); }},
        {"points", [](auto& c, const json& v) { c.points = ReadInt(v); }},
    };
    return t;
}

const FieldTable<LevelConfig::ExtraObjectConfig>& ExtraFields() {
    static const FieldTable<LevelConfig::ExtraObjectConfig> t = {
        {"position", [](auto& c, const json& v) { c.position = ReadVec<3>(v); }},
        {"templatePath", [](auto& c, const json& v) { c.templatePath = ReadString(v); }},
        {"rotation", [](auto& c, const json& v) { c.rotation = ReadVec<3>(v); }},
    };
    return t;
}

// The names here must equal those in WriteLevelConfigs(). A field added only there would be
// written and then reported as unknown on reading; one added only here would be lost on writing.
const FieldTable<LevelConfig>& LevelFields() {
    static const FieldTable<LevelConfig> t = {
        {"level", [](auto& c, const json& v) { c.level = ReadInt(v); }},
        {"world", [](auto& c, const json& v) { c.world = ReadInt(v); }},
        {"gameType", [](auto& c, const json& v) { c.gameType = ReadEnum(v, GAME_TYPES); }},
        {"info", [](auto& c, const json& v) { c.info = ReadString(v); }},
        {"maxPoints", [](auto& c, const json& v) { c.maxPoints = ReadInt(v); }},
        {"starPercentage1", [](auto& c, const json& v) { c.starPercentage1 = ReadFloat(v); }},
        {"starPercentage2", [](auto& c, const json& v) { c.starPercentage2 = ReadFloat(v); }},
        {"starPercentage3", [](auto& c, const json& v) { c.starPercentage3 = ReadFloat(v); }},
        {"balls", [](auto& c, const json& v) { c.balls = ReadInt(v); }},
        {"ballsMultiplayer", [](auto& c, const json& v) { c.ballsMultiplayer = ReadInt(v); }},
        {"maxTargets", [](auto& c, const json& v) { c.maxTargets = ReadInt(v); }},
        {"constPointsBallsLeft", [](auto& c, const json& v) { c.constPointsBallsLeft = ReadInt(v); }},
        {"constTargetPoints", [](auto& c, const json& v) { c.constTargetPoints = ReadList<int>(v, ReadInt); }},
        {"turnTimeSec", [](auto& c, const json& v) { c.turnTimeSec = ReadFloat(v); }},
        {"shootPosition", [](auto& c, const json& v) { c.shootPosition = ReadVec<3>(v); }},
        {"shootRotationY", [](auto& c, const json& v) { c.shootRotationY = ReadFloat(v); }},
        {"cameraPoseRotation", [](auto& c, const json& v) { c.cameraPoseRotation = ReadVec<3>(v); }},
        {"defenderCount", [](auto& c, const json& v) { c.defenderCount = ReadInt(v); }},
        {"wallPosition", [](auto& c, const json& v) { c.wallPosition = ReadVec<3>(v); }},
        {"wallRotationY", [](auto& c, const json& v) { c.wallRotationY = ReadFloat(v); }},
        {"enableGoalie", [](auto& c, const json& v) { c.enableGoalie = ReadBool(v); }},
        {"goalieLevel", [](auto& c, const json& v) { c.goalieLevel = ReadEnum(v, GOALIE_LEVELS); }},
        {"goalieAppearTurn", [](auto& c, const json& v) { c.goalieAppearTurn = ReadInt(v); }},
        {"enableDropoffs", [](auto& c, const json& v) { c.enableDropoffs = ReadBool(v); }},
        {"excludedBoosts", [](auto& c, const json& v) { c.excludedBoosts = ReadList<BoostType>(v, ReadBoost); }},
        {"speedTarget", [](auto& c, const json& v) { c.speedTarget = ReadVec<2>(v); }},
        {"speedTargetVariation", [](auto& c, const json& v) { c.speedTargetVariation = ReadVec<2>(v); }},
        {"randomMovingStaticTargets", [](auto& c, const json& v) { c.randomMovingStaticTargets = ReadBool(v); }},
        {"targetsRespawn", [](auto& c, const json& v) { c.targetsRespawn = ReadBool(v); }},
        {"targets",
         [](auto& c, const json& v) {
             // The list replaces c.targets only once each target has been read. One bad target
             // throws past this point and so costs the whole level.
             c.targets = ReadList<LevelConfig::TargetConfig>(
                 v, [](const json& e) { return ReadObject(e, TargetFields(), *g_unknown, "targets[]."); });
         }},
        {"delaySegments", [](auto& c, const json& v) { c.delaySegments = ReadBool(v); }},
        {"windMax", [](auto& c, const json& v) { c.windMax = ReadFloat(v); }},
        {"windDirection", [](auto& c, const json& v) { c.windDirection = ReadEnum(v, WIND_DIRECTIONS); }},
        {"extraObjects",
         [](auto& c, const json& v) {
             c.extraObjects = ReadList<LevelConfig::ExtraObjectConfig>(
                 v, [](const json& e) { return ReadObject(e, ExtraFields(), *g_unknown, "extraObjects[]."); });
         }},
        {"iconIndex", [](auto& c, const json& v) { c.iconIndex = ReadInt(v); }},
        {"stringStartGame", [](auto& c, const json& v) { c.stringStartGame = ReadString(v); }},
    };
    return t;
}

// The counterpart of ReadVec(): a plain array of N numbers, without x, y or z names.
template <int N>
json VecJson(const glm::vec<N, float>& v) {
    json a = json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
}

}  // namespace

std::string_view GameTypeName(GameType type) { return NameOf(GAME_TYPES, type); }
std::string_view WindDirectionName(WindDirection direction) { return NameOf(WIND_DIRECTIONS, direction); }
std::string_view GoalieLevelName(EGoalieLevel level) { return NameOf(GOALIE_LEVELS, level); }

// Returns nullopt when the text as a whole can't be used, but an empty list for "[]" or when each
// record failed. Since bad records are left out, a position in the result can differ from the
// position in the file: go by the `level` and `world` fields.
std::optional<std::vector<LevelConfig>> ReadLevelConfigs(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    std::string error;
    std::optional<json> parsed = ParseJson(text, error);
    if (!parsed) {
        TolvaneLogger::Error("Levels: " + file + " is not valid JSON: " + error);
        return std::nullopt;
    }
    const json& doc = *parsed;
    if (!doc.is_array()) {
        TolvaneLogger::Error("Levels: " + file + " must hold an array of level records");
        return std::nullopt;
    }
    std::vector<LevelConfig> out;
    for (size_t i = 0; i < doc.size(); ++i) {
        // Counted from 0 in the file's array, so the first record is "record 0" whatever its level
        // number.
        const std::string at = file + " record " + std::to_string(i);
        std::vector<std::string> unknown;
        // Points at this record's own list, so names from one level aren't reported under another.
        g_unknown = &unknown;
        try {
            // Names at the top level go into `unknown` directly and nested ones through g_unknown,
            // which is the same list. The push happens only after a complete read, so a failed
            // record adds nothing to the result.
            out.push_back(ReadObject(doc[i], LevelFields(), unknown, ""));
        } catch (FieldError& e) {
            // A level read half-way would play wrongly; leave it out so the error shows.
            TolvaneLogger::Error("Levels: " + at + " left out: " +
                                 (e.message[0] == '.' ? "field " + e.message.substr(1) : e.message));
        }
        // Reached after a FieldError too, because it is caught above. It has to come before
        // `unknown` goes out of scope at the end of the loop body, or the pointer would dangle.
        g_unknown = nullptr;
        // Also runs for a record that was left out, with the names met before the error. Two
        // targets with the same stray name give two warnings.
        for (const std::string& name : unknown)
            TolvaneLogger::Warning("Levels: " + at + " has an unknown field '" + name + "'; it is ignored");
    }
    return out;
}

// Writes every field that LevelFields() knows, defaults included, so a written record doesn't
// depend on the default values when it is read again.
std::string WriteLevelConfigs(const std::vector<LevelConfig>& levels) {
    json doc = json::array();
    for (const LevelConfig& c : levels) {
        // Made as an array from the start: a plain json value is null, and a level without targets
        // would then be written as null, which ReadList() refuses. The same holds for `extras` and
        // `boosts`.
        json targets = json::array();
        for (const auto& t : c.targets)
            targets.push_back({{"spawnArea",
                                {{"x", t.spawnArea.x},
                                 {"y", t.spawnArea.y},
                                 {"width", t.spawnArea.width},
                                 {"height", t.spawnArea.height}}},
                               {"scale", t.scale},
                               {"points", t.points}});
        json extras = json::array();
        for (const auto& e : c.extraObjects)
            extras.push_back(
                {{"position", VecJson(e.position)}, {"templatePath", e.templatePath}, {"rotation", VecJson(e.rotation)}});
        json boosts = json::array();
        // Written by name, the form that ReadBoost() expects.
        for (BoostType b : c.excludedBoosts) boosts.push_back(BoostTypeName(b));
        // Each inner pair begins with a text, which makes the JSON library build an object and not
        // an array. That object keeps its fields sorted by name, so the order here doesn't set the
        // order in the output.
        doc.push_back({{"level", c.level},
                       {"world", c.world},
                       {"gameType", GameTypeName(c.gameType)},
                       {"info", c.info},
                       {"maxPoints", c.maxPoints},
                       {"starPercentage1", c.starPercentage1},
                       {"starPercentage2", c.starPercentage2},
                       {"starPercentage3", c.starPercentage3},
                       {"balls", c.balls},
                       {"ballsMultiplayer", c.ballsMultiplayer},
                       {"maxTargets", c.maxTargets},
                       {"constPointsBallsLeft", c.constPointsBallsLeft},
                       {"constTargetPoints", c.constTargetPoints},
                       {"turnTimeSec", c.turnTimeSec},
                       {"shootPosition", VecJson(c.shootPosition)},
                       {"shootRotationY", c.shootRotationY},
                       {"cameraPoseRotation", VecJson(c.cameraPoseRotation)},
                       {"defenderCount", c.defenderCount},
                       {"wallPosition", VecJson(c.wallPosition)},
                       {"wallRotationY", c.wallRotationY},
                       {"enableGoalie", c.enableGoalie},
                       {"goalieLevel", GoalieLevelName(c.goalieLevel)},
                       {"goalieAppearTurn", c.goalieAppearTurn},
                       {"enableDropoffs", c.enableDropoffs},
                       {"excludedBoosts", boosts},
                       {"speedTarget", VecJson(c.speedTarget)},
                       {"speedTargetVariation", VecJson(c.speedTargetVariation)},
                       {"randomMovingStaticTargets", c.randomMovingStaticTargets},
                       {"targetsRespawn", c.targetsRespawn},
                       {"targets", targets},
                       {"delaySegments", c.delaySegments},
                       {"windMax", c.windMax},
                       {"windDirection", WindDirectionName(c.windDirection)},
                       {"extraObjects", extras},
                       {"iconIndex", c.iconIndex},
                       {"stringStartGame", c.stringStartGame}});
    }
    return DumpJson(doc, 2);
}

}  // namespace velmora
