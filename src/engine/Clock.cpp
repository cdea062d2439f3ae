/*
 * Looks up the machine's offset from UTC and holds the process-wide clock, a borrowed pointer that
 * falls back to one shared SystemClock when null.
 */
#include "engine/Clock.h"

#include <ctime>

namespace velmora {

std::chrono::seconds SystemClock::LocalOffset(SystemTime at) const {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, so a zone two hours ahead gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

namespace {
const IClock* g_clock = nullptr;
}

const IClock& Clock::Get() {
    static SystemClock system;
    return g_clock ? *g_clock : system;
}

void Clock::Set(const IClock* clock) { g_clock = clock; }

}  // namespace velmora
