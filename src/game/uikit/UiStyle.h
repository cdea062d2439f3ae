// UiStyle: the look every screen shares — the reference canvas, the palette, the font
// sizes and the standard sizes of panels, buttons and gaps. Layouts are made for a
// 540 x 960 portrait canvas; the canvas scaler grows it to 1080 x 1920 and keeps it whole
// on wider (landscape) screens. Numbers are canvas units unless they say otherwise.
#pragma once

#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora::UiStyle {

// The canvas every layout is made for.
inline constexpr float REF_WIDTH = 540.0f;
inline constexpr float REF_HEIGHT = 960.0f;

// Sorting orders of the canvases in a scene: the HUD under the dialogs, the dim between,
// the video screen and busy spinner over everything.
inline constexpr int ORDER_HUD = 0;
inline constexpr int ORDER_TEXTS = 5;
inline constexpr int ORDER_DIM = 10;
inline constexpr int ORDER_DIALOGS = 20;
inline constexpr int ORDER_OVERLAY = 40;

// Palette: a night-stadium navy for panels, grass green for the main action, gold for
// coins and stars, a warm red for misses and closing.
inline constexpr Color NAVY_DARK = Color::FromBytes(14, 24, 46);
inline constexpr Color NAVY = Color::FromBytes(27, 42, 78);
inline constexpr Color NAVY_LIGHT = Color::FromBytes(46, 72, 125);
inline constexpr Color PANEL = Color::FromBytes(24, 38, 72, 242);
inline constexpr Color PANEL_INNER = Color::FromBytes(15, 26, 52, 230);
inline constexpr Color GREEN = Color::FromBytes(64, 196, 72);
inline constexpr Color BLUE = Color::FromBytes(48, 132, 238);
inline constexpr Color RED = Color::FromBytes(232, 72, 60);
inline constexpr Color GOLD = Color::FromBytes(255, 196, 40);
inline constexpr Color ORANGE = Color::FromBytes(255, 140, 30);
inline constexpr Color GREY = Color::FromBytes(120, 132, 156);
inline constexpr Color WHITE = Color::White();
inline constexpr Color TEXT_SOFT = Color::FromBytes(190, 205, 235);
inline constexpr Color OUTLINE = Color::FromBytes(8, 14, 30, 235);
inline constexpr Color SHADOW = Color::FromBytes(0, 0, 0, 130);
inline constexpr Color DIM = Color::FromBytes(4, 8, 20, 165);

// Text colour blends (top to bottom) for the match's texts.
struct Gradient {
    Color top;
    Color bottom;
};
inline constexpr Gradient INFO{Color::FromBytes(255, 255, 255), Color::FromBytes(255, 214, 92)};
inline constexpr Gradient SUCCESS{Color::FromBytes(214, 255, 120), Color::FromBytes(60, 200, 70)};
inline constexpr Gradient FAIL{Color::FromBytes(255, 190, 120), Color::FromBytes(236, 60, 48)};
inline constexpr Gradient GOLDEN{Color::FromBytes(255, 246, 170), Color::FromBytes(255, 170, 20)};

// Font sizes.
inline constexpr int FONT_HUGE = 72;    // turn and result texts over the pitch
inline constexpr int FONT_TITLE = 40;   // dialog titles
inline constexpr int FONT_LARGE = 32;   // big numbers, button labels
inline constexpr int FONT_BODY = 24;    // dialog text
inline constexpr int FONT_SMALL = 19;   // captions, tips
inline constexpr int FONT_TINY = 15;

// Sizes.
inline constexpr float MARGIN = 24.0f;        // from the screen's edge
inline constexpr float GAP = 16.0f;           // between neighbours
inline constexpr float DIALOG_WIDTH = 460.0f;
inline constexpr float BUTTON_HEIGHT = 76.0f;
inline constexpr float BUTTON_WIDTH = 260.0f;
inline constexpr float BUTTON_SMALL = 60.0f;  // a round icon button
inline constexpr float ICON = 48.0f;
inline constexpr float OUTLINE_WIDTH = 2.0f;
inline const Vec2 SHADOW_OFFSET{0.0f, -3.0f};

}  // namespace velmora::UiStyle
