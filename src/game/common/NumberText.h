// Numbers as the game writes them in texts and logs: the shortest form that reads back as
// the same value (3, -3, 1.5, 0.1), never "2.500000".
#pragma once

#include <string>

namespace velmora {

std::string ShortestText(float v);
std::string ShortestText(double v);

// The same found by trying more digits until the text reads back exactly. The browser
// build's C++ library (libc++ 13) has no floating-point to_chars, so ShortestText uses this
// there.
std::string ShortestTextByDigits(float v);
std::string ShortestTextByDigits(double v);

}  // namespace velmora
