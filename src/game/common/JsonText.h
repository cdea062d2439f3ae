// JsonText: the one way the game reads JSON text (level files, the tuning file, play
// scripts, stored objects) and describes a value in an error message.
//
// Reading never throws and never recurses: text nested deeper than a limit is refused
// before it is parsed (a value built from it would be torn down, copied and printed
// recursively), and every error the parser can raise, a number beyond double range
// included, comes back as one short line. Messages describe a value by its type and a
// short excerpt, never by the whole value, so a bad file can't flood the log.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace velmora {

// Deeper than any file of ours needs (level records nest four levels), far short of
// what would strain the stack.
constexpr int JSON_MAX_DEPTH = 64;

// Parses `text`. On failure nullopt and `error` holds one line: where and why.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, int maxDepth = JSON_MAX_DEPTH);

// A value for an error message: "the number 2.5", "the text \"ten\"", "an array of 3 entries",
// "an object of 2 fields", "true", "null". Texts are cut to a few characters.
std::string DescribeJson(const nlohmann::json& value);

// A value as a message quotes it: a number or text as written (cut to a few characters),
// an array or object by its size only.
std::string ShortJson(const nlohmann::json& value);

// The value as JSON text, with bytes that are not UTF-8 written as U+FFFD instead of
// throwing. `indent` < 0 writes one line.
std::string DumpJson(const nlohmann::json& value, int indent = -1);

// A whole number that fits an int; nullopt for anything else (2.5, 2^40, a text).
std::optional<int> JsonInt(const nlohmann::json& value);

// A number that fits a float (finite, within float range); nullopt for anything else.
std::optional<float> JsonFloat(const nlohmann::json& value);
// A point written [x, y]: two numbers in float range. False (x and y untouched) otherwise.
bool JsonPoint(const nlohmann::json& value, float& x, float& y);

// True when `text` is well-formed UTF-8 (what a JSON text may hold).
bool IsUtf8(std::string_view text);

// At most `maxBytes` of `text`, cut at a UTF-8 character boundary, with "..." when cut.
std::string Excerpt(std::string_view text, size_t maxBytes = 24);

}  // namespace velmora
