// Layout of interface nodes: anchors, pivots, sizes, canvas scaling and node scale.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace velmora {
namespace {

using testing::UiFixture;
using RectTransformTest = UiFixture;

// Builds small node trees on a canvas and compares the screen rectangles that nodes report with
// ones worked out by hand, to a thousandth of a pixel. ExpectRect checks the four fields
// separately and prints the case name, so a failing table row can be found. Fields are set after a
// node is created and the rectangle is read at once, with no frame run in between, so the layout
// must follow the fields as they stand.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeInAParentRect) {
    Canvas* canvas = MakeCanvas();
    // A 200x100 panel at (100, 200) from the canvas' bottom-left corner.
    GameObject* panel = Node(canvas, "panel", 100, 200, 200, 100);
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;  // screen pixels
    };
    // The panel covers x 100 to 300 and y 200 to 300. In the top-right row the anchor is (300,
    // 300), the position moves it to (295, 295), and a pivot of (1, 1) puts the 30x30 node's
    // corner at (265, 265). Where the anchors span the parent, sizeDelta is added to that span:
    // 200 - 20 = 180 wide.
    const Case cases[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {180, 240, 40, 20}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 200, 100}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 205, 180, 90}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {265, 265, 30, 30}},
        {"horizontal strip at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 20}, {100, 210, 200, 20}},
        {"moved off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, -30}, {50, 10}, {210, 220, 50, 10}},
    };
    for (const Case& c : cases) {
        GameObject* o = scene.CreateObject(c.what, &panel->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->GetScreenRect(), c.expected, c.what);
    }
}

TEST_F(RectTransformTest, CanvasScalesReferenceLayoutsToTheScreen) {
    struct Case {
        Vec2 screen, reference;
        float match;
        float expectedScale;
    };
    // In the last three rows the width ratio is 2 and the height ratio is 1. A match of 0.5 blends
    // them as powers, 2^0.5 * 1^0.5 = 1.414, not as the average 1.5.
    const Case cases[] = {
        {{540, 960}, {0, 0}, 0.0f, 1.0f},       // no reference: pixel units
        {{1080, 1920}, {540, 960}, 0.0f, 2.0f},  // same shape, twice as big
        {{1080, 960}, {540, 960}, 0.0f, 2.0f},   // match width
        {{1080, 960}, {540, 960}, 1.0f, 1.0f},   // match height
        {{1080, 960}, {540, 960}, 0.5f, 1.41421356f},
    };
    Canvas* canvas = MakeCanvas();
    GameObject* full = scene.CreateObject("full", &canvas->transform());
    full->AddComponent<RectTransform>()->SetStretch();
    for (const Case& c : cases) {
        engine.input().SetScreenSize(c.screen);
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->EffectiveScaleFactor(), c.expectedScale, 1e-4f);
        // A stretched node always covers the whole screen, whatever the scale.
        ExpectRect(full->GetComponent<RectTransform>()->GetScreenRect(), {0, 0, c.screen.x, c.screen.y}, "full");
    }
}

TEST_F(RectTransformTest, ScaleShrinksANodeAndItsChildrenAboutThePivot) {
    Canvas* canvas = MakeCanvas();
    GameObject* dialog = scene.CreateObject("dialog", &canvas->transform());
    auto* rt = dialog->AddComponent<RectTransform>();
    rt->SetAnchored({0.5f, 0.5f}, {0, 0}, {400, 200});
    GameObject* button = Node(rt, "button", 0, 0, 100, 50);  // the dialog's bottom-left corner

    dialog->transform().localScale = Vec3(0.5f, 0.5f, 1.0f);
    // At full size the dialog's corner is (70, 380). Halving about the centre (270, 480) moves it
    // to (170, 430), and the button in that corner moves and shrinks with it.
    ExpectRect(rt->GetScreenRect(), {170, 430, 200, 100}, "dialog at half size");
    ExpectRect(button->GetComponent<RectTransform>()->GetScreenRect(), {170, 430, 50, 25}, "child follows");
}

}  // namespace
}  // namespace velmora
