// The dialog base and the back key as a player meets them: back closes the top window
// only, a window that ignores it shields the ones below, a dialog switches off 0.61 s
// after it closes (on real time when its animator runs on real time), and opening it
// again meanwhile keeps it up.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SilentAudioBackend.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/uikit/DialogHandler.h"
#include "game/uikit/DialogStack.h"
#include "game/uikit/IWindow.h"

namespace velmora {
namespace {

// A bottom window like the main menu: counts the back presses that reach it.
class BottomWindow : public Behaviour<BottomWindow>, public IWindow {
public:
    // A press is counted but the window never takes itself off the stack, so it can be asked again
    // and still be found there.
    int closes = 0;
    void OnClose() override { ++closes; }
    // With true here the back key would stop at this window without calling OnClose, and the count
    // would stay at 0.
    bool IgnoreBackButton() const override { return false; }
};

// Each test gets its own engine and a dialog stack in that engine's scene. Dialogs join the stack
// through Open, the back key arrives as real key input, and time passes by running frames, so the
// tests go the same way a player's press does.
class DialogStackTest : public ::testing::Test {
protected:
    DialogStackTest() { stack = &DialogStack::Ensure(engine.scene()); }

    // Builds a closed dialog: its object starts inactive and Open has to switch it on. The
    // animator's update mode also decides which clock the dialog's closing waits on.
    PlainDialog* MakeDialog(const char* name, bool realTime = true) {
        GameObject* o = engine.scene().CreateObject(name);
        auto* animator = o->AddComponent<Animator>();
        animator->updateMode = realTime ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal;
        auto* d = o->AddComponent<PlainDialog>();
        o->SetActive(false);
        return d;
    }
    // The key goes down for one frame and up for the next. Without the release, a second call
    // would find the key still held instead of newly pressed.
    void Back() {
        engine.input().FeedKey(KeyCode::Escape, true);
        engine.RunFrames(1);
        engine.input().FeedKey(KeyCode::Escape, false);
        engine.RunFrames(1);
    }
    // Rounds to the nearest frame at 60 a second: 0.61 s is 36.6 frames, so 37 are run.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    std::vector<Component*> Open() const { return stack->Windows(); }

    Engine engine;
    DialogStack* stack = nullptr;
};

TEST_F(DialogStackTest, BackClosesTheTopWindowOnlyAndReachesTheBottomLast) {
    auto* bottom = engine.scene().CreateObject("Menu")->AddComponent<BottomWindow>();
    stack->Push(bottom);
    PlainDialog* settings = MakeDialog("Settings");
    PlainDialog* language = MakeDialog("Language");
    settings->Open();
    language->Open();
    // The stack lists its windows from the bottom up, so the last one is the one the back key
    // meets first.
    ASSERT_EQ(Open(), (std::vector<Component*>{bottom, settings, language}));

    Back();
    EXPECT_EQ(Open(), (std::vector<Component*>{bottom, settings}));
    // Closing happens in two steps: the dialog leaves the stack and counts as closed at once,
    // while its object stays active until the hide motion is over.
    EXPECT_TRUE(language->gameObject().activeSelf()) << "it plays its hide motion first";
    EXPECT_FALSE(language->isOpen());
    Seconds(DialogHandler::CLOSE_SECONDS);
    EXPECT_FALSE(language->gameObject().activeSelf());
    EXPECT_TRUE(settings->isOpen());

    // The first press closes Settings, the second reaches the bottom window, hence one count and
    // not two.
    Back();
    Back();
    EXPECT_EQ(bottom->closes, 1);
    EXPECT_EQ(Open(), (std::vector<Component*>{bottom}));
}

TEST_F(DialogStackTest, ATopWindowThatIgnoresBackShieldsTheOnesBelow) {
    PlainDialog* lower = MakeDialog("Lower");
    PlainDialog* video = MakeDialog("Video");
    video->ignoreBackButton = true;
    lower->Open();
    video->Open();
    // Pressed twice, to show that a repeated press doesn't slip through to the lower dialog
    // either.
    Back();
    Back();
    EXPECT_TRUE(video->isOpen());
    EXPECT_TRUE(lower->isOpen());
    EXPECT_EQ(stack->Count(), 2);
}

TEST_F(DialogStackTest, ReopeningDuringTheCloseKeepsTheDialogUp) {
    PlainDialog* shop = MakeDialog("Shop");
    shop->Open();
    shop->OnClose();
    // Reopened 0.4 s into a close of about 0.6 s, then run for another second, well past the
    // moment the first close would have switched the object off. A switch-off left pending would
    // hide the reopened dialog.
    Seconds(0.4f);
    shop->Open();
    Seconds(1.0f);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(shop->isOpen());
    EXPECT_TRUE(shop->GetComponent<Animator>()->GetBool("isVisible"));
    EXPECT_EQ(stack->Count(), 1);
}

TEST_F(DialogStackTest, TheCloseWaitsOnTheClockItsAnimatorRunsOn) {
    PlainDialog* pause = MakeDialog("Pause", /*realTime=*/true);
    PlainDialog* tip = MakeDialog("Tip", /*realTime=*/false);
    pause->Open();
    tip->Open();
    // At scale 0 game time stands still while real time goes on, which tells the two dialogs
    // apart.
    engine.time().timeScale = 0.0f;
    pause->OnClose();
    tip->OnClose();
    Seconds(1.0f);
    EXPECT_FALSE(pause->gameObject().activeSelf()) << "a real-time dialog closes in a paused game";
    EXPECT_TRUE(tip->gameObject().activeSelf()) << "a game-time one waits for the game";
    engine.time().timeScale = 1.0f;
    // The three extra frames keep rounding from ending the run just short of the switch-off.
    Seconds(DialogHandler::CLOSE_SECONDS + 0.05f);
    EXPECT_FALSE(tip->gameObject().activeSelf());
}

TEST_F(DialogStackTest, OpeningSoundsAndTheDim) {
    engine.scene().CreateObject("MenuAudio")->AddComponent<AudioManagerMenu>();
    GameObject* dim = engine.scene().CreateObject("Dim");
    dim->SetActive(false);
    PlainDialog* shop = MakeDialog("Shop");
    shop->dim = dim;
    PlainDialog* rate = MakeDialog("Rate");
    shop->Open();
    shop->Open();  // already up: nothing happens
    rate->OpenAuto();
    SilentAudioBackend& audio = engine.silentAudio();
    EXPECT_EQ(audio.Count("SndDialog"), 1);
    // Asserted before the list of plays is read. Rate was opened last, so the last play is its
    // quieter automatic sound.
    ASSERT_EQ(audio.Count("SndDialogAutoOpen"), 1);
    EXPECT_FLOAT_EQ(audio.plays().back().volume, 0.3f);
    EXPECT_TRUE(dim->activeSelf());
    EXPECT_EQ(stack->Count(), 2);

    shop->OnClose();
    // No frame has run since the close: the dim goes at once and doesn't wait for the hide motion.
    EXPECT_FALSE(dim->activeSelf());
    EXPECT_EQ(audio.Count("SndButton"), 1);
}

}  // namespace
}  // namespace velmora
