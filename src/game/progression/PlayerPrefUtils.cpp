/*
 * Turns date-times and JSON objects into strings for TolvanePrefs and reads them back with checks.
 * Saving an object parses its text, wraps the result with a version and a type, dumps that and
 * encodes it as base64; loading undoes these steps in reverse and gives up at the first that
 * fails. An empty stored string reads the same as an absent key and brings no warning. Nothing
 * here calls TolvanePrefs::Save().
 */
#include "game/progression/PlayerPrefUtils.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/common/JsonText.h"
#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"

namespace velmora {
namespace {

constexpr int OBJECT_VERSION = 1;
constexpr char B64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Joins three bytes into one 24-bit number and writes it as four 6-bit digits, highest first:
// "Man" gives "TWFu". The casts to uint8_t matter where char is signed, since a byte of 0x80 or
// more would otherwise spread its sign bits over the other digits.
std::string Base64Encode(std::string_view in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += B64[(v >> s) & 63];
    }
    // One or two bytes are left. The missing ones count as zero bits and '=' fills the group up to
    // four: "Ma" gives "TWE=", "M" gives "TQ==".
    if (size_t rest = in.size() - i; rest > 0) {
        uint32_t v = uint8_t(in[i]) << 16;
        if (rest == 2) v |= uint8_t(in[i + 1]) << 8;
        out += B64[(v >> 18) & 63];
        out += B64[(v >> 12) & 63];
        out += rest == 2 ? B64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Strict reader: line breaks, spaces and a length that is no multiple of four give nullopt. Empty
// input is valid and gives an empty string.
std::optional<std::string> Base64Decode(std::string_view in) {
    if (in.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(in.size() / 4 * 3);
    for (size_t i = 0; i < in.size(); i += 4) {
        // 2 for "TQ==", 1 for "TWE=". With '=' in third place alone it stays 0, and value() then
        // refuses that character.
        int pad = (in[i + 3] == '=') + (in[i + 2] == '=' && in[i + 3] == '=');
        if (pad > 0 && i + 4 != in.size()) return std::nullopt;
        uint32_t v = 0;
        for (int k = 0; k < 4 - pad; ++k) {
            int d = value(in[i + k]);
            if (d < 0) return std::nullopt;
            v |= uint32_t(d) << (18 - 6 * k);
        }
        out += char((v >> 16) & 0xFF);
        if (pad < 2) out += char((v >> 8) & 0xFF);
        if (pad < 1) out += char(v & 0xFF);
    }
    return out;
}

}  // namespace

void PlayerPrefUtils::SetDateTime(std::string_view key, const DateTime& time) {
    TolvanePrefs::SetString(key, std::to_string(time.ToBinary()));
}

DateTime PlayerPrefUtils::GetDateTime(std::string_view key, const DateTime& defaultValue, bool* parseFailed) {
    if (parseFailed) *parseFailed = false;
    std::string text = TolvanePrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    int64_t binary = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    std::optional<DateTime> parsed;
    // from_chars stops at the first character it can't use and still reports success, so the end
    // is compared too: "12x" must not pass as 12.
    if (ec == std::errc() && end == text.data() + text.size()) parsed = DateTime::FromBinary(binary);
    if (!parsed) {
        TolvaneLogger::Warning("Cannot parse stored timestamp " + std::string(key));
        if (parseFailed) *parseFailed = true;
        return defaultValue;
    }
    return *parsed;
}

bool PlayerPrefUtils::SaveObject(std::string_view key, std::string_view type, std::string_view dataJson) {
    if (dataJson.empty()) {
        TolvanePrefs::SetString(key, "");
        return true;
    }
    std::string error;
    // Parsed before anything is written, so a refused save leaves the earlier value in place.
    std::optional<nlohmann::json> data = ParseJson(dataJson, error);
    if (!data) {
        TolvaneLogger::Error("Prefs: refusing to store " + std::string(key) + ": its " + std::string(type) +
                             " is not JSON (" + error + ")");
        return false;
    }
    // The data is nested as JSON, not as a string, so LoadObject returns it as DumpJson writes it;
    // spacing may differ from the caller's text.
    nlohmann::json payload = {{"v", OBJECT_VERSION}, {"type", type}, {"data", std::move(*data)}};
    TolvanePrefs::SetString(key, Base64Encode(DumpJson(payload)));
    return true;
}

std::optional<std::string> PlayerPrefUtils::LoadObject(std::string_view key, std::string_view type) {
    std::string text = TolvanePrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    auto reject = [&](const std::string& why) -> std::optional<std::string> {
        TolvaneLogger::Warning("Prefs: stored object " + std::string(key) + " is unreadable (" + why +
                               "); it counts as none");
        return std::nullopt;
    };
    std::optional<std::string> bytes = Base64Decode(text);
    if (!bytes) return reject("not base64");
    std::string error;
    std::optional<nlohmann::json> parsed = ParseJson(*bytes, error);
    if (!parsed) return reject("not a stored object: " + error);
    const nlohmann::json& payload = *parsed;
    if (!payload.is_object()) return reject("not a stored object");
    auto v = payload.find("v");
    auto t = payload.find("type");
    auto d = payload.find("data");
    // The order matters: an iterator is compared with end() before it is dereferenced.
    if (v == payload.end() || !v->is_number_integer() || t == payload.end() || !t->is_string() || d == payload.end())
        return reject("not a stored object");
    // An integer, checked above: its text is short.
    if (JsonInt(*v) != OBJECT_VERSION) return reject("version " + DumpJson(*v) + " is not one this build reads");
    if (t->get<std::string>() != type) return reject("holds a " + t->get<std::string>() + ", not a " + std::string(type));
    return DumpJson(*d);
}

}  // namespace velmora
