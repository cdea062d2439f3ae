// The shirt catalogue's pictures, drawn in code: every shirt of "shirts/" is a pattern in
// its team's colours. The footballer's shirt wraps the picture round the body (u from the
// chest round the back and back to the chest, v from the waist up), and the shop shows
// the same picture flat on its cards.
#include <cmath>
#include <string>

#include "engine/Texture.h"

namespace velmora {
namespace {

// Each value has its case in Second; one added without a case would draw as the plain main colour.
enum class Pattern { Plain, Squares, Stripes, Hoops, Halves, Sash, ChestBand, FrontLine, Cross, Sleeves, Suit };

struct ShirtLook {
    const char* name;
    Pattern pattern;
    Color main, second;
    // Read by Squares, Stripes and Hoops alone; for Hoops it sets the bands from the waist up.
    // Rows that leave it out get 6, which their patterns ignore.
    int count = 6;  // stripes or squares round the body
};

// Channels must lie in 0 to 255, since the cast wraps: 256 would become 0.
Color B(int r, int g, int b) { return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)); }

// A row's name, put after "shirts/", is the key its picture is registered under, so renaming a row
// changes the key that finds it.
const ShirtLook LOOKS[] = {
    {"square_magenta", Pattern::Squares, B(220, 40, 120), B(250, 120, 180), 8},
    {"square_orange", Pattern::Squares, B(245, 130, 30), B(255, 200, 90), 8},
    {"stripes_yellow", Pattern::Stripes, B(250, 210, 40), B(30, 30, 40), 10},
    {"stripes_red", Pattern::Stripes, B(215, 35, 40), B(245, 245, 245), 10},
    {"line_green", Pattern::FrontLine, B(40, 160, 70), B(245, 245, 245)},
    {"nation_brazil", Pattern::ChestBand, B(250, 215, 30), B(30, 140, 70)},
    {"nation_spain", Pattern::ChestBand, B(200, 20, 35), B(250, 200, 30)},
    {"nation_italy", Pattern::Plain, B(20, 90, 190), B(250, 250, 250)},
    {"nation_germany", Pattern::ChestBand, B(245, 245, 245), B(25, 25, 25)},
    {"nation_england", Pattern::Cross, B(248, 248, 248), B(205, 25, 40)},
    {"nation_argentina", Pattern::Stripes, B(120, 190, 235), B(250, 250, 250), 8},
    {"nation_holland", Pattern::Plain, B(250, 120, 20), B(30, 30, 30)},
    {"nation_france", Pattern::ChestBand, B(25, 45, 120), B(230, 30, 45)},
    {"nation_mexico", Pattern::Sash, B(20, 110, 60), B(200, 30, 40)},
    {"nation_uruguay", Pattern::Plain, B(100, 170, 230), B(20, 20, 40)},
    {"nation_russia", Pattern::Hoops, B(245, 245, 245), B(30, 60, 170), 3},
    {"nation_usa", Pattern::Hoops, B(245, 245, 245), B(190, 30, 45), 7},
    {"nation_portugal", Pattern::Halves, B(170, 20, 40), B(20, 110, 50)},
    {"legend_vornak", Pattern::Sleeves, B(250, 250, 250), B(200, 30, 40)},
    {"legend_ostrel", Pattern::Stripes, B(20, 20, 20), B(40, 90, 200), 8},
    {"legend_mirabo", Pattern::Sash, B(245, 245, 245), B(30, 30, 30)},
    {"legend_talvisk", Pattern::Hoops, B(20, 120, 60), B(245, 245, 245), 6},
    {"legend_endrovi", Pattern::Halves, B(40, 60, 160), B(240, 200, 30)},
    {"legend_jastro", Pattern::Squares, B(200, 30, 40), B(245, 245, 245), 6},
    {"legend_quorvan", Pattern::FrontLine, B(110, 40, 150), B(250, 200, 40)},
    {"legend_astelmo", Pattern::Sleeves, B(30, 40, 90), B(250, 250, 250)},
    {"legend_kelvaro", Pattern::ChestBand, B(250, 250, 250), B(110, 190, 240)},
    {"legend_hudrin", Pattern::Stripes, B(250, 130, 30), B(20, 20, 20), 6},
    {"legend_dovrak", Pattern::Cross, B(30, 30, 30), B(240, 200, 40)},
    {"club_valmera", Pattern::Stripes, B(150, 20, 60), B(20, 50, 140), 6},
    {"club_rotenau", Pattern::Plain, B(215, 20, 50), B(250, 250, 250)},
    {"club_torvane", Pattern::Stripes, B(20, 20, 20), B(250, 250, 250), 8},
    {"special_tolvane", Pattern::Sash, B(40, 180, 220), B(250, 220, 60)},
    {"special_duck", Pattern::ChestBand, B(250, 220, 50), B(250, 140, 30)},
    {"nation_euskadi", Pattern::Cross, B(205, 25, 40), B(20, 130, 60)},
    {"special_fantastic", Pattern::Halves, B(240, 60, 180), B(60, 220, 230)},
    {"special_gamer", Pattern::Squares, B(40, 40, 50), B(90, 250, 120), 12},
    {"special_hl", Pattern::FrontLine, B(250, 140, 20), B(40, 40, 40)},
    {"special_suit", Pattern::Suit, B(30, 30, 40), B(250, 250, 250)},
    {"special_vamp", Pattern::Sleeves, B(25, 15, 25), B(160, 10, 30)},
    {"nation_poland", Pattern::Hoops, B(250, 250, 250), B(215, 25, 50), 2},
    {"legend_granvel", Pattern::Hoops, B(240, 200, 40), B(30, 30, 30), 8},
};

constexpr int SIZE = 64;

// Which colour a point of the shirt takes; u round the body from the chest, v up.
bool Second(const ShirtLook& s, float u, float v) {
    // The picture's left and right edges meet at the chest's middle, so the chest half is u below
    // 0.25 or above 0.75.
    const float front = std::abs(u - 0.5f) > 0.25f ? 1.0f : 0.0f;  // the chest half
    // Folds both sides onto one distance: u of 0.1 and 0.9 both give 0.1, which makes patterns
    // using it symmetrical.
    const float across = u < 0.5f ? u : 1.0f - u;                  // 0 at the chest's middle, 0.5 at the back
    switch (s.pattern) {
        case Pattern::Plain: return v > 0.93f;  // a collar
        case Pattern::Squares:
            // Half as many rows as columns: a count of 8 gives 8 columns and 4 rows. At u 0.3, v
            // 0.3 the cell is column 2, row 1, and the odd sum 3 takes the second colour.
            return (static_cast<int>(u * static_cast<float>(s.count)) + static_cast<int>(v * static_cast<float>(s.count) * 0.5f)) % 2;
        // An even count makes the colours alternate across the chest seam too: with 10, stripe 0
        // is main and stripe 9 is second. An odd count would put main on both sides and show one
        // double-width stripe.
        case Pattern::Stripes: return static_cast<int>(u * static_cast<float>(s.count)) % 2 == 1;
        // The added half shifts the bands, so the lowest is half height. With a count of 2, main
        // runs to v 0.25, second to 0.75 and main again to the top.
        case Pattern::Hoops: return static_cast<int>(v * static_cast<float>(s.count) + 0.5f) % 2 == 1;
        // The colours meet down the middle of the chest and down the middle of the back.
        case Pattern::Halves: return u < 0.5f;
        // Uses a signed distance from the chest's middle, so the band slants instead of mirroring.
        // Its centre passes v 0.8 at u 0.1, v 0.5 at the middle and v 0.2 at u 0.9; the front test
        // keeps it off the back.
        case Pattern::Sash: return front > 0.0f && std::abs((u < 0.5f ? u : u - 1.0f) * 3.0f - (v - 0.5f)) < 0.14f;
        case Pattern::ChestBand: return (v > 0.6f && v < 0.74f) || v > 0.93f;
        case Pattern::FrontLine: return across < 0.05f || v > 0.93f;
        // The upright follows the chest's middle and the bar spans v 0.56 to 0.68; without the
        // front test the bar would run right round the body.
        case Pattern::Cross: return front > 0.0f && (across < 0.05f || std::abs(v - 0.62f) < 0.06f);
        // Colours the shoulders above v 0.8 and a strip down each side, centred on u 0.25 and
        // 0.75.
        case Pattern::Sleeves: return v > 0.8f || (across > 0.2f && across < 0.3f);
        case Pattern::Suit: return front > 0.0f && across < 0.07f && v > 0.35f;
    }
    return false;
}

Texture Draw(const ShirtLook& s) {
    Texture t(SIZE, SIZE, s.main);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Samples pixel centres, so u and v stay strictly between 0 and 1 and a band index
            // cannot reach the count. The collar limit of 0.93 therefore covers the top 4 rows, 60
            // to 63.
            const float u = (static_cast<float>(x) + 0.5f) / SIZE, v = (static_cast<float>(y) + 0.5f) / SIZE;
            Color c = Second(s, u, v) ? s.second : s.main;
            // A soft fold shade down the sides keeps the shirt from looking flat.
            const float shade = 1.0f - 0.08f * std::abs(std::sin(u * 6.2831853f * 2.0f));
            // The shade multiplies both colours alike, from 1 down to 0.92; it is deepest at u
            // 0.125, 0.375, 0.625 and 0.875, and alpha stays full.
            t.SetPixel(x, y, Color(c.r * shade, c.g * shade, c.b * shade, 1.0f));
        }
    t.Apply();
    return t;
}

bool RegisterAll() {
    // Registers a function that draws the shirt, not a finished picture. It keeps a reference to
    // the row, which stays valid after the loop because LOOKS lasts as long as the program.
    for (const ShirtLook& s : LOOKS) TextureRegistry::Register(std::string("shirts/") + s.name, [&s] { return Draw(s); });
    return true;
}
// Its initialiser does the registering at start-up, with no call from elsewhere. It has to stay
// below LOOKS, as objects in one source file are initialised in the order they are defined.
const bool registered = RegisterAll();

}  // namespace
}  // namespace velmora
