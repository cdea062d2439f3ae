/*
 * Paints the menu's backgrounds and icons in code and registers a generator for each with
 * TextureRegistry. Paint calls a shade function at the centre of each pixel; Icon wraps it for
 * white shapes whose alpha comes from a distance. Such a distance is negative inside a shape and
 * positive outside, roughly in pixels, so std::min joins two shapes and std::max with a negated
 * one cuts a hole. The shapes are laid out with y growing upwards. Register runs by itself during
 * static initialisation, through registered.
 */
#include "game/ui/MenuPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/EngineMath.h"
#include "engine/Texture.h"

namespace velmora::MenuPictures {
namespace {

constexpr float PI = 3.14159265f;

// A ramp one pixel wide softens the edge: a distance of -0.5 or less gives 1, the edge itself 0.5,
// and 0.5 or more gives 0.
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }
// half is the outer size with the rounding included, so r must not exceed its smaller side. A half
// of 40 by 32 with r 8 shrinks to a core of 32 by 24, which the radius then grows back by 8.
float Box(Vec2 p, Vec2 c, Vec2 half, float r) {
    Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float Line(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 pa = p - a, ba = b - a;
    // Clamping h to the segment gives the line round ends. a and b must differ, or this divides by
    // zero.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}
Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
// Cheap repeatable noise for windows and stars.
float Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

Texture Paint(int w, int h, const std::function<Color(Vec2)>& shade) {
    Texture t(w, h, Color::Clear());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel(x, y, shade(Vec2(x + 0.5f, y + 0.5f)));
    return t;
}
Texture Icon(const std::function<float(Vec2)>& distance) {
    return Paint(128, 128, [&](Vec2 p) { return Color::White().WithAlpha(Cover(distance(p))); });
}

// Register fills this by position, so reordering the colours would swap them without a compile
// error. seed picks the skyline: it shifts the block numbers and enters the hash for the heights.
struct Dusk {
    Color skyTop, skyLow, sun, city, windows;
    float seed;
};

// A portrait background, 270 x 480: a sky in three bands, a low sun, a skyline with lit
// windows and the curve of a floodlit stadium in front.
Texture Background(const Dusk& d) {
    const int W = 270, H = 480;
    return Paint(W, H, [&](Vec2 p) {
        float v = p.y / H;
        Color c = v > 0.55f ? Mix(d.skyLow, d.skyTop, (v - 0.55f) / 0.45f) : d.skyLow;
        // The sun's glow behind the city.
        float sunD = glm::length((p - Vec2(W * 0.68f, H * 0.40f)) * Vec2(1.0f, 1.3f));
        c = Mix(c, d.sun, std::clamp(1.0f - sunD / 150.0f, 0.0f, 1.0f) * 0.75f);
        // Stars high up.
        if (v > 0.7f && Hash(static_cast<int>(p.x), static_cast<int>(p.y)) > 0.996f)
            c = Mix(c, Color::White(), 0.8f * (v - 0.7f) / 0.3f);
        // The skyline: blocks of varying height.
        int block = static_cast<int>(p.x / 18.0f + d.seed);
        // Blocks are 18 pixels wide and 144 to about 221 high; a tower reaches at most about 261,
        // just under the 264 where the sky starts to change colour.
        float top = H * (0.30f + 0.16f * Hash(block, 7 + static_cast<int>(d.seed)));
        bool tower = Hash(block, 3) > 0.8f;
        if (tower) top += 40.0f;
        if (p.y < top) {
            c = d.city;
            int wx = static_cast<int>(p.x / 5.0f), wy = static_cast<int>(p.y / 7.0f);
            // A cell is 5 by 7 pixels with a 2 by 3 window in its corner. wx and wy number the
            // cell, so a window is lit or dark as a whole; about 38 in 100 are lit.
            bool window = static_cast<int>(p.x) % 5 < 2 && static_cast<int>(p.y) % 7 < 3;
            if (window && Hash(wx, wy) > 0.62f) c = Mix(d.city, d.windows, 0.85f);
        }
        // The stadium in front: a dark bowl with a rim of floodlight.
        float bowl = H * 0.22f + 18.0f * std::cos((p.x / W - 0.5f) * PI);
        if (p.y < bowl) {
            c = Mix(Color::FromBytes(10, 16, 34), Color::FromBytes(22, 34, 64), p.y / bowl);
            if (bowl - p.y < 4.0f) c = Mix(c, Color::FromBytes(255, 244, 210), 0.8f);
        }
        // Floodlight towers and their beams.
        for (float lx : {W * 0.12f, W * 0.88f}) {
            if (std::abs(p.x - lx) < 2.0f && p.y < H * 0.36f && p.y > bowl - 8.0f) c = Color::FromBytes(30, 36, 52);
            float glow = Circle(p, Vec2(lx, H * 0.37f), 9.0f);
            if (glow < 30.0f) c = Mix(c, Color::FromBytes(255, 250, 225), std::clamp(1.0f - glow / 30.0f, 0.0f, 1.0f));
        }
        // A darker foot so the buttons and grid read over it.
        return Mix(c, Color::FromBytes(8, 12, 28), std::clamp((0.16f - v) / 0.16f, 0.0f, 1.0f) * 0.6f);
    });
}

Texture Lock() {
    return Icon([](Vec2 p) {
        float body = Box(p, Vec2(64.0f, 48.0f), Vec2(40.0f, 32.0f), 8.0f);
        float shackle = std::abs(Circle(p, Vec2(64.0f, 82.0f), 24.0f)) - 8.0f;
        if (p.y < 82.0f) shackle = std::max(shackle, std::abs(p.x - 64.0f) - 32.0f);
        float hole = Circle(p, Vec2(64.0f, 52.0f), 8.0f);
        return std::max(std::min(body, shackle), -hole);
    });
}

Texture Gear() {
    return Icon([](Vec2 p) {
        Vec2 d = p - Vec2(64.0f);
        float a = std::atan2(d.y, d.x);
        // Makes eight teeth: the radius swings between 26 and 46, and scaling the cosine by 2.5
        // before the clamp flattens tops and gaps and steepens the flanks.
        float teeth = 36.0f + 10.0f * std::clamp(std::cos(a * 8.0f) * 2.5f, -1.0f, 1.0f);
        float outer = glm::length(d) - teeth;
        return std::max(outer, -(glm::length(d) - 16.0f));
    });
}

Texture Arrow(bool left) {
    return Icon([left](Vec2 p) {
        // Mirrors the sample point instead of the shape: at x 40 the left arrow reads what the
        // right one has at 88, its tip.
        if (left) p.x = 128.0f - p.x;
        return std::min(Line(p, {44.0f, 24.0f}, {88.0f, 64.0f}, 12.0f), Line(p, {44.0f, 104.0f}, {88.0f, 64.0f}, 12.0f));
    });
}

Texture Globe() {
    return Icon([](Vec2 p) {
        Vec2 c(64.0f);
        float ring = std::abs(Circle(p, c, 48.0f)) - 6.0f;
        // Stretching x by 2.2 turns the circle into an ellipse reaching about 22 pixels to either
        // side; dividing by 2.2 brings the distance there roughly back to pixels.
        float meridian = std::abs(glm::length((p - c) * Vec2(2.2f, 1.0f)) - 48.0f) / 2.2f - 4.0f;
        meridian = std::max(meridian, Circle(p, c, 48.0f));
        float equator = std::max(std::abs(p.y - 64.0f) - 4.0f, Circle(p, c, 48.0f));
        float vertical = std::max(std::abs(p.x - 64.0f) - 4.0f, Circle(p, c, 48.0f));
        return std::min({ring, meridian, equator, vertical});
    });
}

Texture Marker() {
    return Icon([](Vec2 p) {
        float head = Circle(p, Vec2(64.0f, 78.0f), 34.0f);
        // The line's half width grows with height, from 2 at y 12 to 14 at y 60, so the marker
        // widens from its point towards the head.
        float tip = Line(p, {64.0f, 12.0f}, {64.0f, 60.0f}, 2.0f) - 12.0f * std::clamp((p.y - 12.0f) / 48.0f, 0.0f, 1.0f);
        float hole = Circle(p, Vec2(64.0f, 78.0f), 14.0f);
        return std::max(std::min(head, tip), -hole);
    });
}

Texture Halo() {
    return Paint(128, 128, [](Vec2 p) {
        Vec2 d = p - Vec2(64.0f);
        float r = glm::length(d) / 64.0f;
        float rays = 0.5f + 0.5f * std::cos(std::atan2(d.y, d.x) * 10.0f);
        float a = std::clamp(1.0f - r, 0.0f, 1.0f) * (0.45f + 0.55f * rays);
        // Squaring deepens the gaps between the ten rays: half way out, the middle of a ray has
        // 0.5 squared, or 0.25, and a gap 0.225 squared, about 0.05.
        return Color::White().WithAlpha(a * a);
    });
}

[[maybe_unused]] const bool registered = (Register(), true);

}  // namespace

void Register() {
    // The static local runs the registration once, however often Register is called. Nothing is
    // painted here; the generators are just handed over.
    static const bool once = [] {
        // Under the kit's prefix, so UiPictures::Picture finds them and a PNG under
        // assets/ui/menu/ replaces any of them.
        auto reg = [](const char* path, TextureRegistry::Generator g) {
            TextureRegistry::Register(std::string("uikit/") + path, std::move(g));
        };
        reg(BG_MAIN, [] {
            return Background({Color::FromBytes(10, 18, 48), Color::FromBytes(40, 62, 120), Color::FromBytes(120, 160, 255),
                               Color::FromBytes(16, 24, 52), Color::FromBytes(255, 214, 120), 2.0f});
        });
        reg(BG_WORLD1, [] {  // Lisbon: a warm sunset over the river
            return Background({Color::FromBytes(40, 34, 96), Color::FromBytes(236, 120, 84), Color::FromBytes(255, 214, 120),
                               Color::FromBytes(58, 36, 70), Color::FromBytes(255, 226, 150), 0.0f});
        });
        reg(BG_WORLD2, [] {  // Madrid: a hot orange evening
            return Background({Color::FromBytes(64, 28, 60), Color::FromBytes(250, 150, 48), Color::FromBytes(255, 236, 150),
                               Color::FromBytes(70, 30, 34), Color::FromBytes(255, 210, 120), 5.0f});
        });
        reg(BG_WORLD3, [] {  // Rome: a violet dusk
            return Background({Color::FromBytes(22, 20, 70), Color::FromBytes(150, 80, 160), Color::FromBytes(255, 170, 190),
                               Color::FromBytes(36, 24, 62), Color::FromBytes(255, 200, 170), 11.0f});
        });
        reg(BG_MORE, [] {  // beyond the worlds: a clear night
            return Background({Color::FromBytes(4, 8, 26), Color::FromBytes(20, 40, 90), Color::FromBytes(70, 110, 200),
                               Color::FromBytes(10, 16, 40), Color::FromBytes(160, 200, 255), 17.0f});
        });
        reg(LOCK, Lock);
        reg(GEAR, Gear);
        reg(ARROW_LEFT, [] { return Arrow(true); });
        reg(ARROW_RIGHT, [] { return Arrow(false); });
        reg(GLOBE, Globe);
        reg(DOT, [] { return Icon([](Vec2 p) { return Circle(p, Vec2(64.0f), 40.0f); }); });
        // The ring covers radius 26 to 42: 8 pixels to either side of the circle at 34.
        reg(DOT_RING, [] { return Icon([](Vec2 p) { return std::abs(Circle(p, Vec2(64.0f), 34.0f)) - 8.0f; }); });
        reg(MARKER, Marker);
        reg(HALO, Halo);
        reg(HEAD, [] { return Icon([](Vec2 p) { return Circle(p, Vec2(64.0f), 56.0f); }); });
        reg(SHIRT, [] {
            return Icon([](Vec2 p) {
                float torso = Box(p, Vec2(64.0f, 56.0f), Vec2(34.0f, 50.0f), 10.0f);
                float sleeves = Box(p, Vec2(64.0f, 92.0f), Vec2(58.0f, 16.0f), 10.0f);
                return std::min(torso, sleeves);
            });
        });
        reg(LEG, [] { return Icon([](Vec2 p) { return Box(p, Vec2(64.0f), Vec2(22.0f, 60.0f), 18.0f); }); });
        return true;
    }();
    (void)once;
}

}  // namespace velmora::MenuPictures
