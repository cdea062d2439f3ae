// UiPictures: the interface's own pictures, drawn in code — rounded 9-slice panels and
// buttons, pills, bars, glows and the icons — registered as textures under "uikit/...".
// A picture the game ships as a PNG under assets/ui/ wins over the drawn one of the same
// name, so artists can replace any of them without touching code.
#pragma once

#include <string>
#include <string_view>

#include "engine/EngineMath.h"

namespace velmora::UiPictures {

// Names (pass to Picture()). Panels and buttons come with their slice borders below.
inline constexpr const char* PANEL = "panels/panel";    // rounded, light rim
inline constexpr const char* BUTTON = "panels/button";  // rounded, glossy top, darker lip
inline constexpr const char* PILL = "panels/pill";      // fully round ends
inline constexpr const char* BAR = "panels/bar";        // thin rounded bar (meters)
inline constexpr const char* CIRCLE = "shapes/circle";
inline constexpr const char* GLOW = "shapes/glow";
inline constexpr const char* RAYS = "shapes/rays";

inline constexpr const char* ICON_STAR = "icons/star";
inline constexpr const char* ICON_BALL = "icons/ball";
inline constexpr const char* ICON_GOLDBALL = "icons/goldball";
inline constexpr const char* ICON_COIN = "icons/coin";
inline constexpr const char* ICON_PAUSE = "icons/pause";
inline constexpr const char* ICON_PLAY = "icons/play";
inline constexpr const char* ICON_CLOSE = "icons/close";
inline constexpr const char* ICON_RESTART = "icons/restart";
inline constexpr const char* ICON_HOME = "icons/home";
inline constexpr const char* ICON_SOUND_ON = "icons/sound_on";
inline constexpr const char* ICON_SOUND_OFF = "icons/sound_off";
inline constexpr const char* ICON_VIDEO = "icons/video";
inline constexpr const char* ICON_ENERGY = "icons/energy";
inline constexpr const char* ICON_TARGET = "icons/target";
inline constexpr const char* ICON_ARROW = "icons/arrow";            // points right
inline constexpr const char* ICON_ARROW_LEFT = "icons/arrow_left";  // the same, pointing left
// Three blades round a hub, and the same turned on by a third and two thirds of the gap
// between blades: shown in turn, they spin (the interface draws no turned pictures).
inline constexpr const char* ICON_PROPELLOR = "icons/propellor";
inline constexpr const char* ICON_PROPELLOR_2 = "icons/propellor_2";
inline constexpr const char* ICON_PROPELLOR_3 = "icons/propellor_3";
inline constexpr const char* ICON_CHECK = "icons/check";
inline constexpr const char* ICON_HAT = "icons/hat";
inline constexpr const char* ICON_TROPHY = "icons/trophy";
// What a level asks for (the start dialog's badge).
inline constexpr const char* ICON_GOAL = "icons/goal";
inline constexpr const char* ICON_KEEPER = "icons/keeper";
inline constexpr const char* ICON_WALL = "icons/wall";
inline constexpr const char* ICON_PIN = "icons/pin";
inline constexpr const char* ICON_DUCK = "icons/duck";
// A kick's light in the multiplayer panels: not yet kicked, scored, missed; and its flash.
inline constexpr const char* LIGHT_UNSET = "lights/unset";
inline constexpr const char* LIGHT_SUCCESS = "lights/success";
inline constexpr const char* LIGHT_FAILED = "lights/failed";

// Slice borders in texture pixels (left, bottom, right, top) of the drawn pictures.
inline const Vec4 PANEL_BORDER{26.0f, 26.0f, 26.0f, 26.0f};
inline const Vec4 BUTTON_BORDER{26.0f, 32.0f, 26.0f, 28.0f};
inline const Vec4 PILL_BORDER{31.0f, 31.0f, 31.0f, 31.0f};
inline const Vec4 BAR_BORDER{7.0f, 7.0f, 7.0f, 7.0f};

// The texture path for a picture name: "ui/<name>" when assets/ui/<name>.png ships,
// otherwise the drawn "uikit/<name>".
std::string Picture(std::string_view name);

}  // namespace velmora::UiPictures
