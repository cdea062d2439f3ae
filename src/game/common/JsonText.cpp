#include "game/common/JsonText.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using nlohmann::json;

constexpr size_t MAX_ERROR_BYTES = 160;

// The byte offset where nesting first goes deeper than `maxDepth`, or npos. Brackets
// inside strings don't count; the text need not be valid JSON for this to be right.
size_t TooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

// The parser's message without its "[json.exception.parse_error.101] " tag, kept short:
// it quotes the last token read, which may be a whole unterminated text.
std::string ShortParserMessage(const char* what) {
    std::string_view m(what);
    if (!m.empty() && m.front() == '[') {
        size_t close = m.find("] ");
        if (close != std::string_view::npos) m.remove_prefix(close + 2);
    }
    return Excerpt(m, MAX_ERROR_BYTES);
}

}  // namespace

bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char c = byte(i);
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
        if (extra == 4 || text.size() - i <= extra) return false;
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and numbers past U+10FFFF are not UTF-8.
        static constexpr uint32_t MIN[] = {0, 0x80, 0x800, 0x10000};
        if (cp < MIN[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

std::string Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    size_t cut = maxBytes;
    // Step back over UTF-8 continuation bytes so a character is never split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::optional<json> ParseJson(std::string_view text, std::string& error, int maxDepth) {
    if (size_t at = TooDeepAt(text, maxDepth); at != std::string_view::npos) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels (at byte " + std::to_string(at) + ")";
        return std::nullopt;
    }
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        error = ShortParserMessage(e.what());
    } catch (const std::exception& e) {
        // Out of memory on a huge file, for one: still an unreadable file, not a crash.
        error = ShortParserMessage(e.what());
    }
    return std::nullopt;
}

std::string DumpJson(const json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

std::string DescribeJson(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "the number " + DumpJson(value);
        case json::value_t::string: {
            // Cut before quoting, so a long text costs nothing to describe.
            const std::string& s = value.get_ref<const std::string&>();
            std::string cut = Excerpt(s);
            bool wasCut = cut.size() != s.size();
            if (wasCut) cut.resize(cut.size() - 3);
            return "the text " + DumpJson(json(cut)) + (wasCut ? "..." : "");
        }
        case json::value_t::array:
            return "an array of " + std::to_string(value.size()) + (value.size() == 1 ? " entry" : " entries");
        case json::value_t::object:
            return "an object of " + std::to_string(value.size()) + (value.size() == 1 ? " field" : " fields");
        case json::value_t::binary: return "binary data";
        case json::value_t::discarded: return "nothing";
    }
    return "a value";
}

std::string ShortJson(const json& value) {
    if (value.is_structured()) return DescribeJson(value);
    if (value.is_string()) {
        std::string cut = Excerpt(value.get_ref<const std::string&>(), 40);
        return DumpJson(json(cut));
    }
    return DumpJson(value);
}

std::optional<int> JsonInt(const json& value) {
    if (value.is_number_unsigned()) {
        // Read as unsigned: 2^64 - 1 must not wrap round to -1.
        uint64_t u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (!value.is_number_integer()) return std::nullopt;
    int64_t i = value.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

std::optional<float> JsonFloat(const json& value) {
    if (!value.is_number()) return std::nullopt;
    double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

bool JsonPoint(const nlohmann::json& value, float& x, float& y) {
    if (!value.is_array() || value.size() != 2) return false;
    std::optional<float> px = JsonFloat(value[0]), py = JsonFloat(value[1]);
    if (!px || !py) return false;
    x = *px;
    y = *py;
    return true;
}

}  // namespace velmora
