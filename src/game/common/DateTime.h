// DateTime: the game's date-time value, a count of 100-nanosecond ticks since
// 0001-01-01 00:00:00 on the wall clock of its kind (UTC, local or unspecified).
// Its 64-bit binary form is what the preference store keeps: low 62 bits the ticks,
// bit 62 set for UTC; a local time keeps the ticks of the same instant in UTC with
// bit 63 set, and reads back in the current time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace velmora {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t t, DateTimeKind k) : ticks(t), kind(k) {}

    // The earliest date-time (0001-01-01, unspecified).
    static constexpr DateTime MinValue() { return DateTime(); }
    // From the game's clock (Clock): now in UTC, and now on the local wall clock.
    static DateTime UtcNow();
    static DateTime Now();
    // `wall` is a time on the wall clock of `kind` (the engine's LocalNow() for local).
    static DateTime FromSystemTime(SystemTime wall, DateTimeKind kind);
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind);
    SystemTime ToSystemTime() const;

    // Conversions in the current time zone. An unspecified time counts as local when
    // converted to UTC and as UTC when converted to local.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    int64_t ToBinary() const;
    // Nullopt when the number holds no valid date-time (ticks beyond year 9999).
    static std::optional<DateTime> FromBinary(int64_t binary);

    DateTime AddSeconds(double seconds) const;
    // Seconds from `earlier` to this time, comparing tick counts as they stand.
    double SecondsSince(const DateTime& earlier) const;

    // The wire form "yyyy-MM-ddTHH:mm:ss" (no fraction, no zone).
    std::string ToWireString() const;
    static std::optional<DateTime> ParseWire(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

    // Compared by ticks, whatever their kinds, as the game has always done.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
};

}  // namespace velmora
