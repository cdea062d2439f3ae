// The interface as the renderer draws it, read back from a real OpenGL context (under
// Xvfb in scripts/test): filled images, texts, fades.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "render/GlRenderer.h"
#include "render/GlContext.h"

namespace velmora {
namespace {

constexpr int W = 240, H = 240;

class UiDrawing : public GlContext<W, H> {
protected:
    void SetUp() override {
        GlContext::SetUp();
        canvas_ = engine_->scene().CreateObject("Canvas");
        canvas_->AddComponent<Canvas>();
    }

    GameObject* Node(const char* name, Vec2 centre, Vec2 size) {
        GameObject* o = engine_->scene().CreateObject(name, &canvas_->transform());
        o->AddComponent<RectTransform>()->SetAnchored(Vec2(0.0f), centre, size);
        return o;
    }
    // Share of pixels in the rectangle brighter than grey.
    float Lit(int x0, int y0, int x1, int y1) const {
        int lit = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) lit += At(x, y).r > 0.5f;
        return static_cast<float>(lit) / static_cast<float>(n);
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(UiDrawing, RadialFillsSweepFromTheirOriginInTheirDirection) {
    Image* img = Node("Timer", Vec2(120, 120), Vec2(200, 200))->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = Image::ORIGIN_LEFT_OR_BOTTOM;
    struct Case {
        bool clockwise;
        float fill;
        Vec2 filled, empty;  // points that must be lit / dark
    } cases[] = {
        // From the bottom, clockwise, a quarter: the bottom-left quarter.
        {true, 0.25f, Vec2(60, 70), Vec2(180, 70)},
        {false, 0.25f, Vec2(180, 70), Vec2(60, 70)},
        // Three quarters clockwise: everything but the bottom-right quarter.
        {true, 0.75f, Vec2(180, 170), Vec2(180, 70)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clockwise " << c.clockwise << " fill " << c.fill);
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.fill);
        Draw();
        EXPECT_GT(At(static_cast<int>(c.filled.x), static_cast<int>(c.filled.y)).r, 0.9f);
        EXPECT_LT(At(static_cast<int>(c.empty.x), static_cast<int>(c.empty.y)).r, 0.2f);
    }
}

TEST_F(UiDrawing, AFadedGroupHidesItsImagesAndAHorizontalFillStopsWhereItShould) {
    GameObject* bar = Node("Bar", Vec2(120, 60), Vec2(200, 40));
    Image* img = bar->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->SetFillAmount(0.5f);
    Draw();
    EXPECT_GT(Lit(25, 45, 115, 75), 0.95f) << "the left half is filled";
    EXPECT_LT(Lit(125, 45, 215, 75), 0.05f) << "the right half is not";

    bar->AddComponent<CanvasGroup>()->alpha = 0.0f;
    Draw();
    EXPECT_LT(Lit(25, 45, 115, 75), 0.01f) << "a group at alpha 0 hides what is under it";
}

// A text line drawn for the first time in a frame must not take over the texture of the
// line before it, which is still waiting in the same batch.
TEST_F(UiDrawing, ANewTextLineLeavesTheLineBeforeItAlone) {
    Text* wide = Node("Wide", Vec2(120, 180), Vec2(230, 40))->AddComponent<Text>();
    wide->text = "MMMMMMMMMM";
    wide->fontSize = 20;
    Draw();
    const float before = Lit(5, 160, 235, 200);
    ASSERT_GT(before, 0.05f) << "the wide line shows";

    Text* thin = Node("Thin", Vec2(120, 60), Vec2(230, 40))->AddComponent<Text>();
    thin->text = "i";
    thin->fontSize = 20;
    Draw();
    EXPECT_NEAR(Lit(5, 160, 235, 200), before, before * 0.1f) << "the wide line changed when a new one appeared";
    EXPECT_GT(Lit(5, 40, 235, 80), 0.0f) << "the new line shows";
}

// A sliced picture keeps its corners at their size however big the image is: a rounded
// panel stays round at the corners and full along the edges.
TEST_F(UiDrawing, ASlicedPanelKeepsItsCornersAndFillsItsEdges) {
    TextureRegistry::Register("test/rounded", [] {
        Texture t(32, 32, Color::White());
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                float dx = std::max({12.0f - x, x - 19.0f, 0.0f}), dy = std::max({12.0f - y, y - 19.0f, 0.0f});
                if (dx * dx + dy * dy > 144.0f) t.SetPixel(x, y, Color::Clear());
            }
        return t;
    });
    Image* img = Node("Panel", Vec2(120, 120), Vec2(200, 100))->AddComponent<Image>();
    img->sprite = "test/rounded";
    img->type = Image::Type::Sliced;
    img->border = Vec4(12.0f);
    Draw();
    EXPECT_LT(At(21, 71).r, 0.2f) << "the bottom-left corner is cut round";
    EXPECT_GT(At(120, 72).r, 0.9f) << "the bottom edge is filled";
    EXPECT_GT(At(21, 120).r, 0.9f) << "the left edge is filled";
    EXPECT_GT(At(32, 82).r, 0.9f) << "inside the corner's curve";
    img->type = Image::Type::Simple;
    Draw();
    EXPECT_LT(At(25, 75).r, 0.2f) << "stretched whole, the corner grows with the image";
}

// An outlined label is ringed in its outline colour; its shadow falls below it.
TEST_F(UiDrawing, OutlineAndShadowSurroundTheText) {
    Text* t = Node("Label", Vec2(120, 120), Vec2(230, 80))->AddComponent<Text>();
    t->text = "I";
    t->fontSize = 60;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color(0, 0, 0, 1);
    Draw();
    const float plain = Lit(0, 0, W, H);
    t->outlineColor = Color::White();
    t->outlineWidth = 3.0f;
    Draw();
    EXPECT_GT(Lit(0, 0, W, H), plain + 0.001f) << "the outline lights a ring round the black glyph";
    t->outlineColor = Color::Clear();
    t->shadowColor = Color::White();
    t->shadowOffset = Vec2(0.0f, -40.0f);
    Draw();
    EXPECT_GT(Lit(0, 0, W, 110), Lit(0, 130, W, H)) << "the shadow falls below";
}

}  // namespace
}  // namespace velmora
