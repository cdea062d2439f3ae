// The interface as the renderer draws it, read back from a real OpenGL context (under
// Xvfb in scripts/test): filled images, texts, fades.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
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

}  // namespace
}  // namespace velmora
