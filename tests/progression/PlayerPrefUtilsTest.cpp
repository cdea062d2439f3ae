// The two derived forms in the store: date-times as the decimal text of their 64-bit
// binary form (UTC, local and unspecified kinds), and objects as base64 payloads that
// refuse anything this build did not write.
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "ProgressionFixture.h"
#include "engine/Log.h"
#include "game/common/TolvanePrefs.h"
#include "game/progression/PlayerPrefUtils.h"

namespace velmora {
namespace {

using std::chrono::hours;
using PlayerPrefUtilsTest = test::ProgressionTest;

// A date's tick count stays below 2^62 (about 4.6e18, while the last tick of year 9999 is about
// 3.2e18), so the top two bits are free to carry the kind. Bit 62 marks UTC, bit 63 marks local,
// and neither marks unspecified.
constexpr int64_t UTC_BIT = int64_t(1) << 62;
// 2026-03-01 12:00:00 in ticks since 0001-01-01.
constexpr int64_t NOW_TICKS = DateTime::UNIX_EPOCH_TICKS + int64_t(1772366400) * DateTime::TICKS_PER_SECOND;

TEST_F(PlayerPrefUtilsTest, DateTimesAreStoredInTheirBinaryFormByKind) {
    // The offset has to be in place before the local row is written and read, because that row is
    // converted to UTC on the way in and back to the zone on the way out.
    clock.SetOffset(hours(2));  // the player's zone is UTC+2
    const int64_t twoHours = int64_t(7200) * DateTime::TICKS_PER_SECOND;
    struct Row {
        const char* what;
        DateTime time;
        std::string stored;
    } rows[] = {
        {"utc", DateTime(NOW_TICKS, DateTimeKind::Utc), std::to_string(NOW_TICKS | UTC_BIT)},
        {"unspecified", DateTime(NOW_TICKS, DateTimeKind::Unspecified), std::to_string(NOW_TICKS)},
        // A local time keeps the UTC instant with the top bit set: a negative number.
        {"local", DateTime(NOW_TICKS + twoHours, DateTimeKind::Local),
         std::to_string(static_cast<int64_t>(static_cast<uint64_t>(NOW_TICKS) | (uint64_t(1) << 63)))},
        {"earliest", DateTime::MinValue(), "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PlayerPrefUtils::SetDateTime("t", r.time);
        EXPECT_EQ(TolvanePrefs::GetString("t"), r.stored);
        // The fallback, one tick in UTC, equals no row, so a read that quietly fell back to it
        // can't pass the checks below.
        DateTime back = PlayerPrefUtils::GetDateTime("t", DateTime(1, DateTimeKind::Utc));
        EXPECT_EQ(back.ticks, r.time.ticks);
        EXPECT_EQ(back.kind, r.time.kind);
    }
}

TEST_F(PlayerPrefUtilsTest, ALocalTimeReadsBackInTheCurrentZone) {
    clock.SetOffset(hours(2));
    PlayerPrefUtils::SetDateTime("t", DateTime::Now());
    // The player flies to UTC-5: the same instant shows seven hours earlier.
    clock.SetOffset(hours(-5));
    // The stored number holds the instant and not the wall time, so the zone is applied at read
    // time. Both comparisons below also need the fixture's clock to stand still between calls.
    DateTime back = PlayerPrefUtils::GetDateTime("t", DateTime::MinValue());
    EXPECT_EQ(back, DateTime::Now());
    EXPECT_EQ(back.ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(PlayerPrefUtilsTest, UnreadableTimesGiveTheDefaultWithOneWarningNamingTheKey) {
    const DateTime fallback(NOW_TICKS, DateTimeKind::Utc);
    // In order: no number at all, a trailing letter, a leading space, a value too wide for 64
    // bits, the first tick after year 9999, and a fraction. The whole text must be one integer
    // within the date range.
    for (const char* text : {"soon", "12x", " 12", "99999999999999999999", "3155378976000000000", "1.5"}) {
        SCOPED_TRACE(text);
        TolvanePrefs::SetString("MDFR", text);
        LogCapture logs;
        // Starts as the opposite of the expected result, so the call has to write the flag itself.
        // The empty-text check further down starts from true for the same reason.
        bool failed = false;
        EXPECT_EQ(PlayerPrefUtils::GetDateTime("MDFR", fallback, &failed), fallback);
        EXPECT_TRUE(failed);
        EXPECT_EQ(logs.lines().size(), 1u);
        EXPECT_TRUE(logs.Contains("MDFR"));
    }
    // Absent and empty are no failure.
    LogCapture logs;
    bool failed = true;
    TolvanePrefs::SetString("MDFR", "");
    EXPECT_EQ(PlayerPrefUtils::GetDateTime("MDFR", fallback, &failed), fallback);
    EXPECT_FALSE(failed);
    // The failure flag is optional and may be left out.
    EXPECT_EQ(PlayerPrefUtils::GetDateTime("none", fallback), fallback);
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(PlayerPrefUtilsTest, ObjectsRoundTripAndNothingElseReadsAsOne) {
    const std::string messages = R"([{"to":"u42","text":"Nice shot, Zoë!"},{"to":"u7","gift":3}])";
    ASSERT_TRUE(PlayerPrefUtils::SaveObject("MSGSTORE", "messages", messages));
    const std::string stored = TolvanePrefs::GetString("MSGSTORE");
    EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos)
        << "base64 text";
    std::optional<std::string> back = PlayerPrefUtils::LoadObject("MSGSTORE", "messages");
    ASSERT_TRUE(back);
    // Compared as parsed JSON, so a different key order or spacing in the returned text doesn't
    // count as a difference.
    EXPECT_EQ(nlohmann::json::parse(*back), nlohmann::json::parse(messages));

    // Absent and empty mean no object, quietly.
    {
        LogCapture logs;
        EXPECT_FALSE(PlayerPrefUtils::LoadObject("none", "messages"));
        // Saving empty text succeeds and replaces the messages saved above; the key then reads as
        // holding no object.
        ASSERT_TRUE(PlayerPrefUtils::SaveObject("MSGSTORE", "messages", ""));
        EXPECT_FALSE(PlayerPrefUtils::LoadObject("MSGSTORE", "messages"));
        EXPECT_TRUE(logs.lines().empty());
    }

    // Each row gets one layer further: the base64 text, the stored object's shape, its version,
    // then its type. `why` is the part of the warning that tells which layer refused. The
    // cut-short row uses the text copied before the empty save replaced it.
    struct Row {
        const char* what;
        std::string stored;
        const char* why;
    } rows[] = {
        {"not base64", "%%%%", "not base64"},
        {"cut short", stored.substr(0, stored.size() - 3), "not base64"},
        {"base64 of text", "aGVsbG8gd29ybGQ=", "not a stored object"},                   // "hello world"
        {"other json", "eyJhIjoxfQ==", "not a stored object"},                           // {"a":1}
        {"newer version", "eyJ2IjoyLCJ0eXBlIjoibWVzc2FnZXMiLCJkYXRhIjpbXX0=", "version 2"},  // v 2
        {"other type", "eyJ2IjoxLCJ0eXBlIjoicmVjb3JkaW5nIiwiZGF0YSI6W119", "not a messages"},  // a recording
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TolvanePrefs::SetString("MSGSTORE", r.stored);
        LogCapture logs;
        EXPECT_FALSE(PlayerPrefUtils::LoadObject("MSGSTORE", "messages"));
        // The message after a failed check prints the first captured line, and tests for an empty
        // log first because front() on an empty vector is undefined.
        EXPECT_TRUE(logs.Contains("MSGSTORE")) << (logs.lines().empty() ? "no warning" : logs.lines().front());
        EXPECT_TRUE(logs.Contains(r.why)) << (logs.lines().empty() ? "no warning" : logs.lines().front());
    }
}

TEST_F(PlayerPrefUtilsTest, AnObjectThatIsNotJsonIsNeverStored) {
    ASSERT_TRUE(PlayerPrefUtils::SaveObject("MSGSTORE", "messages", "[1]"));
    LogCapture logs;
    // The text stops in the middle of an array. It has to be rejected before the key is written,
    // or the good object saved above would be lost.
    EXPECT_FALSE(PlayerPrefUtils::SaveObject("MSGSTORE", "messages", "[1,"));
    EXPECT_TRUE(logs.Contains("refusing to store MSGSTORE"));
    EXPECT_EQ(PlayerPrefUtils::LoadObject("MSGSTORE", "messages"), "[1]") << "the earlier object is kept";
}

}  // namespace
}  // namespace velmora
