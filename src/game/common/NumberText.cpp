/*
 * Writes floating-point numbers as short text that reads back to the same value, through to_chars
 * or, on older libc++, through a digit-by-digit search.
 */
#include "game/common/NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

template <class T>
std::string ByDigits(T v, int maxDigits) {
    char buf[64];
    for (int digits = 1;; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        // 1.25 gives "1", then "1.2", then "1.25", which matches. NaN equals nothing, so maxDigits
        // is what ends its loop.
        if (static_cast<T>(std::strtod(buf, nullptr)) == v || digits >= maxDigits) return buf;
    }
}

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
template <class T>
std::string Shortest(T v) {
    // 9 significant digits always identify a float, 17 a double.
    return ByDigits(v, sizeof(T) == sizeof(float) ? 9 : 17);
}
#else
template <class T>
std::string Shortest(T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so end sets the length.
    return ec == std::errc() ? std::string(buf, end) : std::string();
}
#endif

}  // namespace

std::string ShortestText(float v) { return Shortest(v); }
std::string ShortestText(double v) { return Shortest(v); }
std::string ShortestTextByDigits(float v) { return ByDigits(v, 9); }
std::string ShortestTextByDigits(double v) { return ByDigits(v, 17); }

}  // namespace velmora
