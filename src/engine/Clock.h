// Clocks: the UTC and local wall clocks, behind an interface so tests can move time.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace velmora {

using SystemTime = std::chrono::system_clock::time_point;

class IClock {
public:
    virtual ~IClock() = default;
    virtual SystemTime UtcNow() const = 0;
    // Offset of local time from UTC at the given instant (time zone and daylight saving).
    virtual std::chrono::seconds LocalOffset(SystemTime at) const = 0;
    // Local wall time expressed on the same scale (UtcNow + offset).
    SystemTime LocalNow() const {
        SystemTime now = UtcNow();
        return now + LocalOffset(now);
    }
};

// The machine's clock and time zone (TZ / /etc/localtime).
class SystemClock : public IClock {
public:
    SystemTime UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds LocalOffset(SystemTime at) const override;
};

// A clock that stands still until told to move.
class ManualClock : public IClock {
public:
    explicit ManualClock(SystemTime start = SystemTime{}, std::chrono::seconds offset = {})
        : now_(start), offset_(offset) {}
    SystemTime UtcNow() const override { return now_; }
    std::chrono::seconds LocalOffset(SystemTime) const override { return offset_; }
    void Set(SystemTime t) { now_ = t; }
    void Advance(std::chrono::system_clock::duration d) { now_ += d; }
    void SetOffset(std::chrono::seconds o) { offset_ = o; }

private:
    SystemTime now_;
    std::chrono::seconds offset_;
};

// The process's clock. Tests install a ManualClock; nothing else should read the system clock.
class Clock {
public:
    static const IClock& Get();
    static SystemTime UtcNow() { return Get().UtcNow(); }
    static SystemTime LocalNow() { return Get().LocalNow(); }
    // Installs a clock (null restores the system clock). The caller keeps it alive.
    static void Set(const IClock* clock);
};

// Installs a clock for a scope.
class ScopedClock {
public:
    explicit ScopedClock(const IClock& c) { Clock::Set(&c); }
    ~ScopedClock() { Clock::Set(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace velmora
