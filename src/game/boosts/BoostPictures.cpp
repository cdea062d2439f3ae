// The five boost icons, drawn in code: each a round badge of its own colour with a white
// sign on it, so the boosts tell apart by colour and by shape at a glance. Registered
// under the paths the tuning file names ("boosts/icon_...").
#include <cmath>

#include "game/uikit/UiShapes.h"

namespace velmora {
namespace {

using namespace UiShapes;

constexpr float PI = 3.14159265f;
const Vec2 MID{64.0f};

// The badge: a dark rim, the boost's colour lit from the top, and a soft shine.
Texture Badge(Color top, Color bottom, const std::function<void(Color&, Vec2)>& sign) {
    return Paint(128, 128, [=](Vec2 p) {
        Color c = Color::Clear();
        float body = CircleD(p, MID, 61.0f);
        Over(c, Color(0.05f, 0.08f, 0.16f), Coverage(body));
        float t = std::clamp(p.y / 128.0f, 0.0f, 1.0f);
        Color face(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                   bottom.b + (top.b - bottom.b) * t, 1.0f);
        Over(c, face, Coverage(body + 5.0f));
        sign(c, p);
        Over(c, Color(1.0f, 1.0f, 1.0f, 0.22f), Coverage(RoundRect(p, Vec2(64.0f, 98.0f), Vec2(34.0f, 12.0f), 12.0f)));
        return c;
    });
}

// A small football: white, shaded low on the right, with dark patches at its rim.
void Ball(Color& c, Vec2 p, Vec2 at, float r) {
    Over(c, Color(0.08f, 0.1f, 0.16f), Coverage(CircleD(p, at, r + 2.5f)));
    float shade = 0.8f + 0.2f * std::clamp((p.y - at.y - (p.x - at.x) * 0.4f) / r * 0.5f + 0.5f, 0.0f, 1.0f);
    Over(c, Color(shade, shade, shade), Coverage(CircleD(p, at, r)));
    Color patch(0.15f, 0.17f, 0.24f);
    float inside = Coverage(CircleD(p, at, r));
    Over(c, patch, Coverage(CircleD(p, at + Vec2(-0.15f, 0.2f) * r, r * 0.3f)) * inside);
    for (int i = 0; i < 5; ++i) {
        float a = PI * 0.5f + static_cast<float>(i) * 2.0f * PI / 5.0f + 0.3f;
        Over(c, patch, Coverage(CircleD(p, at + Vec2(std::cos(a), std::sin(a)) * r * 1.02f, r * 0.26f)) * inside);
    }
}

Texture StopWind() {
    return Badge(Color::FromBytes(120, 210, 255), Color::FromBytes(30, 110, 210), [](Color& c, Vec2 p) {
        // Three gusts, struck through.
        float gusts = std::min(std::min(ArcRing(p, Vec2(74.0f, 76.0f), 14.0f, 5.0f, -PI, PI * 0.6f),
                                        Segment(p, Vec2(26.0f, 62.0f), Vec2(74.0f, 62.0f), 5.0f)),
                               std::min(Segment(p, Vec2(30.0f, 46.0f), Vec2(88.0f, 46.0f), 5.0f),
                                        Segment(p, Vec2(36.0f, 80.0f), Vec2(60.0f, 80.0f), 5.0f)));
        Over(c, Color::White(), Coverage(gusts));
        Over(c, Color::FromBytes(20, 30, 60), Coverage(Segment(p, Vec2(30.0f, 98.0f), Vec2(98.0f, 30.0f), 9.0f)));
        Over(c, Color::FromBytes(235, 60, 50), Coverage(Segment(p, Vec2(30.0f, 98.0f), Vec2(98.0f, 30.0f), 6.0f)));
    });
}

Texture PowerShot() {
    return Badge(Color::FromBytes(255, 150, 60), Color::FromBytes(200, 30, 20), [](Color& c, Vec2 p) {
        // Flames streaming up behind the ball.
        for (int i = 0; i < 3; ++i) {
            float x = 44.0f + 20.0f * static_cast<float>(i);
            float h = i == 1 ? 104.0f : 90.0f;
            float flame = Polygon(p, {{x - 15.0f, 54.0f}, {x, h}, {x + 15.0f, 54.0f}}) - 3.0f;
            Over(c, Color::FromBytes(255, 214, 60), Coverage(flame));
        }
        Over(c, Color::FromBytes(255, 245, 180), Coverage(Polygon(p, {{50.0f, 54.0f}, {64.0f, 92.0f}, {78.0f, 54.0f}})));
        Ball(c, p, Vec2(64.0f, 46.0f), 22.0f);
    });
}

Texture Freeze() {
    return Badge(Color::FromBytes(200, 250, 255), Color::FromBytes(60, 170, 230), [](Color& c, Vec2 p) {
        // A snowflake: six spokes, each with a pair of twigs.
        float d = 99.0f;
        for (int i = 0; i < 6; ++i) {
            float a = PI * 0.5f + static_cast<float>(i) * PI / 3.0f;
            Vec2 dir(std::cos(a), std::sin(a));
            Vec2 side(-dir.y, dir.x);
            d = std::min(d, Segment(p, MID, MID + dir * 44.0f, 4.5f));
            Vec2 knot = MID + dir * 28.0f;
            d = std::min(d, Segment(p, knot, knot + (dir + side) * 10.0f, 3.5f));
            d = std::min(d, Segment(p, knot, knot + (dir - side) * 10.0f, 3.5f));
        }
        Over(c, Color::FromBytes(20, 80, 140), Coverage(d - 2.5f));
        Over(c, Color::White(), Coverage(d));
    });
}

Texture Multiball() {
    return Badge(Color::FromBytes(206, 160, 255), Color::FromBytes(118, 52, 214), [](Color& c, Vec2 p) {
        Ball(c, p, Vec2(40.0f, 48.0f), 17.0f);
        Ball(c, p, Vec2(88.0f, 48.0f), 17.0f);
        Ball(c, p, Vec2(64.0f, 84.0f), 17.0f);
    });
}

Texture Giantball() {
    return Badge(Color::FromBytes(170, 240, 110), Color::FromBytes(40, 150, 60), [](Color& c, Vec2 p) {
        // A big ball with arrows pushing out to the corners.
        float arrows = 99.0f;
        for (int i = 0; i < 4; ++i) {
            float a = PI * 0.25f + static_cast<float>(i) * PI * 0.5f;
            Vec2 dir(std::cos(a), std::sin(a));
            Vec2 side(-dir.y, dir.x);
            Vec2 tip = MID + dir * 52.0f;
            arrows = std::min(arrows, Polygon(p, {tip, tip - dir * 14.0f + side * 9.0f, tip - dir * 14.0f - side * 9.0f}));
        }
        Over(c, Color::White(), Coverage(arrows - 1.0f));
        Ball(c, p, MID, 30.0f);
    });
}

[[maybe_unused]] const bool registered = [] {
    TextureRegistry::Register("boosts/icon_stop_wind", StopWind);
    TextureRegistry::Register("boosts/icon_power_shot", PowerShot);
    TextureRegistry::Register("boosts/icon_freeze", Freeze);
    TextureRegistry::Register("boosts/icon_multiball", Multiball);
    TextureRegistry::Register("boosts/icon_giant_ball", Giantball);
    return true;
}();

}  // namespace
}  // namespace velmora
