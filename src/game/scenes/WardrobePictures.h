// WardrobePictures: the wardrobe cards' pictures of the hats (by hat number, 0 = no hat) and
// of the three timed items, drawn in code.
#pragma once

#include <string>

namespace velmora::WardrobePictures {

inline constexpr int HAT_PICTURES = 10;
inline constexpr const char* PROPELLOR = "wardrobe/propellor";
inline constexpr const char* BANNER = "wardrobe/banner";
inline constexpr const char* BELT = "wardrobe/belt";

std::string Hat(int index);

// Registers the pictures (also done at start-up; safe to call again).
void Register();

}  // namespace velmora::WardrobePictures
