/*
 * Keeps one process-wide measuring function and takes line widths from it, falling back to a
 * letter-count estimate while none is installed.
 */
#include "engine/TextMetrics.h"

#include <utility>

namespace velmora::TextMetrics {
namespace {
Measure& Installed() {
    static Measure measure;
    return measure;
}
}  // namespace

void SetMeasure(Measure measure) { Installed() = std::move(measure); }

bool HasMeasure() { return static_cast<bool>(Installed()); }

float LineWidth(std::string_view line, int pixelSize, bool bold) {
    if (line.empty()) return 0.0f;
    if (const Measure& m = Installed()) return m(line, pixelSize, bold);
    return Estimate(line, pixelSize);
}

float Estimate(std::string_view line, int pixelSize) {
    // Continuation bytes of UTF-8 take no room of their own.
    int letters = 0;
    // A two-byte "é" (C3 A9) counts once, since A9 & C0 is 80; at size 10 it gives 6.2 pixels.
    for (unsigned char c : line) letters += (c & 0xC0) != 0x80;
    return static_cast<float>(letters) * AVERAGE_LETTER * static_cast<float>(pixelSize);
}

}  // namespace velmora::TextMetrics
