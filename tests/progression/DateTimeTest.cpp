// Date-times: the wire text, conversions across a daylight-saving change, and the
// local form in the store keeping its instant when the zone's offset changes.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Clock.h"
#include "game/common/DateTime.h"

namespace velmora {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

constexpr int64_t TPS = DateTime::TICKS_PER_SECOND;

DateTime Wire(const char* text, DateTimeKind kind) { return DateTime::ParseWire(text, kind).value(); }

// A zone at UTC+1 that moves to UTC+2 at 2026-03-29 01:00 UTC (central Europe's spring change).
class SpringForwardClock : public IClock {
public:
    SystemTime UtcNow() const override { return now; }
    seconds LocalOffset(SystemTime at) const override {
        return at < DateTime::ParseWire("2026-03-29T01:00:00")->ToSystemTime() ? hours(1) : hours(2);
    }
    SystemTime now{};
};

TEST(DateTime, WireTextRoundTripsAndRefusesWhatIsNoDate) {
    struct Row {
        const char* text;
        int64_t ticks;
    } good[] = {
        {"0001-01-01T00:00:00", 0},
        {"1970-01-01T00:00:00", DateTime::UNIX_EPOCH_TICKS},
        {"2024-02-29T23:59:59", DateTime::UNIX_EPOCH_TICKS + int64_t(1709251199) * TPS},
        {"9999-12-31T23:59:59", DateTime::MAX_TICKS - (TPS - 1)},
    };
    for (const Row& r : good) {
        std::optional<DateTime> t = DateTime::ParseWire(r.text, DateTimeKind::Utc);
        ASSERT_TRUE(t) << r.text;
        EXPECT_EQ(t->ticks, r.ticks) << r.text;
        EXPECT_EQ(t->ToWireString(), r.text);
    }
    for (const char* bad : {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-03-01 12:00:00", "2026-03-01T24:00:00",
                            "2026-03-01T12:00", "2026-03-01T12:00:00Z", "0000-01-01T00:00:00", "2026-0a-01T00:00:00",
                            ""})
        EXPECT_FALSE(DateTime::ParseWire(bad)) << bad;
}

TEST(DateTime, ConversionsFollowTheOffsetOfTheirInstant) {
    SpringForwardClock zone;
    ScopedClock scoped(zone);
    struct Row {
        const char* local;
        const char* utc;
    } rows[] = {
        {"2026-03-28T12:00:00", "2026-03-28T11:00:00"},  // winter time
        {"2026-03-29T01:30:00", "2026-03-29T00:30:00"},  // just before the change
        {"2026-03-29T03:30:00", "2026-03-29T01:30:00"},  // just after it
        {"2026-07-01T12:00:00", "2026-07-01T10:00:00"},  // summer time
    };
    for (const Row& r : rows) {
        DateTime local = Wire(r.local, DateTimeKind::Local);
        DateTime utc = local.ToUniversalTime();
        EXPECT_EQ(utc.ToWireString(), r.utc) << r.local;
        EXPECT_EQ(utc.kind, DateTimeKind::Utc);
        EXPECT_EQ(utc.ToLocalTime().ToWireString(), r.local) << r.utc;
        // The stored form keeps the instant and reads back as the same wall time.
        DateTime back = DateTime::FromBinary(local.ToBinary()).value();
        EXPECT_EQ(back.ToWireString(), r.local);
        EXPECT_EQ(back.kind, DateTimeKind::Local);
    }
}

TEST(DateTime, ElapsedTimeAcrossTheChangeCountsRealSeconds) {
    // The energy pool compares local stamps: across the spring change one real hour is
    // two wall-clock hours; the stored instants still give the hour that passed.
    SpringForwardClock zone;
    ScopedClock scoped(zone);
    zone.now = Wire("2026-03-29T00:30:00", DateTimeKind::Utc).ToSystemTime();
    DateTime before = DateTime::FromBinary(DateTime::Now().ToBinary()).value();
    zone.now += hours(1);
    DateTime after = DateTime::Now();
    EXPECT_EQ(before.ToWireString(), "2026-03-29T01:30:00");
    EXPECT_EQ(after.ToWireString(), "2026-03-29T03:30:00");
    EXPECT_DOUBLE_EQ(after.ToUniversalTime().SecondsSince(before.ToUniversalTime()), 3600.0);
}

TEST(DateTime, BinaryFormsOutOfRangeAreRefused) {
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MAX_TICKS + 1));
    EXPECT_FALSE(DateTime::FromBinary(static_cast<int64_t>((1ull << 62) | uint64_t(DateTime::MAX_TICKS + 1))));
    EXPECT_TRUE(DateTime::FromBinary(DateTime::MAX_TICKS));
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc).AddSeconds(-1).ticks, 0) << "clamped at the earliest date-time";
}

}  // namespace
}  // namespace velmora
