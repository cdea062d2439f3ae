// The JSON reader every file of the game goes through: hostile text is refused with one
// short line instead of crashing, and values are described without being printed whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/common/JsonText.h"

namespace velmora {
namespace {

using nlohmann::json;

// Builds exactly `depth` arrays around `inner`, so Nested(2) gives [[1]]. The brackets balance,
// which leaves depth as the only possible reason to refuse the text.
std::string Nested(size_t depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(JsonText, HostileTextIsRefusedWithOneShortLine) {
    struct Case {
        const char* what;
        std::string text;
        // Matched as a part of the message, so a case pins the reason for the refusal and not the
        // full wording. The "at byte 64" case counts from zero: with a limit of 64, the 65th
        // bracket is the first one too many and sits at offset 64.
        const char* error;
    } cases[] = {
        {"arrays 100,000 deep", Nested(100000), "nested deeper than 64 levels"},
        {"objects 200,000 deep", std::string(200000, '{'), "nested deeper than 64 levels"},
        {"one level too deep", Nested(JSON_MAX_DEPTH + 1), "at byte 64"},
        {"a number beyond double range", R"({"maxPoints": 1e400})", "number overflow"},
        {"a negative one", "[-1e400]", "number overflow"},
        {"bytes that are not UTF-8", "[\"\xff\"]", "ill-formed UTF-8"},
        {"cut short", R"({"a": [1, 2)", "syntax error"},
        {"an endless text", "[\"" + std::string(1 << 20, 'x'), "syntax error"},
        {"nothing", "", "syntax error"},
        {"two documents", "{} {}", "syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh string for each case, so a message left by the previous one cannot satisfy the
        // checks.
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_LT(error.size(), 200u) << "the message quotes at most a short excerpt";
    }
}

// The limit itself is still accepted: 64 levels parse, and the 65th is what the test above sees
// refused.
TEST(JsonText, NestingUpToTheLimitAndBracketsInTextsAreFine) {
    std::string error;
    auto deep = ParseJson(Nested(JSON_MAX_DEPTH), error);
    ASSERT_TRUE(deep) << error;
    // Brackets inside a text are not nesting, escaped quotes included.
    auto text = ParseJson(R"(["\"[[[[", ")" + std::string(5000, '[') + R"("])", error);
    ASSERT_TRUE(text) << error;
    // The first entry is a quote followed by four brackets. A scan that took the escaped quote for
    // the end of the text would count those brackets, and the 5000 in the second entry, as nesting
    // far past the limit.
    EXPECT_EQ((*text)[1].get<std::string>().size(), 5000u);
    // A stricter limit for a reader that wants one.
    EXPECT_FALSE(ParseJson(Nested(3), error, 2));
}

TEST(JsonText, ValuesAreDescribedByTypeAndAShortExcerpt) {
    struct Case {
        json value;
        // Compared whole, unlike the parser's messages. Long texts keep at most 24 bytes: in the
        // accented case "a" and eleven two-byte characters make 23, and a twelfth would end at
        // byte 25, so it is dropped entirely.
        const char* description;
    } cases[] = {
        {json(nullptr), "null"},
        {json(true), "true"},
        {json(30), "the number 30"},
        {json(-2.5), "the number -2.5"},
        {json("ten"), "the text \"ten\""},
        {json(std::string(100000, 'y')), "the text \"yyyyyyyyyyyyyyyyyyyyyyyy\"..."},
        // Cut at a character's first byte, never inside it.
        {json("a\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"), "the text \"a\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\"..."},
        {json::array({1}), "an array of 1 entry"},
        {json::array({1, 2, 3}), "an array of 3 entries"},
        {json::object({{"a", 1}, {"b", 2}}), "an object of 2 fields"},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeJson(c.value), c.description);
    // However deep a value is, describing it looks at its top only.
    std::string error;
    auto deep = ParseJson(Nested(JSON_MAX_DEPTH), error);
    ASSERT_TRUE(deep);
    EXPECT_EQ(DescribeJson(*deep), "an array of 1 entry");
}

TEST(JsonText, DumpingWritesBadBytesAsReplacementCharacters) {
    // The value is built directly because ParseJson refuses such bytes. The literal is split
    // before the b, since b is a hex digit and would otherwise be read as part of the escape.
    json doc = {{"\xff", "a\xfe" "b"}};
    // EF BF BD is U+FFFD in UTF-8. Keys are repaired as well as values, one replacement for each
    // bad byte here.
    EXPECT_EQ(DumpJson(doc), "{\"\xef\xbf\xbd\":\"a\xef\xbf\xbd" "b\"}");
    EXPECT_EQ(DumpJson(json::array({1}), 2), "[\n  1\n]");
}

TEST(JsonText, NumbersThatFitAnIntOrAFloat) {
    struct Case {
        const char* text;
        // Empty means the value has no exact int: out of range, fractional, or not a number at
        // all. 2.5 is not truncated and the text "7" is not converted.
        std::optional<int> asInt;
        // Large integers may round to the nearest float, as 2147483647 does to 2147483648. 1e39
        // still parses because it fits a double, but it is past the largest float, about 3.4e38,
        // so the conversion gives nothing.
        std::optional<float> asFloat;
    } cases[] = {
        {"7", 7, 7.0f},
        {"-2147483648", INT32_MIN, -2147483648.0f},
        {"2147483647", INT32_MAX, 2147483647.0f},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"1099511627776", std::nullopt, 1099511627776.0f},  // 2^40
        {"18446744073709551615", std::nullopt, 18446744073709551615.0f},
        {"-9223372036854775808", std::nullopt, -9223372036854775808.0f},
        {"2.5", std::nullopt, 2.5f},
        {"3e38", std::nullopt, 3e38f},
        {"1e39", std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto v = ParseJson(c.text, error);
        ASSERT_TRUE(v) << error;
        EXPECT_EQ(JsonInt(*v), c.asInt);
        EXPECT_EQ(JsonFloat(*v), c.asFloat);
    }
}

}  // namespace
}  // namespace velmora
