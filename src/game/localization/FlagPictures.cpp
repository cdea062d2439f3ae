/*
 * Paints each flag from a function that gives the colour at a point, and averages many such points
 * into a small texture. The FLAGS table ties a code to its paint function, and the listing,
 * drawing and registering methods all work from it, so a new row is enough to add a flag. Inside a
 * paint function the first matching shape wins, so the tests run from the front layer to the back.
 * Register only stores a drawing callback under each path; the pixels are made when that callback
 * runs.
 */
#include "game/localization/FlagPictures.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace velmora {
namespace {

// A flag is painted as a function of a point on it: x from 0 (the hoist) to 1.5, y from 0
// (the top) to 1, the 3:2 shape every flag here is drawn in.
constexpr float FLAG_W = 1.5f;
using Paint = Color (*)(float x, float y);

constexpr Color Rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }
constexpr Color WHITE = Rgb(255, 255, 255);
constexpr Color BLACK = Rgb(0, 0, 0);

// Equal bands across the flag, top to bottom.
Color Rows(float y, std::initializer_list<Color> bands) {
    // With three bands y = 0.5 gives index 1; y = 1 would give 3, so the index is held at the last
    // band. Repeating a colour in the list widens its band: red, yellow, yellow, red makes the
    // middle half of the height yellow.
    int i = std::min(static_cast<int>(y * static_cast<float>(bands.size())), static_cast<int>(bands.size()) - 1);
    return bands.begin()[i];
}
// Equal bands from the hoist to the fly.
Color Columns(float x, std::initializer_list<Color> bands) { return Rows(x / FLAG_W, bands); }

// Compares squares, which spares the root; points exactly on the rim count as inside.
bool InDisc(float x, float y, float cx, float cy, float r) {
    float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

// A five-pointed star with one point up.
bool InStar(float x, float y, float cx, float cy, float outer) {
    constexpr float PI = 3.14159265f;
    // Ten corners as x, y pairs, with the outer tips at even indices and the notches between them
    // at odd ones.
    std::array<float, 20> v{};
    for (int i = 0; i < 10; ++i) {
        // In a regular five-pointed star the notches lie at about 0.382 of the tips' radius, which
        // keeps the edges of opposite arms in line.
        float r = (i % 2 == 0) ? outer : outer * 0.382f;
        // Starts at -90 degrees, which is up because y grows downwards, and steps 36 degrees per
        // corner.
        float a = -PI / 2.0f + static_cast<float>(i) * PI / 5.0f;
        v[2 * i] = cx + r * std::cos(a);
        v[2 * i + 1] = cy + r * std::sin(a);
    }
    // Even-odd ray cast along +x.
    bool inside = false;
    // j trails i by one corner and starts at the last, so the first edge tested is the one that
    // closes the outline.
    for (int i = 0, j = 9; i < 10; j = i++) {
        float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
        // The first test passes only for an edge whose ends lie on different sides of y. This also
        // keeps yj - yi from being zero in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// Distance from (x, y) to the line through (x0, y0) and (x1, y1).
float LineDistance(float x, float y, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    // The cross product over the line's length. The two points must differ, or the length is zero.
    return std::abs(dy * (x - x0) - dx * (y - y0)) / std::sqrt(dx * dx + dy * dy);
}

// A Nordic cross, its upright nearer the hoist; `inner` draws a bordered cross.
Color Nordic(float x, float y, Color field, Color cross, const Color* inner = nullptr) {
    constexpr float CX = 0.55f, CY = 0.5f;
    // Distance to the nearer of the two bars' centre lines, so one threshold draws both bars at
    // equal width.
    float d = std::min(std::abs(x - CX), std::abs(y - CY));
    // The inner colour is tested first because its strip lies within the wider one.
    if (inner && d < 0.065f) return *inner;
    // A bordered cross reaches 0.13 from its centre lines, so its border is 0.065 wide on each
    // side; a plain one reaches 0.1.
    return d < (inner ? 0.13f : 0.1f) ? cross : field;
}

// The paint member is a plain function pointer, so a lambda used for it must capture nothing.
struct FlagDesign {
    const char* code;
    Paint paint;
};

// The order here is the order in which Codes and SpritePaths list the flags. Codes should stay
// unique: Find stops at the first match, so a second row with the same code would never be drawn.
const FlagDesign FLAGS[] = {
    // The flag of a player with no country: a ball on the pitch.
    {"DEF",
     [](float x, float y) {
         // The small dark disc comes before the larger white one around it; the other way round it
         // would be hidden.
         if (InDisc(x, y, 0.75f, 0.5f, 0.1f)) return Rgb(40, 40, 48);
         if (InDisc(x, y, 0.75f, 0.5f, 0.3f)) return WHITE;
         return Rgb(46, 139, 68);
     }},

    // Horizontal bands.
    {"DE", [](float, float y) { return Rows(y, {BLACK, Rgb(221, 0, 0), Rgb(255, 206, 0)}); }},
    {"RU", [](float, float y) { return Rows(y, {WHITE, Rgb(0, 57, 166), Rgb(213, 43, 30)}); }},
    {"NL", [](float, float y) { return Rows(y, {Rgb(174, 28, 40), WHITE, Rgb(33, 70, 139)}); }},
    {"AT", [](float, float y) { return Rows(y, {Rgb(200, 16, 46), WHITE, Rgb(200, 16, 46)}); }},
    {"HU", [](float, float y) { return Rows(y, {Rgb(206, 41, 57), WHITE, Rgb(71, 112, 80)}); }},
    {"BG", [](float, float y) { return Rows(y, {WHITE, Rgb(0, 150, 110), Rgb(214, 38, 18)}); }},
    {"LT", [](float, float y) { return Rows(y, {Rgb(253, 185, 19), Rgb(0, 106, 68), Rgb(193, 39, 45)}); }},
    {"EE", [](float, float y) { return Rows(y, {Rgb(0, 114, 206), BLACK, WHITE}); }},
    {"LU", [](float, float y) { return Rows(y, {Rgb(237, 41, 57), WHITE, Rgb(0, 161, 222)}); }},
    {"AM", [](float, float y) { return Rows(y, {Rgb(217, 0, 18), Rgb(0, 51, 160), Rgb(242, 168, 0)}); }},
    {"BO", [](float, float y) { return Rows(y, {Rgb(213, 43, 30), Rgb(249, 228, 0), Rgb(0, 122, 51)}); }},
    {"GA", [](float, float y) { return Rows(y, {Rgb(0, 158, 96), Rgb(252, 209, 22), Rgb(58, 117, 196)}); }},
    {"UA", [](float, float y) { return Rows(y, {Rgb(0, 87, 183), Rgb(255, 215, 0)}); }},
    {"PL", [](float, float y) { return Rows(y, {WHITE, Rgb(220, 20, 60)}); }},
    {"ID", [](float, float y) { return Rows(y, {Rgb(206, 17, 38), WHITE}); }},
    {"ES", [](float, float y) { return Rows(y, {Rgb(170, 21, 27), Rgb(241, 191, 0), Rgb(241, 191, 0), Rgb(170, 21, 27)}); }},
    {"CO", [](float, float y) { return Rows(y, {Rgb(252, 209, 22), Rgb(252, 209, 22), Rgb(0, 56, 147), Rgb(206, 17, 38)}); }},
    {"LV", [](float, float y) { return Rows(y, {Rgb(158, 48, 57), Rgb(158, 48, 57), WHITE, Rgb(158, 48, 57), Rgb(158, 48, 57)}); }},
    {"TH",
     [](float, float y) {
         constexpr Color R = Rgb(165, 25, 49), B = Rgb(45, 42, 74);
         // Six equal bands with the two middle ones alike, so the centre stripe is twice as high
         // as the others.
         return Rows(y, {R, WHITE, B, B, WHITE, R});
     }},
    {"AR",
     [](float x, float y) {
         if (InDisc(x, y, 0.75f, 0.5f, 0.1f)) return Rgb(246, 180, 14);
         return Rows(y, {Rgb(116, 172, 223), WHITE, Rgb(116, 172, 223)});
     }},
    {"IN",
     [](float x, float y) {
         constexpr Color NAVY = Rgb(0, 0, 128);
         if (InDisc(x, y, 0.75f, 0.5f, 0.03f)) return NAVY;
         // A ring: inside radius 0.11 but outside 0.085.
         if (InDisc(x, y, 0.75f, 0.5f, 0.11f) && !InDisc(x, y, 0.75f, 0.5f, 0.085f)) return NAVY;
         return Rows(y, {Rgb(255, 153, 51), WHITE, Rgb(19, 136, 8)});
     }},

    // Vertical bands.
    {"FR", [](float x, float) { return Columns(x, {Rgb(0, 35, 149), WHITE, Rgb(237, 41, 57)}); }},
    {"IT", [](float x, float) { return Columns(x, {Rgb(0, 146, 70), WHITE, Rgb(206, 43, 55)}); }},
    {"BE", [](float x, float) { return Columns(x, {BLACK, Rgb(253, 218, 36), Rgb(239, 51, 64)}); }},
    {"IE", [](float x, float) { return Columns(x, {Rgb(22, 155, 98), WHITE, Rgb(255, 136, 62)}); }},
    {"RO", [](float x, float) { return Columns(x, {Rgb(0, 43, 127), Rgb(252, 209, 22), Rgb(206, 17, 38)}); }},
    {"NG", [](float x, float) { return Columns(x, {Rgb(0, 135, 81), WHITE, Rgb(0, 135, 81)}); }},
    {"PE", [](float x, float) { return Columns(x, {Rgb(217, 16, 35), WHITE, Rgb(217, 16, 35)}); }},
    {"CI", [](float x, float) { return Columns(x, {Rgb(247, 127, 0), WHITE, Rgb(0, 158, 96)}); }},
    {"ML", [](float x, float) { return Columns(x, {Rgb(20, 181, 58), Rgb(252, 209, 22), Rgb(206, 17, 38)}); }},
    {"GN", [](float x, float) { return Columns(x, {Rgb(206, 17, 38), Rgb(252, 209, 22), Rgb(0, 148, 96)}); }},
    {"MX",
     [](float x, float y) {
         if (InDisc(x, y, 0.75f, 0.5f, 0.1f)) return Rgb(140, 90, 40);
         return Columns(x, {Rgb(0, 104, 71), WHITE, Rgb(206, 17, 38)});
     }},
    {"CA",
     [](float x, float y) {
         constexpr Color RED = Rgb(216, 6, 33);
         // A star stands in for the leaf.
         if (InStar(x, y, 0.75f, 0.52f, 0.22f)) return RED;
         // Four equal columns with the middle two white give the proportions 1:2:1.
         return Columns(x, {RED, WHITE, WHITE, RED});
     }},

    // Nordic crosses.
    {"SE", [](float x, float y) { return Nordic(x, y, Rgb(0, 106, 167), Rgb(254, 204, 0)); }},
    {"DK", [](float x, float y) { return Nordic(x, y, Rgb(200, 16, 46), WHITE); }},
    {"FI", [](float x, float y) { return Nordic(x, y, WHITE, Rgb(0, 47, 108)); }},
    {"NO",
     [](float x, float y) {
         static constexpr Color BLUE = Rgb(0, 32, 91);
         return Nordic(x, y, Rgb(186, 12, 47), WHITE, &BLUE);
     }},
    {"IS",
     [](float x, float y) {
         static constexpr Color RED = Rgb(220, 30, 53);
         return Nordic(x, y, Rgb(2, 82, 156), WHITE, &RED);
     }},

    // Discs, crosses, stars and the rest.
    {"JP", [](float x, float y) { return InDisc(x, y, 0.75f, 0.5f, 0.3f) ? Rgb(188, 0, 45) : WHITE; }},
    {"BD", [](float x, float y) { return InDisc(x, y, 0.675f, 0.5f, 0.3f) ? Rgb(244, 42, 65) : Rgb(0, 106, 78); }},
    {"CH",
     [](float x, float y) {
         // Distances from the centre fold the four quadrants into one, so two tests cover all four
         // arms. Each arm is 0.2 thick and reaches 0.32 from the centre.
         float dx = std::abs(x - 0.75f), dy = std::abs(y - 0.5f);
         bool cross = (dx < 0.1f && dy < 0.32f) || (dy < 0.1f && dx < 0.32f);
         return cross ? WHITE : Rgb(218, 41, 28);
     }},
    {"PT",
     [](float x, float y) {
         if (InDisc(x, y, 0.6f, 0.5f, 0.09f)) return WHITE;
         if (InDisc(x, y, 0.6f, 0.5f, 0.16f)) return Rgb(255, 204, 0);
         // The colours meet at two fifths of the width (0.6 of 1.5), and the discs above are
         // centred on that seam.
         return x < 0.6f ? Rgb(0, 102, 0) : Rgb(255, 0, 0);
     }},
    {"BR",
     [](float x, float y) {
         if (InDisc(x, y, 0.75f, 0.5f, 0.2f)) return Rgb(0, 39, 118);
         // A diamond: the two distances, each as a share of its half-diagonal, may add up to 1 at
         // most. A point 0.33 across and 0.205 down from the centre gives 0.5 + 0.5 and lies on
         // the edge.
         if (std::abs(x - 0.75f) / 0.66f + std::abs(y - 0.5f) / 0.41f <= 1.0f) return Rgb(255, 223, 0);
         return Rgb(0, 156, 59);
     }},
    {"US",
     [](float x, float y) {
         // The canton is seven of the thirteen stripes high, so its lower edge falls on a stripe
         // boundary.
         constexpr float CW = 0.6f, CH = 7.0f / 13.0f;
         if (x < CW && y < CH) {
             // Nine rows of stars, six and five by turns.
             for (int row = 0; row < 9; ++row) {
                 float sy = static_cast<float>(row + 1) * CH / 10.0f;
                 // Rows lie about 0.054 apart and a star's radius is 0.017, so a point can be near
                 // one row at most and the others are skipped cheaply.
                 if (std::abs(y - sy) > 0.017f) continue;
                 int count = row % 2 == 0 ? 6 : 5;
                 for (int col = 0; col < count; ++col) {
                     // The canton's width is cut into twelfths: six-star rows use the odd marks 1
                     // to 11, five-star rows the even marks 2 to 10, which sets them in the gaps.
                     float sx = static_cast<float>(row % 2 == 0 ? 2 * col + 1 : 2 * col + 2) * CW / 12.0f;
                     if (InDisc(x, y, sx, sy, 0.017f)) return WHITE;
                 }
             }
             return Rgb(60, 59, 110);
         }
         // Thirteen stripes counted from 0, the even ones red, so both the top and the bottom
         // stripe are red.
         return static_cast<int>(y * 13.0f) % 2 == 0 ? Rgb(178, 34, 52) : WHITE;
     }},
    {"GB",
     [](float x, float y) {
         constexpr Color RED = Rgb(200, 16, 46);
         float dx = std::abs(x - 0.75f), dy = std::abs(y - 0.5f);
         // The upright cross is tested before the diagonals because it lies over them; its white
         // edge runs from 0.1 to 0.1667.
         if (dx < 0.1f || dy < 0.1f) return RED;
         if (dx < 0.1667f || dy < 0.1667f) return WHITE;
         // Distance to the nearer of the two corner-to-corner lines, so both diagonals share the
         // same widths.
         float diag = std::min(LineDistance(x, y, 0, 0, FLAG_W, 1), LineDistance(x, y, 0, 1, FLAG_W, 0));
         if (diag < 0.04f) return RED;
         if (diag < 0.1f) return WHITE;
         return Rgb(1, 33, 105);
     }},
    {"GR",
     [](float x, float y) {
         constexpr Color BLUE = Rgb(13, 94, 175);
         constexpr float C = 5.0f / 9.0f;  // the canton is five stripes square
         if (x < C && y < C) {
             // Each arm reaches 1/18 to either side of the canton's middle, which makes it 1/9
             // wide, exactly one stripe.
             bool cross = std::abs(x - C / 2) < 1.0f / 18.0f || std::abs(y - C / 2) < 1.0f / 18.0f;
             return cross ? WHITE : BLUE;
         }
         return static_cast<int>(y * 9.0f) % 2 == 0 ? BLUE : WHITE;
     }},
    {"TR",
     [](float x, float y) {
         constexpr Color RED = Rgb(227, 10, 23);
         if (InStar(x, y, 0.84f, 0.5f, 0.12f)) return WHITE;
         // A crescent: a disc with a smaller one, shifted towards the fly, cut out. On the hoist
         // side 0.112 is left (0.3 to 0.412); on the fly side the cut passes the rim (0.812
         // against 0.8), so the horns stay open.
         if (InDisc(x, y, 0.55f, 0.5f, 0.25f) && !InDisc(x, y, 0.612f, 0.5f, 0.2f)) return WHITE;
         return RED;
     }},
    {"CN",
     [](float x, float y) {
         constexpr Color YELLOW = Rgb(255, 222, 0);
         if (InStar(x, y, 0.25f, 0.25f, 0.15f)) return YELLOW;
         // The first entry names the pair type for the whole list. The small stars all point
         // straight up, as InStar has no rotation.
         for (auto [sx, sy] : {std::pair{0.5f, 0.1f}, {0.6f, 0.2f}, {0.6f, 0.35f}, {0.5f, 0.45f}})
             if (InStar(x, y, sx, sy, 0.05f)) return YELLOW;
         return Rgb(238, 28, 37);
     }},
    {"VN", [](float x, float y) { return InStar(x, y, 0.75f, 0.53f, 0.3f) ? Rgb(255, 205, 0) : Rgb(218, 37, 29); }},
    {"CL",
     [](float x, float y) {
         // The canton is half the height and square, which makes it a third of the width.
         if (x < 0.5f && y < 0.5f) return InStar(x, y, 0.25f, 0.26f, 0.13f) ? WHITE : Rgb(0, 57, 166);
         return y < 0.5f ? WHITE : Rgb(213, 43, 30);
     }},
    {"UY",
     [](float x, float y) {
         constexpr Color BLUE = Rgb(0, 56, 168);
         constexpr Color GOLD = Rgb(252, 209, 22);
         // The Sun of May in a white canton five stripes tall, then nine stripes.
         constexpr float C = 5.0f / 9.0f;
         if (x < C && y < C) {
             if (InDisc(x, y, C / 2, C / 2, 0.1f)) return GOLD;
             float a = std::atan2(y - C / 2, x - C / 2);
             // The cosine peaks sixteen times round the circle, giving sixteen rays. The 0.3
             // threshold leaves each about 40 percent of its sector, and radius 0.22 ends them.
             bool ray = InDisc(x, y, C / 2, C / 2, 0.22f) && std::cos(a * 16.0f) > 0.3f;
             return ray ? GOLD : WHITE;
         }
         // Of the nine stripes the even ones are white, so white is at both top and bottom and
         // four are blue.
         return static_cast<int>(y * 9.0f) % 2 == 0 ? WHITE : BLUE;
     }},
    {"CZ",
     [](float x, float y) {
         // A triangle on the hoist: it reaches x = 0.75, half the width, at mid-height, 0.375 at y
         // = 0.25 and nothing at the top and bottom edges.
         if (x <= 0.75f * (1.0f - 2.0f * std::abs(y - 0.5f))) return Rgb(17, 69, 126);
         return y < 0.5f ? WHITE : Rgb(215, 20, 26);
     }},
};

// Matches the exact upper-case code; an unknown one gives null, which Draw turns into an empty
// texture.
const FlagDesign* Find(std::string_view code) {
    for (const FlagDesign& f : FLAGS)
        if (code == f.code) return &f;
    return nullptr;
}

}  // namespace

std::vector<std::string> FlagPictures::Codes() {
    std::vector<std::string> codes;
    for (const FlagDesign& f : FLAGS) codes.emplace_back(f.code);
    return codes;
}

std::vector<std::string> FlagPictures::SpritePaths() {
    std::vector<std::string> paths;
    // Built the same way as the keys in Register, so the listed paths and the registered ones
    // agree.
    for (const FlagDesign& f : FLAGS) paths.push_back(std::string(PATH_PREFIX) + f.code);
    return paths;
}

Texture FlagPictures::Draw(std::string_view code) {
    const FlagDesign* design = Find(code);
    if (!design) return {};
    // Four by four samples a pixel keep discs and diagonals smooth at this size.
    constexpr int SAMPLES = 4;
    Texture texture(WIDTH, HEIGHT);
    for (int row = 0; row < HEIGHT; ++row) {
        for (int col = 0; col < WIDTH; ++col) {
            // Starts from zero in every channel, alpha included, because the samples are added up
            // and then divided by 16; any other start would shift the average.
            Color sum(0, 0, 0, 0);
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, so x stays strictly
                    // between 0 and 1.5 and y between 0 and 1, and no paint function is asked
                    // about the flag's very edge.
                    float x = (static_cast<float>(col) + (static_cast<float>(sx) + 0.5f) / SAMPLES) / WIDTH * FLAG_W;
                    float y = (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / SAMPLES) / HEIGHT;
                    sum = sum + design->paint(x, y);
                }
            }
            // Rows are painted top down; textures keep their bottom row first.
            texture.SetPixel(col, HEIGHT - 1 - row, sum * (1.0f / (SAMPLES * SAMPLES)));
        }
    }
    texture.Apply();
    return texture;
}

void FlagPictures::Register() {
    // A local static is initialised once, even when several threads arrive together, so the loop
    // runs on the first call only.
    static const bool registered = [] {
        for (const FlagDesign& f : FLAGS) {
            std::string code = f.code;
            // The callback holds its own copy of the code; a reference would dangle once this pass
            // of the loop ends.
            TextureRegistry::Register(std::string(PATH_PREFIX) + code, [code] { return Draw(code); });
        }
        return true;
    }();
    (void)registered;
}

}  // namespace velmora
