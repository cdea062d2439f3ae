/*
 * Converts the tick count to and from system time, a flagged 64-bit number and a fixed
 * 19-character text, and shifts it between UTC and local time. Conversions that can leave the
 * range 0 to MAX_TICKS clamp to it, while the two readers, FromBinary and ParseWire, answer
 * nullopt for input they can't accept. Zone changes rely on one offset lookup keyed by a UTC
 * instant, so turning local time into UTC takes two passes.
 */
#include "game/common/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace velmora {
namespace {

// MAX_TICKS is below 2^62, so valid ticks never touch the two flag bits. The masked value can
// still exceed MAX_TICKS, which is why FromBinary checks it.
constexpr uint64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t UTC_BIT = 1ull << 62;
constexpr uint64_t LOCAL_BIT = 1ull << 63;
constexpr int64_t TICKS_PER_DAY = 864'000'000'000;

int64_t ClampTicks(int64_t t) { return t < 0 ? 0 : (t > DateTime::MAX_TICKS ? DateTime::MAX_TICKS : t); }

// Offset of local time from UTC at the instant whose UTC ticks are given.
int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    DateTime utc(utcTicks, DateTimeKind::Utc);
    return static_cast<int64_t>(Clock::Get().LocalOffset(utc.ToSystemTime()).count()) * DateTime::TICKS_PER_SECOND;
}

}  // namespace

DateTime DateTime::UtcNow() { return FromSystemTime(Clock::UtcNow(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return FromSystemTime(Clock::LocalNow(), DateTimeKind::Local); }

DateTime DateTime::FromSystemTime(SystemTime wall, DateTimeKind kind) {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    int64_t t = std::chrono::duration_cast<Tick>(wall.time_since_epoch()).count() + UNIX_EPOCH_TICKS;
    return DateTime(ClampTicks(t), kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    return DateTime(ClampTicks(seconds * TICKS_PER_SECOND + UNIX_EPOCH_TICKS), kind);
}

SystemTime DateTime::ToSystemTime() const {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    return SystemTime(std::chrono::duration_cast<SystemTime::duration>(Tick(ticks - UNIX_EPOCH_TICKS)));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC instant; estimate it from the wall time, then correct once.
    int64_t guess = ticks - OffsetTicksAtUtc(ticks);
    // For a wall time of 12:00 two hours ahead of UTC, the guess is 10:00 UTC and the offset is
    // looked up again there. This matters near a clock change, where the first lookup, made as if
    // 12:00 were UTC, can fall on the other side of it.
    return DateTime(ClampTicks(ticks - OffsetTicksAtUtc(guess)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks + OffsetTicksAtUtc(ticks)), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    switch (kind) {
        case DateTimeKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(ticks) | UTC_BIT);
        case DateTimeKind::Local:
            return static_cast<int64_t>(static_cast<uint64_t>(ToUniversalTime().ticks) | LOCAL_BIT);
        case DateTimeKind::Unspecified: break;
    }
    return ticks;
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    uint64_t bits = static_cast<uint64_t>(binary);
    int64_t t = static_cast<int64_t>(bits & TICKS_MASK);
    // The local bit is tested first, so bit 62 is ignored when both are set.
    if (bits & LOCAL_BIT) {
        if (t > MAX_TICKS) return std::nullopt;
        // Adding the offset can push an instant near either end out of range, hence the clamp
        // after the check.
        return DateTime(ClampTicks(t + OffsetTicksAtUtc(t)), DateTimeKind::Local);
    }
    if (t > MAX_TICKS) return std::nullopt;
    return DateTime(t, (bits & UTC_BIT) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::AddSeconds(double seconds) const {
    double t = static_cast<double>(ticks) + std::round(seconds * TICKS_PER_SECOND);
    // The limits are compared as doubles before the cast, because casting a double that doesn't
    // fit int64_t is undefined.
    if (t <= 0.0) return DateTime(0, kind);
    if (t >= static_cast<double>(MAX_TICKS)) return DateTime(MAX_TICKS, kind);
    return DateTime(static_cast<int64_t>(t), kind);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Subtracting as integers first keeps single ticks that doubles of this size would round away.
    // The result is negative when the argument is the later time.
    return static_cast<double>(ticks - earlier.ticks) / TICKS_PER_SECOND;
}

std::string DateTime::ToWireString() const {
    using namespace std::chrono;
    int64_t days = ticks / TICKS_PER_DAY;
    // Integer division drops the fraction of a second; a rest of 3725 prints as 01:02:05.
    int64_t rest = (ticks % TICKS_PER_DAY) / TICKS_PER_SECOND;
    // Day 0 of the tick scale is 0001-01-01.
    year_month_day ymd{sys_days{std::chrono::days(days - UNIX_EPOCH_TICKS / TICKS_PER_DAY)}};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                  static_cast<long long>(rest % 60));
    return buf;
}

std::optional<DateTime> DateTime::ParseWire(std::string_view text, DateTimeKind kind) {
    using namespace std::chrono;
    // The exact length is tested first, which keeps the fixed indexes here and in num within the
    // text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto num = [&](size_t at, size_t len, int& out) {
        out = 0;
        for (size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, s))
        return std::nullopt;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // chrono accepts year 0, which lies before tick 0, so it is refused separately; ok() refuses
    // dates such as 30 February.
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    int64_t days = sys_days(ymd).time_since_epoch().count() + UNIX_EPOCH_TICKS / TICKS_PER_DAY;
    return DateTime(days * TICKS_PER_DAY + (h * 3600 + mi * 60 + s) * TICKS_PER_SECOND, kind);
}

}  // namespace velmora
