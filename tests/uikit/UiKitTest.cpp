// The interface kit as a player meets it: dialogs that open and close on real time in a
// paused game, the dim that blocks the pitch, buttons that answer a finger, the HUD
// texts' motion, and a layout that fits portrait and landscape screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiButtonFeel.h"
#include "game/uikit/UiCanvasScaler.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"

namespace velmora {
namespace {

// Builds real widgets with the UiKit factories on one portrait canvas, feeds touches and frames to
// the engine, and reads back scales, alphas and screen positions. Motions are checked twice, once
// on the way and once after their full length, so a widget that never moved can't pass. The canvas
// tests at the end make a new engine for each screen size, and the picture test looks at drawn
// pixels and at the path chosen for a picture.
class UiKitTest : public ::testing::Test {
protected:
    // The screen size comes before the canvas, so the canvas is laid out for it from the start. It
    // is twice the 540 x 960 reference, so a canvas unit is two pixels here.
    UiKitTest() {
        engine.input().SetScreenSize({1080.0f, 1920.0f});
        canvas = UiKit::MakeCanvas(engine.scene(), "Canvas", UiStyle::ORDER_DIALOGS);
    }
    void Frames(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // A frame runs after the press and another after the release, so the engine sees the two as
    // separate events.
    void Tap(Vec2 p) {
        engine.input().FeedTouchDown(0, p);
        engine.RunFrames(1);
        engine.input().FeedTouchUp(0, p);
        engine.RunFrames(1);
    }
    // Gives screen pixels, which is what touches and raycasts take, not canvas units.
    Vec2 CentreOf(const GameObject& o) { return o.GetComponent<RectTransform>()->GetScreenRect().center(); }

    Engine engine;
    Canvas* canvas = nullptr;
};

TEST_F(UiKitTest, DialogOpensAndClosesOnRealTimeInAPausedGame) {
    UiDialog* dialog = UiKit::MakeDialog(canvas->gameObject(), "Dialog", {400.0f, 300.0f});
    int hidden = 0;
    auto sub = dialog->onHidden.Subscribe([&] { ++hidden; });
    EXPECT_FALSE(dialog->gameObject().activeSelf());

    // With game time stopped, the dialog can reach full size and full alpha only if its motion
    // runs on real time.
    engine.time().timeScale = 0.0f;
    dialog->Show();
    Frames(UiAnimations::DIALOG_SECONDS + 0.1f);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_FLOAT_EQ(dialog->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(dialog->GetComponent<CanvasGroup>()->alpha, 1.0f);

    dialog->Hide();
    // Two frames are far too few for the hide motion to finish, so the object must still be active
    // here.
    engine.RunFrames(2);
    EXPECT_TRUE(dialog->gameObject().activeSelf()) << "plays its hide motion before it goes";
    Frames(UiAnimations::DIALOG_SECONDS + 0.1f);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_EQ(hidden, 1);
    dialog->Hide();
    EXPECT_EQ(hidden, 1) << "hiding a closed dialog is no second close";
}

// The last argument asks for the slide. Screen y grows upwards, so a centre below 0 lies under the
// bottom edge, and 960 is half of the 1920-pixel height.
TEST_F(UiKitTest, DialogSlidingInStartsBelowTheScreenAndSettlesAtItsPlace) {
    UiDialog* dialog = UiKit::MakeDialog(canvas->gameObject(), "Start", {400.0f, 500.0f}, true);
    dialog->Show();
    engine.RunFrames(2);
    // Measured two frames in, while the dialog is still near its starting point; much later it
    // would already be on the screen.
    float early = CentreOf(dialog->gameObject()).y;
    Frames(UiAnimations::SLIDE_SECONDS + 0.1f);
    float settled = CentreOf(dialog->gameObject()).y;
    EXPECT_LT(early, 0.0f) << "starts off the bottom of the screen";
    EXPECT_NEAR(settled, 960.0f, 0.5f) << "ends in the middle of the 1920-pixel screen";
}

TEST_F(UiKitTest, ButtonsAnswerAFingerAndTheDimBlocksWhatIsBehind) {
    GameObject& root = canvas->gameObject();
    int pressed = 0;
    Button* b = UiKit::MakeButton(root, "Play", UiKit::Center({0, 0}, {260, 76}), UiKit::ButtonKind::Primary, "Prematch.Play");
    auto sub = b->onClick.Subscribe([&] { ++pressed; });
    engine.RunFrames(1);
    Tap(CentreOf(b->gameObject()));
    EXPECT_EQ(pressed, 1);

    // A HUD panel lets the swipe through; the dim over everything stops it.
    Image* panel = UiKit::Panel(root, "Score", UiKit::TopLeft({10, -10}, {200, 80}));
    // The panel sits in the top left corner, clear of the button in the middle, so a null here is
    // the panel's own answer: it catches no touch.
    EXPECT_EQ(engine.eventSystem().Raycast(CentreOf(panel->gameObject())), nullptr);
    // The dim gets a canvas one order above the button's, so it lies over the button. The tap on
    // the same spot as before must then leave the count at 1.
    Canvas* dimCanvas = UiKit::MakeCanvas(engine.scene(), "DimCanvas", UiStyle::ORDER_DIALOGS + 1);
    UiDialog* dim = UiKit::MakeDim(dimCanvas->gameObject());
    dim->Show();
    engine.RunFrames(1);
    Tap(CentreOf(b->gameObject()));
    EXPECT_EQ(pressed, 1);
}

// The finger stays down for 0.3 s, 18 frames, long enough to reach the pressed size, and the same
// time is given for the way back. Game time is stopped throughout, so both motions have to run on
// real time.
TEST_F(UiKitTest, HeldButtonSinksAndSpringsBack) {
    Button* b = UiKit::MakeButton(canvas->gameObject(), "Restart", UiKit::Center({0, 0}, {260, 76}),
                                  UiKit::ButtonKind::Secondary, "");
    engine.RunFrames(1);
    engine.input().FeedTouchDown(0, CentreOf(b->gameObject()));
    engine.time().timeScale = 0.0f;  // a paused game's buttons still answer
    Frames(0.3f);
    EXPECT_NEAR(b->transform().localScale.x, UiButtonFeel::PRESSED_SCALE, 0.01f);
    engine.input().FeedTouchUp(0, CentreOf(b->gameObject()));
    Frames(0.3f);
    EXPECT_NEAR(b->transform().localScale.x, 1.0f, 0.01f);
}

TEST_F(UiKitTest, TextMotionsEndWhereTheScreensExpect) {
    struct Case {
        const char* trigger;
        float seconds;
        float alphaAtEnd;  // the turn text and the shot feedback go; the result text stays
    };
    const Case cases[] = {{UiAnimations::SHOOT_TEXT_IN, UiAnimations::SHOOT_TEXT_SECONDS, 0.0f},
                          {UiAnimations::AFTER_SHOT_IN, UiAnimations::AFTER_SHOT_SECONDS, 0.0f},
                          {UiAnimations::TEXT_INTRO_IN, UiAnimations::TEXT_INTRO_SECONDS, 1.0f}};
    for (const Case& c : cases) {
        Text* t = UiKit::Label(canvas->gameObject(), c.trigger, UiKit::Center({0, 120}, {500, 90}), "Goal!", 72);
        Animator* a = UiKit::Animate(t->gameObject(), UiAnimations::TEXT);
        a->SetTrigger(c.trigger);
        // Three frames in, the text must already be visible. Without this look, a text that never
        // appeared would pass the cases that end at alpha 0.
        engine.RunFrames(3);
        EXPECT_GT(t->GetComponent<CanvasGroup>()->alpha, 0.0f) << c.trigger;
        Frames(c.seconds + 0.2f);
        EXPECT_FLOAT_EQ(t->GetComponent<CanvasGroup>()->alpha, c.alphaAtEnd) << c.trigger;
        // The motion may move the text on its way but has to leave it at the position it was
        // created with.
        EXPECT_EQ(t->GetComponent<RectTransform>()->anchoredPosition, Vec2(0, 120)) << c.trigger << ": back at rest";
    }
}

TEST_F(UiKitTest, BadgePopsPulsesAndSwapsItsPictureMidMotion) {
    Image* badge = UiKit::Icon(canvas->gameObject(), "Combo", UiKit::Center({0, 0}, {80, 80}), UiPictures::ICON_STAR);
    Animator* a = UiKit::Animate(badge->gameObject(), UiAnimations::BADGE);
    int swaps = 0;
    // The comparison adds 1 for a swap event and 0 for other events.
    auto sub = a->onAnimationEvent.Subscribe([&](std::string_view e) { swaps += e == UiAnimations::EVENT_SWAP; });
    // The badge keeps its built scale of 1 until the animator has run a frame; the hidden state
    // then sets it to 0.
    EXPECT_FLOAT_EQ(badge->transform().localScale.x, 1.0f);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(badge->transform().localScale.x, 0.0f) << "starts hidden";
    a->SetBool(UiAnimations::IS_VISIBLE, true);
    Frames(UiAnimations::BADGE_SECONDS + 0.1f);
    EXPECT_TRUE(a->IsInState("Visible"));
    a->SetTrigger(UiAnimations::REDO_TRIGGER);
    // Halfway through the pulse, where the badge is larger than its resting size. The full length
    // run below takes it past the end and back to 1.
    Frames(UiAnimations::BADGE_SECONDS * 0.5f);
    EXPECT_GT(badge->transform().localScale.x, 1.1f) << "the pulse grows it";
    Frames(UiAnimations::BADGE_SECONDS);
    EXPECT_FLOAT_EQ(badge->transform().localScale.x, 1.0f);
    // Two over the whole test, which shows the badge once and pulses it once. A swap that fired
    // twice in a motion would give more.
    EXPECT_EQ(swaps, 2);
}

// The expected scale is the smaller of width / 540 and height / 960, so the reference area fits
// both ways. For 1920 x 1080 that is 1.125 from the height, not 3.56 from the width. The canvas is
// then 960 units high and about 1707 wide, above the 960 the table asks for at least.
TEST(UiCanvasScalerTest, LayoutStaysWholeOnEveryScreen) {
    struct Case {
        Vec2 screen;
        Vec2 canvasAtLeast;  // the reference 540 x 960 always fits
        float pixelsPerUnit;
    };
    const Case cases[] = {{{540, 960}, {540, 960}, 1.0f},
                          {{1080, 1920}, {540, 960}, 2.0f},
                          {{1080, 2400}, {540, 1200}, 2.0f},  // a tall phone: more room above and below
                          {{1920, 1080}, {960, 960}, 1.125f}};
    for (const Case& c : cases) {
        Engine engine;
        engine.input().SetScreenSize(c.screen);
        Canvas* canvas = UiKit::MakeCanvas(engine.scene(), "C", 0);
        Rect r = canvas->RootLayout().rect;
        EXPECT_NEAR(canvas->EffectiveScaleFactor(), c.pixelsPerUnit, 1e-3f) << c.screen.x << "x" << c.screen.y;
        // The half unit of slack absorbs rounding in the division by the scale.
        EXPECT_GE(r.width + 0.5f, c.canvasAtLeast.x);
        EXPECT_GE(r.height + 0.5f, c.canvasAtLeast.y);
    }
}

// Without an artist's file, a picture's name leads to a path under uikit/, and loading that path
// gives the drawn picture. Once the assets folder holds a file for it, the same name leads there
// instead.
TEST(UiPicturesTest, DrawnPicturesAreRoundAndShippedOnesWin) {
    Engine engine;
    for (const char* name : {UiPictures::PANEL, UiPictures::BUTTON, UiPictures::ICON_STAR, UiPictures::ICON_PLAY}) {
        std::string path = UiPictures::Picture(name);
        EXPECT_EQ(path, std::string("uikit/") + name);
        Texture* t = engine.resources().LoadTexture(path);
        // An empty texture ends the test here, before its pixels are read.
        ASSERT_FALSE(t->empty()) << name;
        // Rounded: the corner pixel is clear, the middle is drawn.
        EXPECT_LT(t->GetPixel(0, 0).a, 0.1f) << name;
        // The middle is taken from the texture's own size, so the check holds for pictures of
        // different sizes.
        EXPECT_GT(t->GetPixel(t->width / 2, t->height / 2).a, 0.9f) << name;
    }
    // An artist's picture under assets/ui/ replaces the drawn one.
    std::filesystem::path assets = std::filesystem::temp_directory_path() / "velmora-uikit-assets";
    std::filesystem::create_directories(assets / "ui/icons");
    // The file holds three letters and no image. That is enough, since the checks below ask for
    // the path and never load the picture.
    std::ofstream(assets / "ui/icons/star.png") << "png";
    engine.resources().SetAssetsDir(assets);
    EXPECT_EQ(UiPictures::Picture(UiPictures::ICON_STAR), "ui/icons/star");
    // The choice is made picture by picture: the coin has no file in the folder, so it keeps its
    // drawn version although the star was replaced.
    EXPECT_EQ(UiPictures::Picture(UiPictures::ICON_COIN), "uikit/icons/coin");
    std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace velmora
