// TextMetrics: how wide a line of a label is drawn, in pixels at a font size. The window's
// renderer hands in the real font's advances; headless programs (tests, velmora-sim) use
// an estimate from the bold face's average letter width, so layouts that fit text still
// run there.
#pragma once

#include <functional>
#include <string_view>

namespace velmora::TextMetrics {

using Measure = std::function<float(std::string_view line, int pixelSize, bool bold)>;

// Average advance of a letter of the bold face, in font sizes: what the estimate uses.
inline constexpr float AVERAGE_LETTER = 0.62f;

// Installs the real measure (an empty one puts the estimate back).
void SetMeasure(Measure measure);
bool HasMeasure();
// The width of one line (no "\n" in it).
float LineWidth(std::string_view line, int pixelSize, bool bold = true);
// The estimate: letters (not UTF-8 bytes) times the average advance.
float Estimate(std::string_view line, int pixelSize);

}  // namespace velmora::TextMetrics
