/*
 * Reads the game's tuning from a JSON file, checks it field by field, and answers lookups for
 * prices, icons, unlock levels, shirts and hats. ReadGConfig fills a fresh GConfigData through
 * FieldReader and hands it over only if no check failed, so a bad file never leaves half-read
 * tuning in use. GConfig::Get serves the live singleton if there is one and otherwise a shared
 * fallback that is read from the file at most once. The lookups handle ids and indexes that are
 * out of range with a null, an empty value or a stand-by price instead of reading past a list.
 */
#include "game/progression/GConfig.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/common/JsonText.h"
#include "game/common/TolvaneLogger.h"

namespace velmora {
namespace {

using nlohmann::json;

// Reads fields off one JSON object, remembering which names it has seen and logging
// every problem with the file and field named.
class FieldReader {
public:
    // Keeps a reference to obj, so the parsed document must outlive the reader. `at` is the path
    // put before field names in messages, such as "shirts[2]." for a nested object.
    FieldReader(const json& obj, std::string file, std::string at = "")
        : obj_(obj), file_(std::move(file)), at_(std::move(at)) {}

    bool ok() const { return ok_; }
    // Records the failure and lets reading go on, so one run can report several bad fields instead
    // of stopping at the first.
    void Fail(const std::string& field, const std::string& why) {
        TolvaneLogger::Error("GConfig: " + file_ + ": field " + at_ + field + " " + why);
        ok_ = false;
    }
    // The value of a field, or null when absent (an error when `required`).
    const json* Field(const std::string& name, bool required) {
        // Noted even if the field is absent; WarnUnknown later compares the object's names with
        // this set.
        seen_.insert(name);
        auto it = obj_.find(name);
        if (it == obj_.end()) {
            if (required) Fail(name, "is missing");
            return nullptr;
        }
        return &*it;
    }

    // `out` is written only after the checks pass, so an absent or bad field leaves the value it
    // had before. With the default min of 0, negative numbers are refused.
    void Int(const std::string& name, int& out, bool required = true, int min = 0) {
        if (const json* v = Field(name, required)) {
            if (!v->is_number_integer()) return Fail(name, "must be a whole number, got " + DescribeJson(*v));
            std::optional<int> i = JsonInt(*v);
            // No value here means the whole number could not be had as an int, so it is reported
            // as out of range instead of being cut down.
            if (!i || *i < min) return Fail(name, "is out of range: " + DescribeJson(*v));
            out = *i;
        }
    }
    void Bool(const std::string& name, bool& out) {
        if (const json* v = Field(name, false)) {
            if (!v->is_boolean()) return Fail(name, "must be true or false, got " + DescribeJson(*v));
            out = v->get<bool>();
        }
    }
    void String(const std::string& name, std::string& out, bool required = true) {
        if (const json* v = Field(name, required)) {
            if (!v->is_string()) return Fail(name, "must be a text, got " + DescribeJson(*v));
            out = v->get<std::string>();
        }
    }
    // An array of `count` entries (or at least one / `count` or more, as asked).
    const json* Array(const std::string& name, size_t count, bool atLeast = false) {
        const json* v = Field(name, true);
        if (!v) return nullptr;
        if (!v->is_array()) {
            Fail(name, "must be an array, got " + DescribeJson(*v));
            return nullptr;
        }
        // With atLeast, a longer list passes; without it, the size must match exactly. For a count
        // of 5, six entries fail in the second case and pass in the first.
        if (atLeast ? v->size() < count : v->size() != count) {
            Fail(name, std::string("must have ") + (atLeast ? "at least " : "") + std::to_string(count) +
                           " entries, has " + std::to_string(v->size()));
            return nullptr;
        }
        return v;
    }
    void IntArray(const std::string& name, std::vector<int>& out, size_t count, bool atLeast = false) {
        const json* v = Array(name, count, atLeast);
        if (!v) return;
        // Clears the defaults so that the file's entries replace them instead of being added
        // behind them.
        out.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            const json& e = (*v)[i];
            std::optional<int> n = JsonInt(e);
            // Stops at the first bad entry and leaves `out` partly filled; ReadGConfig then
            // discards the whole result because ok_ is false.
            if (!n || *n < 0)
                return Fail(name + "[" + std::to_string(i) + "]", "must be a whole number 0 or more, got " + DescribeJson(e));
            out.push_back(*n);
        }
    }
    void StringArray(const std::string& name, std::vector<std::string>& out, size_t count) {
        const json* v = Array(name, count);
        if (!v) return;
        out.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            const json& e = (*v)[i];
            // An empty name is refused along with values that are not text.
            if (!e.is_string() || e.get<std::string>().empty())
                return Fail(name + "[" + std::to_string(i) + "]", "must be a file name, got " + DescribeJson(e));
            out.push_back(e.get<std::string>());
        }
    }
    // Call this after the last field has been read, or names not yet asked for are reported as
    // unknown. It leaves ok_ alone, so an extra field does not reject the file. A misspelt
    // optional field shows up here and nowhere else, as its absence is no error.
    void WarnUnknown() {
        for (const auto& [name, v] : obj_.items())
            if (!seen_.count(name))
                TolvaneLogger::Warning("GConfig: " + file_ + ": unknown field " + at_ + Excerpt(name, 40) + " is ignored");
    }

private:
    const json& obj_;
    std::string file_;
    std::string at_;
    std::set<std::string> seen_;
    bool ok_ = true;
};

// "W-L", both 1-based, of a normal level.
std::optional<Level> ParseLevelText(const std::string& text) {
    std::optional<Level> l = Level::TryParse(text);
    // The bounds are tested as zero-based numbers, so a world equal to WORLDS_COUNT is already one
    // too far.
    if (!l || l->world >= Level::WORLDS_COUNT || l->level >= Level::LEVELS_IN_WORLD) return std::nullopt;
    return l;
}

}  // namespace

std::optional<GConfigData> ReadGConfig(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    std::string error;
    std::optional<json> parsed = ParseJson(text, error);
    if (!parsed || !parsed->is_object()) {
        // Text that doesn't parse keeps the parser's message; text that parses to something other
        // than an object is described here instead.
        if (parsed) error = "it holds " + DescribeJson(*parsed);
        TolvaneLogger::Error("GConfig: " + file + " is not a JSON object (" + error + "); the tuning can't be read");
        return std::nullopt;
    }
    const json& doc = *parsed;
    // Starts with the code defaults, which optional fields keep when the file leaves them out.
    GConfigData c;
    FieldReader r(doc, file);
    r.String("version", c.version);
    r.Bool("testRateUs", c.testRateUs);
    r.Bool("testFbConnect", c.testFbConnect);
    r.Bool("testFriendMatch", c.testFriendMatch);
    r.Int("priceContinue", c.priceContinue);
    // These two counts must be at least 1, while the prices around them may be 0.
    r.Int("continueBallsVideo", c.continueBallsVideo, true, 1);
    r.Int("continueBallsBuy", c.continueBallsBuy, true, 1);
    r.Int("priceFillEnergy", c.priceFillEnergy);
    r.IntArray("pricesUnlockWorld", c.pricesUnlockWorld, Level::WORLDS_COUNT - 1);
    r.IntArray("priceBoostPower", c.priceBoostPower, 1, true);
    r.IntArray("priceBoostWind", c.priceBoostWind, 1, true);
    r.IntArray("priceBoostAfterControl", c.priceBoostAfterControl, 1, true);
    r.IntArray("priceBoostMultiBall", c.priceBoostMultiBall, 1, true);
    r.IntArray("priceBoostGiantBall", c.priceBoostGiantBall, 1, true);
    // The order of the entries matters: IsBoostUnlockedInLevel turns position i into the BoostType
    // with value i + 1.
    if (const json* levels = r.Array("boostUnlockLevels", 5)) {
        for (size_t i = 0; i < levels->size(); ++i) {
            const json& e = (*levels)[i];
            std::optional<Level> l = e.is_string() ? ParseLevelText(e.get<std::string>()) : std::nullopt;
            if (!l) {
                r.Fail("boostUnlockLevels[" + std::to_string(i) + "]", "must be a level such as \"1-3\", got " + DescribeJson(e));
                break;
            }
            c.boostUnlockLevels.push_back(*l);
        }
    }
    r.StringArray("boostIcons", c.boostIcons, 5);
    r.StringArray("hatModelFiles", c.hatModelFiles, GConfigData::HAT_COUNT);
    if (const json* shirts = r.Array("shirts", GConfigData::SHIRT_COUNT)) {
        for (size_t i = 0; i < shirts->size(); ++i) {
            const std::string at = "shirts[" + std::to_string(i) + "].";
            const json& e = (*shirts)[i];
            if (!e.is_object()) {
                // Drops the trailing dot of the prefix, so the message names "shirts[2]" and not
                // "shirts[2].".
                r.Fail(at.substr(0, at.size() - 1), "must be an object, got " + DescribeJson(e));
                break;
            }
            // Each shirt gets its own reader, with its own set of seen names and its own ok flag;
            // messages still carry the file and the shirt's position.
            FieldReader s(e, file, at);
            ShirtConfig shirt;
            s.String("texture", shirt.texture);
            std::string type, group;
            s.String("type", type);
            s.Int("extraCoins", shirt.extraCoins, false);
            s.Int("price", shirt.price);
            s.String("group", group);
            if (type == "Standard") shirt.type = ShirtType::Standard;
            else if (type == "ExtraCoins") shirt.type = ShirtType::ExtraCoins;
            else if (!type.empty()) s.Fail("type", "must be Standard or ExtraCoins, got " + DescribeJson(type));
            if (group == "Basic") shirt.group = ShirtGroup::Basic;
            else if (group == "National") shirt.group = ShirtGroup::National;
            else if (group == "Legends") shirt.group = ShirtGroup::Legends;
            else if (!group.empty()) s.Fail("group", "must be Basic, National or Legends, got " + DescribeJson(group));
            s.WarnUnknown();
            // A failure noted by the shirt's reader does not reach the outer one by itself. It has
            // to be passed on here, or the file would be accepted with a shirt missing and the ids
            // of the later ones shifted.
            if (!s.ok()) {
                r.Fail(at.substr(0, at.size() - 1), "is not a valid shirt");
                break;
            }
            // The position in the file becomes the shirt's id for GetShirtConfig, so reordering or
            // removing entries changes which shirt an id means.
            c.shirts.push_back(std::move(shirt));
        }
    }
    r.Int("rewardConnectFB", c.rewardConnectFB);
    r.Int("rewardInvite3Friends", c.rewardInvite3Friends);
    r.Int("coinsRewardLevelMax", c.coinsRewardLevelMax, false);
    r.Int("coinsLevelCollectable", c.coinsLevelCollectable, false);
    r.Int("coinsRewardEndlessPerPoint", c.coinsRewardEndlessPerPoint, false);
    r.Int("mysteryBoxCoinsRewardMin", c.mysteryBoxCoinsRewardMin);
    r.Int("mysteryBoxCoinsRewardMax", c.mysteryBoxCoinsRewardMax);
    r.Int("fbGiftCoinsRewardMin", c.fbGiftCoinsRewardMin);
    r.Int("fbGiftCoinsRewardMax", c.fbGiftCoinsRewardMax);
    r.Int("multipRewardCoinsWin", c.multipRewardCoinsWin);
    r.Int("multipRewardCoinsLose", c.multipRewardCoinsLose);
    r.Int("multipEntryFee", c.multipEntryFee);
    r.Int("multipRefreshCoins", c.multipRefreshCoins);
    r.Int("multipRefreshFriendCoins", c.multipRefreshFriendCoins);
    r.Int("multipRewardTrophiesWin", c.multipRewardTrophiesWin);
    r.Int("multipRematchPriceBalls", c.multipRematchPriceBalls);
    // Takes longer lists too, unlike pricesUnlockWorld, which must have exactly this many entries.
    r.IntArray("starsUnlockWorld", c.starsUnlockWorld, Level::WORLDS_COUNT - 1, true);
    // Compared after both fields are read, so the order in the file doesn't matter. Equal bounds
    // are accepted: 50 and 50 is a valid range.
    if (c.mysteryBoxCoinsRewardMax < c.mysteryBoxCoinsRewardMin)
        r.Fail("mysteryBoxCoinsRewardMax", "must not be below mysteryBoxCoinsRewardMin");
    if (c.fbGiftCoinsRewardMax < c.fbGiftCoinsRewardMin)
        r.Fail("fbGiftCoinsRewardMax", "must not be below fbGiftCoinsRewardMin");
    r.WarnUnknown();
    // All or nothing: a single failed field rejects the file, and the caller keeps the tuning it
    // already had.
    if (!r.ok()) return std::nullopt;
    return c;
}

// Picks the price list for the boost, then the entry for the pack. A type outside the five cases
// costs 0 without a message, while an empty list gives 0 with an error in the log.
int GConfigData::GetBoostPrice(BoostType type, int packIndex) const {
    const std::vector<int>* prices = nullptr;
    switch (type) {
        case BoostType::KBoostStopWind: prices = &priceBoostWind; break;
        case BoostType::KBoostPowerShot: prices = &priceBoostPower; break;
        case BoostType::KBoostFreeze: prices = &priceBoostAfterControl; break;
        case BoostType::KBoostMultiball: prices = &priceBoostMultiBall; break;
        case BoostType::KBoostGiantball: prices = &priceBoostGiantBall; break;
        default: return 0;
    }
    if (prices->empty()) {
        TolvaneLogger::Error("GConfig: no prices for " + std::string(BoostTypeName(type)));
        return 0;
    }
    if (packIndex < 0 || packIndex >= static_cast<int>(prices->size())) {
        // Never sell a pack for nothing because the list is short.
        TolvaneLogger::Error("GConfig: no price for pack " + std::to_string(packIndex) + " of " +
                             std::string(BoostTypeName(type)));
        // Covers both directions: with prices 10 and 25, index 5 and index -1 each give 25.
        return prices->back();
    }
    return (*prices)[static_cast<size_t>(packIndex)];
}

const std::string& GConfigData::GetIconBoost(BoostType type) const {
    // Static, because the function returns a reference and needs something that outlives the call
    // when the type has no icon.
    static const std::string none;
    int i = BoostIndex(type);
    return i >= 0 && i < static_cast<int>(boostIcons.size()) ? boostIcons[static_cast<size_t>(i)] : none;
}

// Searches the unlock list for the level; if two boosts share a level, the one earlier in the file
// is returned.
bool GConfigData::IsBoostUnlockedInLevel(Level level, BoostType& type) const {
    for (size_t i = 0; i < boostUnlockLevels.size(); ++i) {
        if (boostUnlockLevels[i] == level) {
            // Slot 0 becomes the type with value 1, so the enum's values and the order of the list
            // in the file have to stay in step.
            type = static_cast<BoostType>(i + 1);
            return true;
        }
    }
    // `type` is overwritten on a miss as well, so callers must go by the returned bool and not by
    // the type.
    type = BoostType::KBoostStopWind;
    return false;
}

Level GConfigData::GetBoostUnlockLevel(BoostType type) const {
    int i = BoostIndex(type);
    // A type without an entry in the list gives Level::Null() and no log message.
    if (i < 0 || i >= static_cast<int>(boostUnlockLevels.size())) return Level::Null();
    return boostUnlockLevels[static_cast<size_t>(i)];
}

const ShirtConfig* GConfigData::GetShirtConfig(int id) const {
    if (id < 0 || id >= static_cast<int>(shirts.size())) {
        TolvaneLogger::Error("GConfig: no shirt " + std::to_string(id) + " in the catalogue");
        return nullptr;
    }
    // Points into the shirts vector, so don't keep it across a Load, which replaces the list.
    return &shirts[static_cast<size_t>(id)];
}

ShirtGroup GConfigData::GetShirtGroupOf(int id) const {
    const ShirtConfig* s = GetShirtConfig(id);
    // An id outside the catalogue counts as Basic, after GetShirtConfig has logged it.
    return s ? s->group : ShirtGroup::Basic;
}

// Returns ids, not configs, in ascending order; a group without shirts gives an empty list.
std::vector<int> GConfigData::GetShirtsByGroup(ShirtGroup group) const {
    std::vector<int> out;
    for (size_t i = 0; i < shirts.size(); ++i)
        if (shirts[i].group == group) out.push_back(static_cast<int>(i));
    return out;
}

std::string GConfigData::GetShirtTexturePath(int id) const {
    const ShirtConfig* s = GetShirtConfig(id);
    return s ? "shirts/" + s->texture : std::string();
}

namespace {
Texture* LoadTextureOrSay(const std::string& path, Resources& resources) {
    // An empty path, which the path lookups return for an unknown id or type, goes straight to the
    // error without asking the resources.
    Texture* t = path.empty() ? nullptr : resources.LoadTexture(path);
    // A texture that comes back empty is treated like a missing one, so callers need to test for
    // null only.
    if (!t || t->empty()) {
        TolvaneLogger::Error("Error loading texture " + path);
        return nullptr;
    }
    return t;
}
}  // namespace

Texture* GConfigData::GetShirtTexture(int id, Resources& resources) const {
    return LoadTextureOrSay(GetShirtTexturePath(id), resources);
}

Texture* GConfigData::GetIconBoostTexture(BoostType type, Resources& resources) const {
    return LoadTextureOrSay(GetIconBoost(type), resources);
}

std::string GConfigData::GetHatModelPath(int id) const {
    // Hat ids start at 1, so id 1 is the first file in the list and id 0 has none; ids outside the
    // list give an empty path.
    if (id < 1 || id > static_cast<int>(hatModelFiles.size())) return {};
    return "Hats/" + hatModelFiles[static_cast<size_t>(id - 1)];
}

const TemplateFactory* GConfigData::LoadModel(const std::string& path) {
    const TemplateFactory* t = TemplateRegistry::Find(path);
    if (!t) TolvaneLogger::Error("Error loading model " + path);
    return t;
}

const TemplateFactory* GConfigData::GetHatModel(int id) const {
    std::string path = GetHatModelPath(id);
    // An id without a file skips the registry, but still logs an error and returns null.
    const TemplateFactory* t = path.empty() ? nullptr : TemplateRegistry::Find(path);
    if (!t) TolvaneLogger::Error("Error loading hat model " + path);
    return t;
}

// The reference can change over a run: callers get the fallback until a GConfig instance exists
// and that instance afterwards, so ask again instead of storing the result.
const GConfigData& GConfig::Get() {
    if (GConfig* live = instance()) return *live;
    static GConfigData fallback;
    static bool tried = false;
    // Asked before any engine exists (a test, a tool), the file can't be found yet: answer
    // with the code defaults this time but read the file once an engine is there.
    if (!tried) {
        if (Engine* engine = Engine::Current()) {
            // Set before the read, so a missing or invalid file is tried and logged once and not
            // on each later call.
            tried = true;
            const Resources& res = engine->resources();
            if (auto text = res.LoadText(FILE)) {
                // A rejected file leaves the fallback with its code defaults.
                if (auto read = ReadGConfig(*text, (res.assetsDir() / FILE).string())) fallback = std::move(*read);
            } else {
                TolvaneLogger::Error("GConfig: " + (res.assetsDir() / FILE).string() + " can't be read");
            }
        }
    }
    return fallback;
}

// Replaces the tuning only after the whole file has been read and accepted; on false, the current
// values stay untouched.
bool GConfig::Load(const Resources& resources) {
    const std::string path = (resources.assetsDir() / FILE).string();
    std::optional<std::string> text = resources.LoadText(FILE);
    if (!text) {
        TolvaneLogger::Error("GConfig: " + path + " can't be read; the tuning keeps its code defaults");
        return false;
    }
    std::optional<GConfigData> read = ReadGConfig(*text, path);
    if (!read) return false;
    // Assigns just the data part of this object; the rest, such as loaded_, is not touched by the
    // new values.
    static_cast<GConfigData&>(*this) = std::move(*read);
    loaded_ = true;
    return true;
}

void GConfig::OnSingletonCreate() {
    // Skips the file if an earlier Load on this instance succeeded, so values already read are
    // kept. After a failed one, loaded_ is still unset and the file is tried again.
    if (!loaded_) Load(engine().resources());
}

GConfig& GConfig::Ensure(Scene& scene) { return EnsurePersistent(scene, "GConfig"); }

}  // namespace velmora
