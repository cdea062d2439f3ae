#include "render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"

namespace velmora {
namespace {

// Channels run from 0 to 1; Canvas clamps whatever falls outside when it stores them.
struct Rgba {
    float r, g, b, a;
};

// Rows bottom to top, as engine textures keep them.
class Canvas {
public:
    // Sizes and clears the texture to transparent black. The canvas only refers to it, so the
    // texture must outlive the canvas.
    Canvas(Texture& px, int w, int h) : px_(px) {
        px.width = w;
        px.height = h;
        px.pixels.assign(static_cast<size_t>(w) * h * 4, 0);
        px.version = 1;
    }
    // Does no bounds check: x and y must lie inside the canvas, as they do when Fill() calls it.
    void Set(int x, int y, Rgba c) {
        size_t i = (static_cast<size_t>(y) * px_.width + x) * 4;
        px_.pixels[i + 0] = Byte(c.r);
        px_.pixels[i + 1] = Byte(c.g);
        px_.pixels[i + 2] = Byte(c.b);
        px_.pixels[i + 3] = Byte(c.a);
    }
    template <class F>
    void Fill(F&& f) {
        // The function gets texel centres, so u and v stay strictly between 0 and 1. Painters rely
        // on this when they turn them into array indices: in a 256 wide canvas the largest u is
        // 255.5/256.
        for (int y = 0; y < px_.height; ++y)
            for (int x = 0; x < px_.width; ++x)
                Set(x, y, f((x + 0.5f) / px_.width, (y + 0.5f) / px_.height, x, y));
    }

private:
    // Adding a half rounds to the nearest step: 0.5 gives 127.5, stored as 128.
    static uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
    Texture& px_;
};

// Cheap, repeatable value noise: the same texture every run.
float Hash(int x, int y, int seed = 0) {
    // Unsigned arithmetic makes overflow wrap in a defined way, also for negative coordinates. The
    // low 16 bits give a value from 0 to 1 with both ends possible, so code that scales it to an
    // index must handle exactly 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Blends the hashes of the four surrounding grid corners, so neighbouring texels differ gently
// where Hash() alone would jump.
float SmoothNoise(float u, float v, int cells, int seed) {
    float x = u * cells, y = v * cells;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    // Wraps the grid so the noise tiles without a seam: with 16 cells, u = 0.99 lies between
    // corners 15 and 16, and 16 becomes 0. Adding cells before the second remainder keeps negative
    // indices in range.
    auto at = [&](int i, int j) { return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    // The fade curve flattens the blend at both ends, which hides the grid lines a straight blend
    // would show.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

// Two mown bands across v (one light, one dark), with blade noise so the grass never
// looks like flat paint.
void Grass(Texture& px) {
    Canvas c(px, 128, 256);
    c.Fill([](float u, float v, int x, int y) {
        bool light = v < 0.5f;
        // The weights add up to 1, so n stays within 0 and 1 and the brightness within a tenth
        // either way of its band's level. Both smooth layers have square grids on a canvas twice
        // as tall as wide, so their patches are stretched along v.
        float n = 0.55f * SmoothNoise(u, v, 16, 1) + 0.25f * SmoothNoise(u, v, 32, 2) + 0.2f * Hash(x, y, 3);
        float k = (light ? 1.0f : 0.84f) * (0.9f + 0.2f * n);
        return Rgba{0.23f * k, 0.55f * k, 0.20f * k, 1.0f};
    });
}

// One mesh hole per tile: white cord along two edges, clear elsewhere (alpha-tested).
void Net(Texture& px) {
    Canvas c(px, 32, 32);
    c.Fill([](float u, float v, int, int) {
        // Measures to the nearest of the four edges, so the half cords of neighbouring tiles join
        // into one. Alpha is full below 0.07 and fades out by 0.11: a distance of 0.09 gives 0.5.
        // The fade softens the edge that the alpha test cuts.
        float du = std::min(u, 1.0f - u), dv = std::min(v, 1.0f - v);
        float d = std::min(du, dv);
        float a = d < 0.07f ? 1.0f : (d < 0.11f ? (0.11f - d) / 0.04f : 0.0f);
        return Rgba{0.97f, 0.97f, 0.97f, a};
    });
}

// Rows of spectators: heads over shirts of many colours, a few empty seats. `pose` 0 is the
// crowd watching, 1 the same crowd a moment later (some lean, some raise an arm), 2 the
// crowd on its feet for a goal, arms up; swapping them makes the stands move.
void CrowdPose(Texture& px, int pose) {
    const int W = 256, H = 128, COLS = 32, ROWS = 8;
    static const Rgba shirts[] = {{0.85f, 0.12f, 0.12f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.12f, 0.25f, 0.75f, 1},
                                  {0.95f, 0.80f, 0.10f, 1}, {0.10f, 0.55f, 0.25f, 1}, {0.15f, 0.15f, 0.18f, 1},
                                  {0.90f, 0.45f, 0.10f, 1}, {0.55f, 0.20f, 0.60f, 1}};
    static const Rgba skins[] = {{0.96f, 0.80f, 0.66f, 1}, {0.80f, 0.60f, 0.45f, 1}, {0.55f, 0.38f, 0.26f, 1},
                                 {0.36f, 0.24f, 0.16f, 1}};
    Canvas c(px, W, H);
    c.Fill([&](float u, float v, int, int) {
        int col = static_cast<int>(u * COLS), row = static_cast<int>(v * ROWS);
        float cu = u * COLS - col, cv = v * ROWS - row;
        Rgba seat{0.30f, 0.32f, 0.38f, 1};
        if (cv < 0.12f) return Rgba{0.22f, 0.23f, 0.27f, 1};  // the step of the terrace
        if (Hash(col, row, 7) < 0.08f) return seat;              // an empty seat
        float jitter = (Hash(col, row, 9) - 0.5f) * 0.2f;
        const float mood = Hash(col, row, 17);
        const bool up = pose == 2 ? mood < 0.85f : (pose == 1 && mood < 0.22f);
        if (pose == 1 && mood > 0.6f) jitter += 0.12f;  // leaning to a neighbour
        const float rise = pose == 2 ? 0.08f : 0.0f;    // on their feet
        Rgba shirt = shirts[static_cast<int>(Hash(col, row, 11) * 8) % 8];
        Rgba skin = skins[static_cast<int>(Hash(col, row, 13) * 4) % 4];
        const float x = cu - 0.5f - jitter * 0.5f, y = cv - rise;
        float hx = x, hy = y - 0.78f;
        if (hx * hx + hy * hy * 1.4f < 0.035f) return skin;
        if (y > 0.2f && y < 0.62f && std::abs(x) < 0.36f) return shirt;
        // Raised arms: a sleeve up each side of the head, hands at the top.
        if (up && std::abs(std::abs(x) - 0.33f) < 0.07f && y > 0.5f) return y > 0.93f ? skin : shirt;
        return seat;
    });
}
void Crowd(Texture& px) { CrowdPose(px, 0); }
void CrowdAstir(Texture& px) { CrowdPose(px, 1); }
void CrowdCheering(Texture& px) { CrowdPose(px, 2); }

// A classic ball, worked out on the sphere itself so it wraps the ball's uv without
// stretching: twelve black pentagons round an icosahedron's corners, white hexagons
// between them, and grey seams where two panels meet, so its spin shows.
void Ball(Texture& px) {
    Canvas c(px, 256, 128);
    constexpr float PHI = 1.6180340f, IPHI = 0.6180340f;
    std::vector<Vec3> pentagons, hexagons;
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            pentagons.push_back(glm::normalize(Vec3(0.0f, a, b * PHI)));
            pentagons.push_back(glm::normalize(Vec3(a, b * PHI, 0.0f)));
            pentagons.push_back(glm::normalize(Vec3(b * PHI, 0.0f, a)));
            hexagons.push_back(glm::normalize(Vec3(0.0f, a * IPHI, b * PHI)));
            hexagons.push_back(glm::normalize(Vec3(a * IPHI, b * PHI, 0.0f)));
            hexagons.push_back(glm::normalize(Vec3(b * PHI, 0.0f, a * IPHI)));
            for (float d : {-1.0f, 1.0f}) hexagons.push_back(glm::normalize(Vec3(a, b, d)));
        }
    c.Fill([&](float u, float v, int, int) {
        // The sphere mesh's uv: u round the equator, v from the bottom pole to the top.
        const float theta = u * 6.2831853f, phi = (1.0f - v) * 3.14159265f;
        const Vec3 d(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
        float best = -2.0f, second = -2.0f;
        bool pentagon = false;
        auto consider = [&](const Vec3& centre, bool isPentagon, float weight) {
            const float k = glm::dot(d, centre) * weight;
            if (k > best) {
                second = best;
                best = k;
                pentagon = isPentagon;
            } else if (k > second) {
                second = k;
            }
        };
        // Pentagons are a little smaller than hexagons on a real ball: weigh them down.
        for (const Vec3& p : pentagons) consider(p, true, 0.985f);
        for (const Vec3& h : hexagons) consider(h, false, 1.0f);
        const float seam = std::clamp((best - second) / 0.012f, 0.0f, 1.0f);
        const float panel = pentagon ? 0.1f : 0.97f;
        const float w = 0.5f + (panel - 0.5f) * seam;
        return Rgba{w, w, w * (pentagon ? 1.0f : 0.98f), 1};
    });
}

// A white spot whose alpha falls from peak in the middle to zero at the edges' midpoints; the
// corners lie beyond 1 and are clamped to clear. The power shapes the fall: halfway out, 1.6 with
// a peak of 0.55 leaves about 0.18. Colour stays white even where clear, so tinting comes from
// what the texture is multiplied with.
void Radial(Texture& px, float power, float peak) {
    Canvas c(px, 64, 64);
    c.Fill([&](float u, float v, int, int) {
        float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.0f;
        float a = std::pow(std::clamp(1.0f - d, 0.0f, 1.0f), power) * peak;
        return Rgba{1, 1, 1, a};
    });
}

// An advertising board: a bright panel with bold bands, so the pitch has a frame.
void Board(Texture& px) {
    Canvas c(px, 256, 32);
    c.Fill([](float u, float v, int, int) {
        // u stays below 1, so panel is at most 3 and within bg.
        int panel = static_cast<int>(u * 4);
        static const Rgba bg[] = {{0.05f, 0.20f, 0.60f, 1}, {0.85f, 0.10f, 0.15f, 1}, {0.98f, 0.75f, 0.05f, 1},
                                  {0.05f, 0.45f, 0.30f, 1}};
        Rgba b = bg[panel];
        float cu = u * 4 - panel;
        bool stripe = v > 0.35f && v < 0.65f && cu > 0.15f && cu < 0.85f;
        return stripe ? Rgba{1, 1, 1, 1} : b;
    });
}

// Shirt patterns from the shirt's name as the tuning file gives it ("stripes_red",
// "nation_brazil", "goalie_top.png"): a known colour or team picks the colours and the
// first word the pattern; other names still get their own colours, the same every run.
struct ShirtLook {
    Rgba a, b;
    int style;  // 0 plain, 1 vertical stripes, 2 hoops, 3 squares, 4 a band across the chest, 5 sash
};

// Matches whole words in lower case. On a miss out is left untouched and the caller must not read
// it.
bool ColourNamed(std::string_view word, Rgba& out) {
    static const std::pair<std::string_view, Rgba> colours[] = {
        {"red", {0.82f, 0.08f, 0.10f, 1}},   {"orange", {0.97f, 0.50f, 0.08f, 1}}, {"yellow", {0.98f, 0.85f, 0.10f, 1}},
        {"green", {0.08f, 0.55f, 0.22f, 1}}, {"blue", {0.10f, 0.25f, 0.75f, 1}},   {"magenta", {0.85f, 0.10f, 0.60f, 1}},
        {"purple", {0.45f, 0.15f, 0.60f, 1}}, {"white", {0.96f, 0.96f, 0.96f, 1}}, {"black", {0.08f, 0.08f, 0.09f, 1}},
        {"pink", {0.98f, 0.55f, 0.72f, 1}},  {"cyan", {0.10f, 0.75f, 0.85f, 1}},   {"gold", {0.90f, 0.72f, 0.20f, 1}},
    };
    for (const auto& [name, c] : colours)
        if (word == name) {
            out = c;
            return true;
        }
    return false;
}

// A match replaces the entire look, pattern included. On a miss out keeps what the caller put in
// it, which LookOf() depends on.
bool TeamNamed(std::string_view word, ShirtLook& out) {
    const Rgba W{0.96f, 0.96f, 0.96f, 1}, K{0.08f, 0.08f, 0.09f, 1}, R{0.82f, 0.08f, 0.10f, 1},
        B{0.10f, 0.25f, 0.75f, 1}, Y{0.98f, 0.85f, 0.10f, 1}, G{0.08f, 0.55f, 0.22f, 1}, S{0.45f, 0.70f, 0.92f, 1},
        O{0.97f, 0.50f, 0.08f, 1}, N{0.05f, 0.10f, 0.30f, 1}, M{0.55f, 0.05f, 0.15f, 1};
    static const std::pair<std::string_view, ShirtLook> teams[] = {
        {"brazil", {Y, G, 4}},    {"spain", {R, Y, 4}},      {"italy", {B, W, 0}},      {"germany", {W, K, 4}},
        {"england", {W, R, 4}},   {"argentina", {S, W, 1}},  {"holland", {O, K, 0}},    {"france", {N, R, 4}},
        {"mexico", {G, R, 4}},    {"uruguay", {S, K, 0}},    {"russia", {W, B, 2}},     {"usa", {W, R, 2}},
        {"portugal", {M, G, 4}},  {"poland", {W, R, 2}},     {"euskadi", {R, G, 5}},    {"valmera", {M, N, 1}},
        {"rotenau", {R, W, 0}},    {"torvane", {W, K, 1}},   {"weak", {{0.55f, 0.58f, 0.62f, 1}, K, 0}},
        {"medium", {G, K, 3}},    {"top", {K, Y, 5}},
    };
    for (const auto& [name, look] : teams)
        if (word == name) {
            out = look;
            return true;
        }
    return false;
}

// Works from weakest to strongest: a look hashed from the name, then a colour or pattern word over
// it, with a known team overriding them all. "goalie_top.png" loses its ending, splits at the
// first underscore, and "top" gives black with a yellow sash. Without an underscore rest is empty,
// so no team or colour is found, but the name itself can still be a pattern word.
ShirtLook LookOf(std::string_view name) {
    if (auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    std::string_view kind = name, rest;
    if (auto u = name.find('_'); u != std::string_view::npos) kind = name.substr(0, u), rest = name.substr(u + 1);
    // An FNV-1a hash of the name without its ending. Its three low bytes become colour channels
    // between 0.15 and 0.95, clear of pure black and white, and the top byte picks one of the six
    // styles.
    uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    auto channel = [&](int shift) { return 0.15f + 0.8f * static_cast<float>((h >> shift) & 0xff) / 255.0f; };
    ShirtLook look{{channel(0), channel(8), channel(16), 1}, {0.96f, 0.96f, 0.96f, 1}, static_cast<int>((h >> 24) % 6)};
    if (TeamNamed(rest, look)) return look;
    Rgba colour;
    bool named = ColourNamed(rest, colour);
    if (named) look.a = colour;
    if (kind == "stripes") look.style = 1;
    else if (kind == "square") look.style = 3;
    else if (kind == "line") look.style = 4;
    else if (kind == "legend") look = {{0.08f, 0.08f, 0.09f, 1}, {0.90f, 0.72f, 0.20f, 1}, 5};
    // Keeps the white trim from vanishing on a pale shirt. Of the named colours only white passes,
    // with a sum of 2.88; pink reaches 2.25.
    if (named && look.a.r + look.a.g + look.a.b > 2.4f) look.b = {0.08f, 0.08f, 0.09f, 1};  // a light colour gets a dark trim
    return look;
}

void Shirt(Texture& px, std::string_view name) {
    const ShirtLook look = LookOf(name);
    Canvas c(px, 64, 64);
    c.Fill([&](float u, float v, int, int) {
        bool alt = false;
        // alt chooses the second colour. Style 1 makes eight stripes of 8 texels, the even ones in
        // colour b. In style 5 the factor turns u - v into the distance from the diagonal, so the
        // sash covers points where u and v differ by less than about 0.17.
        switch (look.style) {
            case 1: alt = static_cast<int>(u * 8) % 2 == 0; break;
            case 2: alt = static_cast<int>(v * 6) % 2 == 0; break;
            case 3: alt = (static_cast<int>(u * 6) + static_cast<int>(v * 6)) % 2 == 0; break;
            case 4: alt = v > 0.55f && v < 0.75f; break;
            case 5: alt = std::abs((u - v) * 0.7071f) < 0.12f; break;
            default: alt = v > 0.92f;  // a plain shirt with a collar band
        }
        return alt ? look.b : look.a;
    });
}

// Turns a painter that fills a texture into a function without arguments that returns a new one,
// the form used for registering.
template <void (*Make)(Texture&)>
Texture Generate() {
    Texture t;
    Make(t);
    return t;
}

void White(Texture& t) {
    Canvas c(t, 4, 4);
    c.Fill([](float, float, int, int) { return Rgba{1, 1, 1, 1}; });
}
void Blob(Texture& t) { Radial(t, 1.6f, 0.55f); }
// A gold coin seen face on: a bright face, a raised rim and an embossed ring inside.
void Coin(Texture& px) {
    Canvas c(px, 64, 64);
    c.Fill([](float u, float v, int, int) {
        const float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.0f;
        if (d > 1.0f) return Rgba{1, 0.8f, 0.2f, 0};
        const float edge = std::clamp((1.0f - d) * 24.0f, 0.0f, 1.0f);  // soft outer edge
        const float light = 1.0f - 0.35f * (v - 0.5f) - 0.2f * (u - 0.5f);  // lit from the top left
        float k = d > 0.84f ? 0.72f : (std::abs(d - 0.6f) < 0.05f ? 0.8f : 1.0f);
        if (d > 0.84f && d < 0.9f) k = 0.55f;
        return Rgba{std::min(1.0f, 1.0f * k * light), std::min(1.0f, 0.78f * k * light), 0.18f * k * light, edge};
    });
}
void Dot(Texture& t) { Radial(t, 1.2f, 1.0f); }

}  // namespace

void RegisterProceduralTextures() {
    static bool done = false;
    if (done) return;
    done = true;
    TextureRegistry::Register("proc/white", Generate<White>);
    TextureRegistry::Register("proc/grass", Generate<Grass>);
    TextureRegistry::Register("proc/net", Generate<Net>);
    TextureRegistry::Register("proc/crowd", Generate<Crowd>);
    TextureRegistry::Register("proc/crowd_astir", Generate<CrowdAstir>);
    TextureRegistry::Register("proc/crowd_cheer", Generate<CrowdCheering>);
    TextureRegistry::Register("proc/ball", Generate<Ball>);
    TextureRegistry::Register("proc/blob", Generate<Blob>);
    TextureRegistry::Register("proc/coin", Generate<Coin>);
    TextureRegistry::Register("proc/dot", Generate<Dot>);
    TextureRegistry::Register("proc/board", Generate<Board>);
}

namespace {

// Adds the .png ending when the name lacks it. With the error code passed in, a file that can't be
// examined counts as absent instead of throwing.
bool ShippedPicture(const Resources& pictures, std::string_view path) {
    std::string file(path);
    if (!file.ends_with(".png")) file += ".png";
    std::optional<std::filesystem::path> full = pictures.Resolve(file);
    std::error_code ec;
    return full && std::filesystem::is_regular_file(*full, ec);
}

}  // namespace

// Returns false for paths that aren't shirts, for a bare prefix with no name after it, and when a
// picture file exists and should be used instead. A path registered earlier returns true before
// the disk is looked at.
bool RegisterShirtTexture(std::string_view path, const Resources* pictures) {
    std::string_view prefix;
    for (std::string_view p : {std::string_view("proc/shirt/"), std::string_view("shirts/"), std::string_view("goalieshirts/")})
        if (path.starts_with(p)) prefix = p;
    if (prefix.empty() || path.size() == prefix.size()) return false;
    if (TextureRegistry::Find(path)) return true;
    if (pictures && ShippedPicture(*pictures, path)) return false;
    // path is only a view and may be gone when the generator runs, so the lambda holds its own
    // copy of the name.
    std::string name(path.substr(prefix.size()));
    return TextureRegistry::Register(std::string(path), [name] {
        Texture t;
        Shirt(t, name);
        return t;
    });
}

}  // namespace velmora
