// MenuPictures: the menus' own pictures, drawn in code and registered as textures under
// "menu/..." (pass them to UiPictures::Picture, or to the kit's builders): the backgrounds of the main page and of each world page (a city skyline
// at dusk behind a floodlit stadium), and the icons the kit does not have.
#pragma once

namespace velmora::MenuPictures {

inline constexpr const char* BG_MAIN = "menu/bg_main";
inline constexpr const char* BG_WORLD1 = "menu/bg_world1";
inline constexpr const char* BG_WORLD2 = "menu/bg_world2";
inline constexpr const char* BG_WORLD3 = "menu/bg_world3";
inline constexpr const char* BG_MORE = "menu/bg_more";
inline constexpr const char* LOCK = "menu/lock";
inline constexpr const char* GEAR = "menu/gear";
inline constexpr const char* ARROW_LEFT = "menu/arrow_left";
inline constexpr const char* ARROW_RIGHT = "menu/arrow_right";
inline constexpr const char* GLOBE = "menu/globe";
inline constexpr const char* DOT = "menu/dot";
inline constexpr const char* DOT_RING = "menu/dot_ring";
inline constexpr const char* MARKER = "menu/marker";
inline constexpr const char* HALO = "menu/halo";
inline constexpr const char* SHIRT = "menu/shirt";
inline constexpr const char* HEAD = "menu/head";
inline constexpr const char* LEG = "menu/leg";

// The world page backgrounds, by page (three worlds, then the last page).
inline constexpr const char* WORLD_BACKGROUNDS[4] = {BG_WORLD1, BG_WORLD2, BG_WORLD3, BG_MORE};

// Registers the pictures (idempotent; also done when the game library loads).
void Register();

}  // namespace velmora::MenuPictures
