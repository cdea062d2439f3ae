// The textures drawn in code: shirts take their look from the tuning file's names.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "render/ProceduralTextures.h"

namespace velmora {
namespace {

Texture Make(const std::string& path) {
    EXPECT_TRUE(RegisterShirtTexture(path)) << path;
    const TextureRegistry::Generator* g = TextureRegistry::Find(path);
    EXPECT_NE(g, nullptr) << path;
    return g ? (*g)() : Texture();
}

// Share of pixels close to a colour.
float Share(const Texture& t, Color c) {
    int near = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            Color p = t.GetPixel(x, y);
            near += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.25f;
        }
    return static_cast<float>(near) / static_cast<float>(t.width * t.height);
}

TEST(ShirtTextures, NamesPickColoursAndPatterns) {
    const Color red(0.82f, 0.08f, 0.10f), yellow(0.98f, 0.85f, 0.10f), green(0.08f, 0.55f, 0.22f);
    struct Case {
        const char* path;
        Color main;
        float atLeast, atMost;
    } cases[] = {
        {"shirts/stripes_red", red, 0.4f, 0.6f},       // half the columns
        {"shirts/square_orange", Color(0.97f, 0.5f, 0.08f), 0.4f, 0.6f},
        {"shirts/nation_brazil", yellow, 0.6f, 0.9f},  // yellow with a green band
        {"shirts/nation_brazil", green, 0.1f, 0.4f},
        {"goalieshirts/goalie_top.png", Color(0.08f, 0.08f, 0.09f), 0.6f, 0.95f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Texture t = Make(c.path);
        ASSERT_FALSE(t.empty());
        float share = Share(t, c.main);
        EXPECT_GE(share, c.atLeast);
        EXPECT_LE(share, c.atMost);
    }
}

TEST(ShirtTextures, UnknownNamesStillDifferAndOtherPathsAreRefused) {
    Texture a = Make("shirts/legend_vornak"), b = Make("shirts/special_duck"), c = Make("shirts/special_gamer");
    EXPECT_NE(a.pixels, b.pixels);
    EXPECT_NE(b.pixels, c.pixels);
    EXPECT_EQ(Make("shirts/special_duck").pixels, b.pixels) << "the same name draws the same shirt every run";
    EXPECT_FALSE(RegisterShirtTexture("textures/grass"));
    EXPECT_FALSE(RegisterShirtTexture("shirts/"));
}

// A picture shipped under assets/ is what the shirt looks like; only shirts without one are
// drawn in code. The keepers' shirts ship as pictures; the club shirts do not.
TEST(ShirtTextures, AShippedPictureWinsOverTheDrawnShirt) {
    Resources assets(std::string(VELMORA_SOURCE_DIR) + "/assets");
    struct Case {
        const char* path;
        bool drawn;
    } cases[] = {
        {"goalieshirts/goalie_weak.png", false},
        {"goalieshirts/goalie_medium.png", false},
        {"shirts/shipped_nowhere_red", true},
        {"goalieshirts/shipped_nowhere.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RegisterShirtTexture(c.path, &assets), c.drawn);
        EXPECT_EQ(TextureRegistry::Find(c.path) != nullptr, c.drawn);
        const Texture* t = assets.LoadTexture(c.path);
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->empty()) << "loaded from the picture or drawn";
    }
}

}  // namespace
}  // namespace velmora
