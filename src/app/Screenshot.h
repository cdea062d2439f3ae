// Writing a rendered frame as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::app {

// rgba: rows top to bottom. False (logged) when the file can't be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace velmora::app
