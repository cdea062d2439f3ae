// The wardrobe's pictures of the hats and timed items, drawn in code in their own colours:
// each card shows the thing the kicker will wear.
#include "game/scenes/WardrobePictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Texture.h"
#include "game/uikit/UiShapes.h"

namespace velmora::WardrobePictures {

namespace {

using namespace UiShapes;

const Color INK = Color::FromBytes(24, 26, 40);

// Takes the distance in units of the radii and scales it by the smaller one, so it is exact for a
// circle and too small off the long axis. With radii (56, 10), a point 5.6 pixels past the wide
// end gives (1.1 - 1) * 10 = 1, so rims come out wider at the ends of flat brims.
float Ellipse(Vec2 p, Vec2 c, Vec2 r) { return (glm::length((p - c) / r) - 1.0f) * std::min(r.x, r.y); }

// Fills `shape` with `fill` over a dark rim, so every picture reads on the green cards.
void Shape(Color& c, float d, Color fill) {
    // Subtracting 3 grows the outline by 3. The rim has to go down first, because the fill then
    // covers all of it but the edge. Parts joined with std::min into one `d` share one rim;
    // separate calls each lay their rim over what is already there.
    Over(c, INK, Coverage(d - 3.0f));
    Over(c, fill, Coverage(d));
}

// Paints the 128-pixel picture with `draw`, which adds its shapes in order.
Texture Picture(const std::function<void(Color&, Vec2)>& draw) {
    // The callback runs `draw` afresh for each pixel, starting from a clear colour, so later
    // shapes cover earlier ones. It holds `draw` by reference, which is good only while Picture is
    // running.
    Texture t = Paint(128, 128, [&draw](Vec2 p) {
        Color c = Color::Clear();
        draw(c, p);
        return c;
    });
    t.Apply();
    return t;
}

// A helmet's dome over a flat rim, the shape most of the hats share.
float Dome(Vec2 p, float top, float halfWidth, float base) {
    // The ellipse is centred on the base line, and std::max keeps only what is also above it, with
    // y growing upwards. For top 96 and base 38 the half-height is 58, and a point at y = 30 gets
    // at least 38 - 30 = 8, which is outside.
    return std::max(Ellipse(p, Vec2(64.0f, base), Vec2(halfWidth, top - base)), base - p.y);
}

Texture NoHat() {
    return Picture([](Color& c, Vec2 p) {
        const Color grey = Color::FromBytes(200, 205, 215);
        Over(c, grey, Coverage(Ring(p, Vec2(64.0f), 40.0f, 6.0f)));
        // The bar reaches 28 each way from the centre on both axes, about 39.6 along the diagonal,
        // so its ends meet the ring's radius of 40.
        Over(c, grey, Coverage(Segment(p, Vec2(36.0f, 36.0f), Vec2(92.0f, 92.0f), 6.0f)));
    });
}

Texture TopHat() {
    return Picture([](Color& c, Vec2 p) {
        const Color black = Color::FromBytes(40, 40, 52);
        // Crown and brim are merged before the rim is drawn, so no dark line runs between them.
        Shape(c, std::min(RoundRect(p, Vec2(64.0f, 70.0f), Vec2(30.0f, 36.0f), 4.0f), Ellipse(p, Vec2(64.0f, 32.0f), Vec2(56.0f, 10.0f))),
              black);
        Over(c, Color::FromBytes(200, 30, 40), Coverage(RoundRect(p, Vec2(64.0f, 46.0f), Vec2(30.0f, 7.0f), 1.0f)));
        Over(c, Color::White().WithAlpha(0.25f), Coverage(RoundRect(p, Vec2(46.0f, 76.0f), Vec2(4.0f, 24.0f), 4.0f)));
    });
}

Texture Funnel() {
    return Picture([](Color& c, Vec2 p) {
        const float cone = Polygon(p, {{16.0f, 34.0f}, {112.0f, 34.0f}, {72.0f, 96.0f}, {56.0f, 96.0f}}) - 2.0f;
        const float spout = RoundRect(p, Vec2(64.0f, 106.0f), Vec2(8.0f, 12.0f), 3.0f);
        Shape(c, std::min(cone, spout), Color::FromBytes(190, 196, 208));
        Over(c, Color::FromBytes(140, 146, 160), Coverage(RoundRect(p, Vec2(64.0f, 36.0f), Vec2(50.0f, 5.0f), 2.0f)));
        Over(c, Color::White().WithAlpha(0.5f), Coverage(Segment(p, Vec2(40.0f, 44.0f), Vec2(60.0f, 88.0f), 3.0f)));
    });
}

Texture Viking() {
    return Picture([](Color& c, Vec2 p) {
        const Color horn = Color::FromBytes(245, 232, 200);
        // `side` mirrors the horn about x = 64: its root is at 30 or 98 and its tip at 12 or 116.
        // Two segments, 9 then 5 thick, make the taper.
        for (float side : {-1.0f, 1.0f}) {
            const float h = std::min({Segment(p, Vec2(64.0f + side * 34.0f, 58.0f), Vec2(64.0f + side * 50.0f, 80.0f), 9.0f),
                                      Segment(p, Vec2(64.0f + side * 50.0f, 80.0f), Vec2(64.0f + side * 52.0f, 106.0f), 5.0f)});
            Shape(c, h, horn);
        }
        // Painted after the horns so that the dome covers their roots.
        Shape(c, Dome(p, 96.0f, 42.0f, 38.0f), Color::FromBytes(150, 156, 170));
        Over(c, Color::FromBytes(190, 140, 60), Coverage(RoundRect(p, Vec2(64.0f, 42.0f), Vec2(44.0f, 7.0f), 3.0f)));
        Over(c, Color::FromBytes(190, 140, 60), Coverage(RoundRect(p, Vec2(64.0f, 66.0f), Vec2(5.0f, 26.0f), 2.0f)));
    });
}

Texture Army() {
    return Picture([](Color& c, Vec2 p) {
        const Color olive = Color::FromBytes(92, 108, 60);
        Shape(c, std::min(Dome(p, 98.0f, 44.0f, 40.0f), Ellipse(p, Vec2(64.0f, 40.0f), Vec2(58.0f, 9.0f))), olive);
        // The patches aren't clipped to the helmet, so their centres and radii must keep them
        // inside the dome.
        Over(c, Color::FromBytes(70, 84, 44), Coverage(CircleD(p, Vec2(48.0f, 68.0f), 7.0f)));
        Over(c, Color::FromBytes(70, 84, 44), Coverage(CircleD(p, Vec2(78.0f, 80.0f), 6.0f)));
        // Angles are in radians with 0 to the right, so the range from -2.8 to -0.34 is the lower
        // part of the circle and the strap hangs below the brim.
        Over(c, Color::FromBytes(60, 50, 36), Coverage(ArcRing(p, Vec2(64.0f, 40.0f), 30.0f, 3.0f, -2.8f, -0.34f)));
    });
}

Texture EnergyCap() {
    return Picture([](Color& c, Vec2 p) {
        const Color yellow = Color::FromBytes(250, 208, 30);
        // The peak is centred at x = 84, not 64, so it reaches 124 while the dome ends at 104: the
        // cap faces right.
        Shape(c, std::min(Dome(p, 92.0f, 40.0f, 42.0f), Ellipse(p, Vec2(84.0f, 42.0f), Vec2(40.0f, 8.0f))), yellow);
        Over(c, Color::FromBytes(40, 120, 220),
             Coverage(Polygon(p, {{68.0f, 88.0f}, {50.0f, 62.0f}, {62.0f, 62.0f}, {56.0f, 46.0f}, {76.0f, 70.0f}, {64.0f, 70.0f}}) - 1.0f));
        Over(c, INK, Coverage(CircleD(p, Vec2(64.0f, 92.0f), 4.0f)));
    });
}

Texture Rainbow() {
    return Picture([](Color& c, Vec2 p) {
        const float hat = std::min(Dome(p, 100.0f, 42.0f, 36.0f), RoundRect(p, Vec2(64.0f, 36.0f), Vec2(44.0f, 9.0f), 5.0f));
        Over(c, INK, Coverage(hat - 3.0f));
        const Color bands[] = {Color::FromBytes(228, 40, 48), Color::FromBytes(250, 140, 30), Color::FromBytes(250, 220, 40),
                               Color::FromBytes(60, 180, 70), Color::FromBytes(40, 110, 220), Color::FromBytes(140, 60, 200)};
        // Bands are 12.5 high, counted up from the hat's lower edge at 36 - 9 = 27: y = 64 gives
        // 2.96, so band 2, yellow. The index is worked out for pixels outside the hat too, where y
        // = 127 would give 8, so without the clamp the array would be read out of bounds.
        const int band = std::clamp(static_cast<int>((p.y - 27.0f) / 12.5f), 0, 5);
        Over(c, bands[band], Coverage(hat));
    });
}

Texture Woolly() {
    return Picture([](Color& c, Vec2 p) {
        const Color red = Color::FromBytes(200, 35, 45);
        // The bobble comes first so that the dome, whose top is at 98, covers its foot.
        Shape(c, CircleD(p, Vec2(64.0f, 108.0f), 12.0f), Color::White());
        Shape(c, Dome(p, 98.0f, 42.0f, 40.0f), red);
        // Each rib is a vertical strip 2 to either side of `x`, cut to the dome by std::max so
        // that it follows the curve.
        for (float x : {40.0f, 56.0f, 72.0f, 88.0f})
            Over(c, Color::FromBytes(160, 24, 34), Coverage(std::max(Dome(p, 98.0f, 42.0f, 40.0f), std::abs(p.x - x) - 2.0f)));
        // Drawn last to hide the dome's flat base and the lower ends of the ribs.
        Shape(c, RoundRect(p, Vec2(64.0f, 38.0f), Vec2(46.0f, 11.0f), 6.0f), Color::FromBytes(245, 240, 235));
    });
}

Texture Formula() {
    return Picture([](Color& c, Vec2 p) {
        const float shell = Ellipse(p, Vec2(64.0f, 62.0f), Vec2(46.0f, 44.0f));
        Shape(c, shell, Color::FromBytes(210, 25, 35));
        // The stripe is cut to the shell and painted before the visor, which then interrupts it.
        Over(c, Color::White(), Coverage(std::max(shell, std::abs(p.x - 64.0f) - 6.0f)));
        Shape(c, RoundRect(p, Vec2(70.0f, 56.0f), Vec2(32.0f, 12.0f), 10.0f), Color::FromBytes(30, 40, 70));
        Over(c, Color::White().WithAlpha(0.4f), Coverage(RoundRect(p, Vec2(60.0f, 60.0f), Vec2(14.0f, 3.0f), 3.0f)));
    });
}

Texture Trooper() {
    return Picture([](Color& c, Vec2 p) {
        const float head = std::min(Dome(p, 104.0f, 42.0f, 50.0f), RoundRect(p, Vec2(64.0f, 40.0f), Vec2(36.0f, 20.0f), 10.0f));
        Shape(c, head, Color::FromBytes(245, 245, 248));
        // Mirroring with `side` also reverses the order of the corners, so Polygon has to accept
        // either winding.
        for (float side : {-1.0f, 1.0f})
            Over(c, INK, Coverage(Polygon(p, {{64.0f + side * 6.0f, 70.0f}, {64.0f + side * 32.0f, 74.0f}, {64.0f + side * 26.0f, 58.0f}}) - 1.0f));
        Over(c, INK, Coverage(RoundRect(p, Vec2(64.0f, 36.0f), Vec2(12.0f, 6.0f), 3.0f)));
        Over(c, Color::FromBytes(140, 150, 170), Coverage(Segment(p, Vec2(64.0f, 78.0f), Vec2(64.0f, 102.0f), 2.0f)));
    });
}

Texture Propellor() {
    return Picture([](Color& c, Vec2 p) {
        // A cap with a propellor on a stalk.
        Shape(c, std::min(Dome(p, 72.0f, 40.0f, 28.0f), Ellipse(p, Vec2(84.0f, 28.0f), Vec2(38.0f, 7.0f))), Color::FromBytes(40, 110, 220));
        Shape(c, RoundRect(p, Vec2(64.0f, 82.0f), Vec2(3.0f, 12.0f), 2.0f), Color::FromBytes(200, 205, 215));
        // The two blades meet at x = 64, where the hub painted after them covers the joint.
        const float blades = std::min(Ellipse(p, Vec2(40.0f, 96.0f), Vec2(24.0f, 7.0f)), Ellipse(p, Vec2(88.0f, 96.0f), Vec2(24.0f, 7.0f)));
        Shape(c, blades, Color::FromBytes(250, 200, 30));
        Shape(c, CircleD(p, Vec2(64.0f, 96.0f), 6.0f), Color::FromBytes(228, 40, 48));
    });
}

// The C needs two arcs because its angles cross the left side, where they jump from pi to -pi. The
// gap runs from -0.8 to 0.8, about 46 degrees either side of the right.
Texture Banner() {
    return Picture([](Color& c, Vec2 p) {
        // The captain's armband round an arm, with its C.
        Shape(c, RoundRect(p, Vec2(64.0f, 64.0f), Vec2(30.0f, 52.0f), 26.0f), Color::FromBytes(238, 192, 150));
        const float band = RoundRect(p, Vec2(64.0f, 64.0f), Vec2(38.0f, 20.0f), 8.0f);
        Shape(c, band, Color::FromBytes(250, 200, 30));
        // The C: a ring open to the right.
        const float letter = std::min(ArcRing(p, Vec2(64.0f, 64.0f), 11.0f, 3.5f, 0.8f, 3.1416f),
                                      ArcRing(p, Vec2(64.0f, 64.0f), 11.0f, 3.5f, -3.1416f, -0.8f));
        Over(c, INK, Coverage(letter));
    });
}

Texture Belt() {
    return Picture([](Color& c, Vec2 p) {
        const float strap = RoundRect(p, Vec2(64.0f, 64.0f), Vec2(58.0f, 12.0f), 5.0f);
        Shape(c, strap, Color::FromBytes(120, 70, 36));
        // The holes sit evenly about x = 64 and far enough out for the buckle, painted next, to
        // leave them showing.
        for (float x : {20.0f, 32.0f, 96.0f, 108.0f}) Over(c, INK, Coverage(CircleD(p, Vec2(x, 64.0f), 2.5f)));
        const float buckle = RoundRect(p, Vec2(64.0f, 64.0f), Vec2(20.0f, 20.0f), 5.0f);
        Shape(c, buckle, Color::FromBytes(250, 200, 30));
        Over(c, Color::FromBytes(228, 40, 48), Coverage(Polygon(p, StarPoints(Vec2(64.0f, 63.0f), 13.0f, 6.0f)) - 0.5f));
    });
}

}  // namespace

// Builds the name without a range check: Hat(0) is "wardrobe/hat0", the no-hat picture, while
// Hat(10) is a name that Register gives no picture.
std::string Hat(int index) { return "wardrobe/hat" + std::to_string(index); }

void Register() {
    static const bool once = [] {
        // The position in this list is the hat number, so reordering it changes which picture a
        // number shows. Raise HAT_PICTURES along with a new entry: too many entries won't compile,
        // and too few leave empty generators at the end.
        TextureRegistry::Generator hats[HAT_PICTURES] = {NoHat, TopHat, Funnel, Viking, Army, EnergyCap, Rainbow, Woolly, Formula, Trooper};
        for (int i = 0; i < HAT_PICTURES; ++i) TextureRegistry::Register(Hat(i), hats[i]);
        TextureRegistry::Register(PROPELLOR, Propellor);
        TextureRegistry::Register(BANNER, Banner);
        TextureRegistry::Register(BELT, Belt);
        return true;
    }();
    (void)once;
}

namespace {
// Keep this below INK: objects at namespace scope in one file are initialised from top to bottom,
// so the colour is set before this registration runs.
[[maybe_unused]] const bool registered = (Register(), true);
}

}  // namespace velmora::WardrobePictures
