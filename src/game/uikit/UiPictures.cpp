/*
 * Draws the interface's pictures pixel by pixel and hands their generators to the texture
 * registry. A shape is a signed distance: min joins two shapes, max keeps their overlap, and max
 * with a negated distance cuts a hole; Coverage then turns the result into alpha. Coloured
 * pictures stack such shapes with Over, so the order of those calls is the order of the layers,
 * while an icon is one white shape. RegisterAll ties names to generators under the "uikit/"
 * prefix, and Picture runs it before choosing between that path and a file's.
 */
#include "game/uikit/UiPictures.h"

#include "game/uikit/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace velmora::UiPictures {

namespace {

using namespace UiShapes;

Texture MakePanel() {
    return Paint(64, 64, [](Vec2 p) {
        // Half extents of 31 in a 64 pixel texture leave one clear pixel on each side, room for
        // the edge's smoothing.
        float d = RoundRect(p, Vec2(32.0f), Vec2(31.0f), 22.0f);
        Color c = Color::Clear();
        Over(c, Color(0.86f, 0.86f, 0.86f), Coverage(d));
        // A light rim just inside the edge.
        float rim = std::abs(d + 2.5f) - 1.5f;
        // The rim is the band from d = -4 to d = -1. At d = -2.5 rim is -1.5 and Coverage gives
        // full white; at the outline, d = 0, rim is 1 and nothing is added.
        if (d < 0.0f) Over(c, Color::White(), Coverage(rim));
        return c;
    });
}

Texture MakeButton() {
    return Paint(64, 80, [](Vec2 p) {
        Color c = Color::Clear();
        // The darker lip under the face gives the button its depth.
        Over(c, Color(0.55f, 0.55f, 0.55f), Coverage(RoundRect(p, Vec2(32.0f, 36.0f), Vec2(31.0f, 35.0f), 22.0f)));
        // The face spans y 5 to 79 and the lip y 1 to 71, so four pixels of lip stay visible at
        // the bottom. Moving either box changes that depth.
        float face = RoundRect(p, Vec2(32.0f, 42.0f), Vec2(31.0f, 37.0f), 22.0f);
        // Brightness climbs from 0.82 at y = 8 to 1.0 at y = 78; the clamp holds those values
        // beyond the two ends.
        float shade = 0.82f + 0.18f * std::clamp((p.y - 8.0f) / 70.0f, 0.0f, 1.0f);
        Over(c, Color(shade, shade, shade), Coverage(face));
        // Gloss over the upper half.
        float gloss = RoundRect(p, Vec2(32.0f, 62.0f), Vec2(25.0f, 11.0f), 10.0f);
        Over(c, Color(1.0f, 1.0f, 1.0f, 0.35f), Coverage(gloss));
        return c;
    });
}

Texture MakePill() {
    return Paint(64, 64, [](Vec2 p) {
        // The radius equals the half extents, so the square texture holds a plain circle.
        // PILL_BORDER takes 31 pixels from each side, which leaves a 2 pixel strip in the middle
        // to stretch.
        return Color::White().WithAlpha(Coverage(RoundRect(p, Vec2(32.0f), Vec2(31.0f), 31.0f)));
    });
}

Texture MakeBar() {
    return Paint(16, 16, [](Vec2 p) {
        // The straight edges lie at 0.5 and 15.5, on the centres of the outermost pixels, so those
        // come out half covered.
        return Color::White().WithAlpha(Coverage(RoundRect(p, Vec2(8.0f), Vec2(7.5f), 7.0f)));
    });
}

Texture MakeCircle() { return Icon([](Vec2 p) { return CircleD(p, Vec2(64.0f), 62.0f); }); }

Texture MakeGlow() {
    return Paint(128, 128, [](Vec2 p) {
        float r = glm::length(p - Vec2(64.0f)) / 64.0f;
        // The clamp must come before the squaring. In a corner r is about 1.4, and squaring the
        // unclamped -0.4 would light it up again with an alpha of 0.16.
        float a = std::clamp(1.0f - r, 0.0f, 1.0f);
        return Color::White().WithAlpha(a * a);
    });
}

Texture MakeRays() {
    return Paint(128, 128, [](Vec2 p) {
        Vec2 d = p - Vec2(64.0f);
        float r = glm::length(d) / 64.0f;
        float ang = std::atan2(d.y, d.x);
        // Twelve rays, 30 degrees apart. The factor has to be a whole number, or a seam would show
        // on the left, where atan2 jumps from pi to -pi.
        float ray = 0.5f + 0.5f * std::cos(ang * 12.0f);
        // Squaring narrows the rays: halfway between bright and dark, ray is 0.5 and contributes
        // 0.25.
        float a = std::clamp(1.0f - r, 0.0f, 1.0f) * ray * ray;
        return Color::White().WithAlpha(a);
    });
}

Texture MakeStar() {
    auto pts = StarPoints(Vec2(64.0f, 60.0f), 62.0f, 27.0f);
    // The points are computed once and captured, not rebuilt for each pixel. Subtracting 2 from
    // the distance grows the star by two pixels and rounds its tips.
    return Icon([pts](Vec2 p) { return Polygon(p, pts) - 2.0f; });
}

// A football: white with dark patches, drawn in its own colours.
Texture MakeBall() {
    // Corners of the middle patch, the first one straight up and the rest 72 degrees apart.
    std::vector<Vec2> penta;
    for (int i = 0; i < 5; ++i) {
        float a = 3.14159265f * 0.5f + static_cast<float>(i) * 2.0f * 3.14159265f / 5.0f;
        penta.emplace_back(64.0f + std::cos(a) * 20.0f, 64.0f + std::sin(a) * 20.0f);
    }
    return Paint(128, 128, [penta](Vec2 p) {
        Color c = Color::Clear();
        float body = CircleD(p, Vec2(64.0f), 60.0f);
        // The dark disc has a radius of 62.5 and the light one over it 57.5, which leaves a 5
        // pixel outline.
        Over(c, Color(0.1f, 0.12f, 0.16f), Coverage(body - 2.5f));
        // The light comes from the upper left: at (20, 100) the shade is about 0.97, at (100, 20)
        // it bottoms out at 0.78.
        float shade = 0.78f + 0.22f * std::clamp((p.y - p.x * 0.3f) / 110.0f, 0.0f, 1.0f);
        Over(c, Color(shade, shade, shade), Coverage(body + 2.5f));
        Over(c, Color(0.12f, 0.14f, 0.2f), Coverage(Polygon(p, penta)));
        for (int i = 0; i < 5; ++i) {
            // This must be the same angle formula as for penta, because the seam below joins
            // corner i to the edge point with the same index.
            float a = 3.14159265f * 0.5f + static_cast<float>(i) * 2.0f * 3.14159265f / 5.0f;
            Vec2 edge(64.0f + std::cos(a) * 56.0f, 64.0f + std::sin(a) * 56.0f);
            Over(c, Color(0.12f, 0.14f, 0.2f), Coverage(Segment(p, penta[static_cast<size_t>(i)], edge, 2.5f)) *
                                                   Coverage(body + 2.5f));
            // The patch reaches 66 pixels from the centre, past the light disc's 57.5. Multiplying
            // by the disc's coverage trims it there, so it neither covers the outline nor sticks
            // out of the ball.
            Over(c, Color(0.12f, 0.14f, 0.2f), Coverage(CircleD(p, edge, 10.0f)) * Coverage(body + 2.5f));
        }
        return c;
    });
}

// Paints a coin from two discs, radius 60 in the rim colour and 48 in the face colour, so the rim
// is 12 pixels wide. The mark reuses the rim colour: a ring when ballMark is set, a star
// otherwise.
Texture MakeCoin(Color face, Color rim, bool ballMark) {
    return Paint(128, 128, [=](Vec2 p) {
        Color c = Color::Clear();
        float body = CircleD(p, Vec2(64.0f), 60.0f);
        Over(c, rim, Coverage(body));
        float inner = CircleD(p, Vec2(64.0f), 48.0f);
        float shade = 0.85f + 0.15f * std::clamp(p.y / 128.0f, 0.0f, 1.0f);
        Over(c, face * Color(shade, shade, shade), Coverage(inner));
        if (ballMark) {
            Over(c, rim, Coverage(Ring(p, Vec2(64.0f), 24.0f, 4.0f)));
        } else {
            // A star stamped in the middle.
            Over(c, rim, Coverage(Polygon(p, StarPoints(Vec2(64.0f, 62.0f), 30.0f, 13.0f))));
        }
        // Shine.
        Over(c, Color(1.0f, 1.0f, 1.0f, 0.45f), Coverage(RoundRect(p, Vec2(44.0f, 88.0f), Vec2(12.0f, 6.0f), 6.0f)));
        return c;
    });
}

// The loudspeaker body that the sound on and sound off icons share. The cone starts at x = 30,
// inside the box that ends at x = 42, so the union shows no seam.
float Speaker(Vec2 p) {
    return std::min(RoundRect(p, Vec2(30.0f, 64.0f), Vec2(12.0f, 18.0f), 3.0f),
                    Polygon(p, {{30.0f, 46.0f}, {62.0f, 20.0f}, {62.0f, 108.0f}, {30.0f, 82.0f}}));
}

void RegisterAll() {
    // The static's initialiser runs on the first call and later calls skip it. That lets both the
    // start-up registration and Picture call this freely, whichever comes first; C++ sets no order
    // between the initialisers of different source files.
    static const bool once = [] {
        // The prefix has to match the one Picture returns, or the drawn pictures would not be
        // found under their paths.
        auto reg = [](const char* name, TextureRegistry::Generator g) {
            TextureRegistry::Register(std::string("uikit/") + name, std::move(g));
        };
        reg(PANEL, MakePanel);
        reg(BUTTON, MakeButton);
        reg(PILL, MakePill);
        reg(BAR, MakeBar);
        reg(CIRCLE, MakeCircle);
        reg(GLOW, MakeGlow);
        reg(RAYS, MakeRays);
        reg(ICON_STAR, MakeStar);
        reg(ICON_BALL, MakeBall);
        reg(ICON_COIN, [] { return MakeCoin(Color::FromBytes(255, 208, 60), Color::FromBytes(214, 140, 20), false); });
        reg(ICON_GOLDBALL,
            [] { return MakeCoin(Color::FromBytes(255, 226, 110), Color::FromBytes(196, 128, 16), true); });
        reg(ICON_PAUSE, [] {
            return Icon([](Vec2 p) {
                // Two bars, x 30 to 58 and x 70 to 98, with a 12 pixel gap between them.
                return std::min(RoundRect(p, Vec2(44.0f, 64.0f), Vec2(14.0f, 44.0f), 6.0f),
                                RoundRect(p, Vec2(84.0f, 64.0f), Vec2(14.0f, 44.0f), 6.0f));
            });
        });
        reg(ICON_PLAY, [] {
            return Icon([](Vec2 p) { return Polygon(p, {{38.0f, 18.0f}, {106.0f, 64.0f}, {38.0f, 110.0f}}) - 4.0f; });
        });
        reg(ICON_CLOSE, [] {
            return Icon([](Vec2 p) {
                return std::min(Segment(p, {28.0f, 28.0f}, {100.0f, 100.0f}, 11.0f),
                                Segment(p, {28.0f, 100.0f}, {100.0f, 28.0f}, 11.0f));
            });
        });
        reg(ICON_CHECK, [] {
            return Icon([](Vec2 p) {
                return std::min(Segment(p, {22.0f, 66.0f}, {52.0f, 34.0f}, 11.0f),
                                Segment(p, {52.0f, 34.0f}, {108.0f, 96.0f}, 11.0f));
            });
        });
        reg(ICON_RESTART, [] {
            return Icon([](Vec2 p) {
                // The arc covers -180 to about 126 degrees, which leaves the ring open at the
                // upper left. ArcRing cuts it off without smoothing, and the head lies over the
                // cut at (24, 64) to hide it.
                float arc = ArcRing(p, Vec2(64.0f), 40.0f, 10.0f, -3.14159265f, 2.2f);
                float head = Polygon(p, {{10.0f, 70.0f}, {48.0f, 70.0f}, {24.0f, 40.0f}}) - 2.0f;
                return std::min(arc, head);
            });
        });
        reg(ICON_HOME, [] {
            return Icon([](Vec2 p) {
                float roof = Polygon(p, {{10.0f, 64.0f}, {64.0f, 114.0f}, {118.0f, 64.0f}}) - 2.0f;
                float body = RoundRect(p, Vec2(64.0f, 44.0f), Vec2(36.0f, 30.0f), 4.0f);
                // The door reaches down to y = 13, one pixel below the house's bottom edge at 14,
                // so the hole is open at the bottom with no sliver of wall under it.
                float door = RoundRect(p, Vec2(64.0f, 32.0f), Vec2(11.0f, 19.0f), 3.0f);
                return std::max(std::min(roof, body), -door);
            });
        });
        reg(ICON_SOUND_ON, [] {
            return Icon([](Vec2 p) {
                // Both waves are centred on the cone's wide edge and span about 52 degrees either
                // way from straight right.
                float waves = std::min(ArcRing(p, Vec2(62.0f, 64.0f), 22.0f, 6.0f, -0.9f, 0.9f),
                                       ArcRing(p, Vec2(62.0f, 64.0f), 44.0f, 6.0f, -0.9f, 0.9f));
                return std::min(Speaker(p), waves);
            });
        });
        reg(ICON_SOUND_OFF, [] {
            return Icon([](Vec2 p) {
                float cross = std::min(Segment(p, {78.0f, 44.0f}, {114.0f, 84.0f}, 7.0f),
                                       Segment(p, {78.0f, 84.0f}, {114.0f, 44.0f}, 7.0f));
                return std::min(Speaker(p), cross);
            });
        });
        reg(ICON_VIDEO, [] {
            return Icon([](Vec2 p) {
                float frame = RoundRect(p, Vec2(64.0f), Vec2(56.0f, 40.0f), 14.0f);
                float play = Polygon(p, {{50.0f, 40.0f}, {88.0f, 64.0f}, {50.0f, 88.0f}}) - 2.0f;
                // Inside the triangle -play is positive, so max puts the pixel outside the shape
                // and the mark shows as a see-through hole.
                return std::max(frame, -play);
            });
        });
        reg(ICON_ENERGY, [] {
            return Icon([](Vec2 p) {
                return Polygon(p, {{72.0f, 122.0f}, {26.0f, 58.0f}, {60.0f, 58.0f}, {50.0f, 6.0f},
                                   {102.0f, 76.0f}, {68.0f, 76.0f}}) -
                       1.0f;
            });
        });
        reg(ICON_TARGET, [] {
            return Icon([](Vec2 p) {
                return std::min(std::min(Ring(p, Vec2(64.0f), 52.0f, 8.0f), Ring(p, Vec2(64.0f), 28.0f, 8.0f)),
                                CircleD(p, Vec2(64.0f), 9.0f));
            });
        });
        // Builds a generator for one direction. The side is copied through both inner lambdas,
        // since they are used after this call has returned.
        auto arrow = [](float side) {
            return [side] {
                return Icon([side](Vec2 p) {
                    // Mirroring the sample point mirrors the picture: for the left arrow a pixel
                    // at x = 10 reads the shape at x = 118, the tip.
                    p.x = side > 0.0f ? p.x : 128.0f - p.x;
                    float shaft = RoundRect(p, Vec2(50.0f, 64.0f), Vec2(36.0f, 11.0f), 5.0f);
                    float head = Polygon(p, {{72.0f, 26.0f}, {118.0f, 64.0f}, {72.0f, 102.0f}}) - 3.0f;
                    return std::min(shaft, head);
                });
            };
        };
        reg(ICON_ARROW, arrow(1.0f));
        reg(ICON_ARROW_LEFT, arrow(-1.0f));
        auto propellor = [](float turn) {
            return [turn] {
                return Icon([turn](Vec2 p) {
                    float d = CircleD(p, Vec2(64.0f), 12.0f);
                    for (int i = 0; i < 3; ++i) {
                        // Blades stand 120 degrees apart, starting from straight up, and turn
                        // moves them clockwise. The pictures begin at 90, 50 and 10 degrees;
                        // another 40 degree step gives -30, which is a blade position of the first
                        // picture again, so the cycle closes without a jump.
                        float a = 1.5708f - turn + static_cast<float>(i) * 2.0944f;
                        Vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
                        // A blade: a long lozenge swept a little to one side, like a fan's.
                        Vec2 tip = Vec2(64.0f) + dir * 56.0f + side * 10.0f;
                        d = std::min(d, Segment(p, Vec2(64.0f) + dir * 10.0f, tip, 11.0f));
                    }
                    return d;
                });
            };
        };
        reg(ICON_PROPELLOR, propellor(0.0f));
        reg(ICON_PROPELLOR_2, propellor(2.0944f / 3.0f));
        reg(ICON_PROPELLOR_3, propellor(2.0944f * 2.0f / 3.0f));
        reg(ICON_HAT, [] {
            return Icon([](Vec2 p) {
                float brim = RoundRect(p, Vec2(64.0f, 30.0f), Vec2(58.0f, 9.0f), 8.0f);
                float crown = RoundRect(p, Vec2(64.0f, 68.0f), Vec2(36.0f, 36.0f), 12.0f);
                float band = RoundRect(p, Vec2(64.0f, 46.0f), Vec2(37.0f, 6.0f), 1.0f);
                // The band is cut from the crown before the brim is joined, so the brim stays
                // whole. At 37 against 36 the band is a little wider than the crown, and the gap
                // runs right through to both sides.
                return std::min(brim, std::max(crown, -band));
            });
        });
        reg(ICON_TROPHY, [] {
            return Icon([](Vec2 p) {
                // The circle would reach y = 126; the second term cuts it flat at y = 112 for the
                // cup's opening.
                float cup = std::max(CircleD(p, Vec2(64.0f, 86.0f), 40.0f), p.y - 112.0f);
                float handles = std::min(Ring(p, Vec2(26.0f, 88.0f), 14.0f, 5.0f), Ring(p, Vec2(102.0f, 88.0f), 14.0f, 5.0f));
                float stem = RoundRect(p, Vec2(64.0f, 36.0f), Vec2(8.0f, 16.0f), 2.0f);
                float base = RoundRect(p, Vec2(64.0f, 16.0f), Vec2(30.0f, 8.0f), 4.0f);
                return std::min(std::min(cup, handles), std::min(stem, base));
            });
        });
        reg(ICON_GOAL, [] {
            return Icon([](Vec2 p) {
                // Posts and bar, with a net of thin lines behind.
                float frame = std::min({Segment(p, {14.0f, 22.0f}, {14.0f, 100.0f}, 6.0f),
                                        Segment(p, {114.0f, 22.0f}, {114.0f, 100.0f}, 6.0f),
                                        Segment(p, {14.0f, 100.0f}, {114.0f, 100.0f}, 6.0f)});
                // A distance far outside the shape, so the first line replaces it in the min
                // below.
                float net = 99.0f;
                for (int i = 1; i < 5; ++i) {
                    // Upright lines at x = 34, 54, 74 and 94 split the 100 pixels between the
                    // posts into five equal gaps.
                    float x = 14.0f + 20.0f * static_cast<float>(i);
                    net = std::min(net, Segment(p, {x, 26.0f}, {x, 96.0f}, 1.5f));
                }
                for (int j = 0; j < 3; ++j) {
                    float y = 40.0f + 20.0f * static_cast<float>(j);
                    net = std::min(net, Segment(p, {18.0f, y}, {110.0f, y}, 1.5f));
                }
                return std::min(frame, net);
            });
        });
        reg(ICON_KEEPER, [] {
            return Icon([](Vec2 p) {
                // A goalkeeper's glove: palm, four fingers, thumb and cuff.
                float palm = RoundRect(p, Vec2(62.0f, 52.0f), Vec2(30.0f, 28.0f), 14.0f);
                float fingers = 99.0f;
                for (int i = 0; i < 4; ++i) {
                    // Fingers sit 15 pixels apart and are 14 wide, so a one pixel gap keeps them
                    // separate. They start at y = 70, inside the palm, which ends at 80.
                    float x = 40.0f + 15.0f * static_cast<float>(i);
                    float top = i == 1 || i == 2 ? 112.0f : 104.0f;
                    fingers = std::min(fingers, Segment(p, {x, 70.0f}, {x, top}, 7.0f));
                }
                float thumb = Segment(p, {34.0f, 50.0f}, {14.0f, 76.0f}, 8.0f);
                float cuff = RoundRect(p, Vec2(62.0f, 16.0f), Vec2(32.0f, 10.0f), 4.0f);
                return std::min({palm, fingers, thumb, cuff});
            });
        });
        reg(ICON_WALL, [] {
            return Icon([](Vec2 p) {
                float d = 99.0f;
                for (int i = 0; i < 3; ++i) {
                    // Three figures at x = 28, 64 and 100, each 30 pixels wide, with 6 pixels
                    // between neighbours.
                    float x = 28.0f + 36.0f * static_cast<float>(i);
                    d = std::min({d, CircleD(p, Vec2(x, 96.0f), 13.0f),
                                  RoundRect(p, Vec2(x, 50.0f), Vec2(15.0f, 30.0f), 8.0f)});
                }
                return d;
            });
        });
        reg(ICON_PIN, [] {
            return Icon([](Vec2 p) {
                float head = CircleD(p, Vec2(64.0f, 98.0f), 16.0f);
                float neck = RoundRect(p, Vec2(64.0f, 76.0f), Vec2(9.0f, 12.0f), 6.0f);
                float body = CircleD(p, Vec2(64.0f, 42.0f), 30.0f);
                // Positive below y = 14 and far inside above it, so the max shaves the round body,
                // which would reach y = 12, to a flat foot.
                float base = p.y < 14.0f ? 14.0f - p.y : -99.0f;
                // A level band from y = 75 to 81; negated in the max, it cuts a clear stripe
                // across the neck.
                float stripe = std::abs(p.y - 78.0f) - 3.0f;
                return std::max(std::max(std::min({head, neck, body}), base), -stripe);
            });
        });
        // A glassy disc in its colour, with the mark of how the kick went.
        auto light = [](Color face, int mark) {
            return Paint(64, 64, [=](Vec2 p) {
                Color c = Color::Clear();
                // The darker disc shows as a 4 pixel border round the brighter one, 30 against 26
                // in radius. Mark 1 adds a tick and mark 2 a cross; with 0 the disc stays plain.
                Over(c, face * Color(0.6f, 0.6f, 0.6f), Coverage(CircleD(p, Vec2(32.0f), 30.0f)));
                float shade = 0.8f + 0.2f * std::clamp(p.y / 64.0f, 0.0f, 1.0f);
                Over(c, face * Color(shade, shade, shade), Coverage(CircleD(p, Vec2(32.0f), 26.0f)));
                if (mark == 1)
                    Over(c, Color::White(), Coverage(std::min(Segment(p, {18.0f, 33.0f}, {28.0f, 22.0f}, 4.0f),
                                                              Segment(p, {28.0f, 22.0f}, {46.0f, 42.0f}, 4.0f))));
                if (mark == 2)
                    Over(c, Color::White(), Coverage(std::min(Segment(p, {22.0f, 22.0f}, {42.0f, 42.0f}, 4.0f),
                                                              Segment(p, {22.0f, 42.0f}, {42.0f, 22.0f}, 4.0f))));
                Over(c, Color(1.0f, 1.0f, 1.0f, 0.4f), Coverage(RoundRect(p, Vec2(26.0f, 46.0f), Vec2(9.0f, 4.0f), 4.0f)));
                return c;
            });
        };
        // light is captured by copy because it is a local of this initialiser, and a generator run
        // later would otherwise hold a dangling reference.
        reg(LIGHT_UNSET, [light] { return light(Color::FromBytes(90, 104, 130), 0); });
        reg(LIGHT_SUCCESS, [light] { return light(Color::FromBytes(64, 196, 72), 1); });
        reg(LIGHT_FAILED, [light] { return light(Color::FromBytes(232, 72, 60), 2); });
        reg(ICON_DUCK, [] {
            return Icon([](Vec2 p) {
                float body = RoundRect(p, Vec2(58.0f, 44.0f), Vec2(42.0f, 26.0f), 24.0f);
                float head = CircleD(p, Vec2(92.0f, 86.0f), 20.0f);
                float beak = Polygon(p, {{108.0f, 92.0f}, {126.0f, 84.0f}, {108.0f, 78.0f}});
                float tail = Polygon(p, {{16.0f, 50.0f}, {4.0f, 76.0f}, {30.0f, 62.0f}});
                float eye = CircleD(p, Vec2(96.0f, 92.0f), 4.0f);
                // The eye is cut out last, from the joined shape, so it is a hole that shows the
                // background.
                return std::max(std::min({body, head, beak, tail}), -eye);
            });
        });
        return true;
    }();
    (void)once;
}

// Registered with the program's other pictures, before any scene asks for one.
[[maybe_unused]] const bool registered = (RegisterAll(), true);

}  // namespace

// The choice is made afresh on each call. With no current engine, an unresolved path or a missing
// file it falls back to the drawn path, and it does not check that the name was registered. The
// returned path leaves out ".png", which is added just for the lookup.
std::string Picture(std::string_view name) {
    RegisterAll();
    std::string shipped = "ui/" + std::string(name);
    if (Engine* e = Engine::Current()) {
        if (auto file = e->resources().Resolve(shipped + ".png")) {
            // With an error code exists() reports a failed check as false instead of throwing, so
            // an unreadable path also ends in the drawn picture.
            std::error_code ec;
            if (std::filesystem::exists(*file, ec)) return shipped;
        }
    }
    return "uikit/" + std::string(name);
}

}  // namespace velmora::UiPictures
