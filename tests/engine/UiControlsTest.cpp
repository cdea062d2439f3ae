// The interface controls as a player meets them: fills, texts, toggles, scroll views
// and input fields, driven by fingers and typed text.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/InputField.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"

namespace velmora {
namespace {

using testing::UiFixture;
using UiControlsTest = UiFixture;

// Drives images, texts, toggles, scroll views and input fields and checks both their state and the
// events they raise. The image and text tests work on bare objects, while the others build a
// canvas and feed touches or typed text to the engine, where a frame has to run before a control
// reacts. Their fixtures subscribe to the controls and record what arrives, so the tests can check
// the order and number of events. Subscriptions are held in fixture members and so last as long as
// the test.
TEST(ImageTest, FillAmountStaysInRange) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}, {1.0f, 1.0f}};
    Image image;
    for (const Case& c : cases) {
        image.SetFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << c.in;
    }
}

TEST(TextTest, LinesAndGradient) {
    Text t;
    t.text = "Level\r\n1-3\n";
    // The carriage return goes together with its newline, and a newline at the end opens one more,
    // empty line.
    std::vector<std::string_view> want{"Level", "1-3", ""};
    EXPECT_EQ(t.Lines(), want);
    t.color = Color(1, 1, 1, 0.5f);
    EXPECT_EQ(t.ColorAt(0.3f), t.color) << "no gradient: plain colour";
    t.useGradient = true;
    t.gradientTop = Color(1, 1, 0, 1);
    t.gradientBottom = Color(1, 0, 0, 1);
    // The gradient is multiplied by the plain colour: the top's alpha of 1 times 0.5 gives 0.5. An
    // argument of 1 is the top and 0 the bottom.
    EXPECT_EQ(t.ColorAt(1.0f), Color(1, 1, 0, 0.5f));
    EXPECT_EQ(t.ColorAt(0.0f), Color(1, 0, 0, 0.5f));
    // Halfway between a green of 1 at the top and 0 at the bottom.
    EXPECT_NEAR(t.ColorAt(0.5f).g, 0.5f, 1e-6f);
}

TEST(TextTest, LinesFollowTheTextAndSurviveCopies) {
    // Kept on the heap so that it can be destroyed while its copy lives on.
    auto original = std::make_unique<Text>();
    original->text = "Goal!\nx2";
    EXPECT_EQ(original->Lines().size(), 2u);
    // Same length, other words: a cache keyed on anything but the text would miss this.
    original->text = "Save!\nx3";
    EXPECT_EQ(original->Lines(), (std::vector<std::string_view>{"Save!", "x3"}));
    original->text.clear();
    // Empty text still counts as one empty line, not as no lines.
    EXPECT_EQ(original->Lines(), (std::vector<std::string_view>{""}));

    // Lines() hands out views and not strings, and it is called once before the clone. If the text
    // keeps those views, they point into the original's memory at the moment it is copied.
    original->text = "a label long enough to live on the heap\nsecond";
    (void)original->Lines();
    std::unique_ptr<Component> copy = original->Clone();  // as a template's instance is made
    original.reset();  // the copy must not read the original's memory
    const std::vector<std::string_view> want{"a label long enough to live on the heap", "second"};
    EXPECT_EQ(static_cast<Text&>(*copy).Lines(), want);
}

class ToggleTest : public UiFixture {
protected:
    Toggle* MakeToggle(const char* name, float x, ToggleGroup* group) {
        Scene::BuildScope build(scene);  // fields first, then OnEnable, as scene builders do
        Image* img = ImageNode(canvas, name, x, 0, 100, 100);
        auto* t = img->gameObject().AddComponent<Toggle>();
        t->graphic = ImageNode(img, "check", 0, 0, 10, 10);
        t->SetGroup(group);
        // The name is captured as a pointer, so callers must pass a string literal or something
        // else that outlives the toggle. Toggles write to one shared list, as in shirts- and
        // hats+, which makes the order between them visible.
        subs.push_back(t->onValueChanged.Subscribe([this, name](bool on) {
            events.push_back(std::string(name) + (on ? "+" : "-"));
        }));
        return t;
    }
    Canvas* canvas = MakeCanvas();
    ToggleGroup* group = scene.CreateObject("tabs")->AddComponent<ToggleGroup>();
    std::vector<std::string> events;
    std::vector<Subscription> subs;
};

TEST_F(ToggleTest, GroupKeepsOneOn) {
    Toggle* shirts = MakeToggle("shirts", 0, group);
    Toggle* hats = MakeToggle("hats", 100, group);
    Toggle* specials = MakeToggle("specials", 200, group);
    shirts->SetIsOnWithoutNotify(true);
    // Setting the state silently raises no event, but the check mark still has to follow it.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(shirts->graphic->enabled());
    EXPECT_FALSE(hats->graphic->enabled());

    // The toggles are 100 wide and start at 0, 100 and 200, so x 150 is the middle of hats.
    Tap({150, 50});
    EXPECT_EQ(events, (std::vector<std::string>{"shirts-", "hats+"})) << "the old tab goes off before the new one reports";
    EXPECT_EQ(group->ActiveToggle(), hats);
    EXPECT_TRUE(hats->graphic->enabled());
    EXPECT_FALSE(shirts->graphic->enabled());

    events.clear();
    Tap({150, 50});
    EXPECT_TRUE(events.empty()) << "the tab that is on stays on";
    // From here a tap on the active toggle may leave the group with none on.
    group->allowSwitchOff = true;
    Tap({150, 50});
    EXPECT_EQ(events, std::vector<std::string>{"hats-"});
    EXPECT_FALSE(group->AnyTogglesOn());

    // Setting toggles from code follows the group rule too: turning hats on switches specials off.
    specials->SetIsOn(true);
    hats->SetIsOn(true);
    EXPECT_FALSE(specials->isOn());
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, LoneToggleFlipsAndRespectsInteractable) {
    Toggle* sound = MakeToggle("sound", 0, nullptr);
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(events, (std::vector<std::string>{"sound+", "sound-"}));
    // The toggle is off after two taps, so a third one that got through would turn it on.
    sound->interactable = false;
    Tap({50, 50});
    EXPECT_FALSE(sound->isOn());
}

TEST_F(ToggleTest, DisabledToggleLeavesItsGroup) {
    Toggle* a = MakeToggle("a", 0, group);
    Toggle* b = MakeToggle("b", 100, group);
    a->SetIsOn(true);
    b->gameObject().SetActive(false);
    // Both toggles are on at this moment, which the group would not allow if b still belonged to
    // it.
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn()) << "an inactive toggle is not part of the group";
    // Switched off before it rejoins, so the group does not get a second active toggle and a stays
    // the active one.
    b->SetIsOn(false);
    b->gameObject().SetActive(true);
    EXPECT_EQ(group->ActiveToggle(), a);
}

class ScrollTest : public UiFixture {
protected:
    ScrollTest() {
        // A 500x400 view of four 500-wide pages, like the world pages.
        GameObject* view = Node(canvas, "view", 20, 200, 500, 400);
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->vertical = false;
        GameObject* content = Node(view->GetComponent<RectTransform>(), "content", 0, 0, 2000, 400);
        scroll->content = content->GetComponent<RectTransform>();
        // With the view at (20, 200), the button covers x 70 to 170 and y 250 to 350 on screen
        // while the content is unscrolled. The drag tests start inside it.
        button = ButtonNode(scroll->content.Get(), "level", 50, 50, 100, 100);
        sub = button->onClick.Subscribe([this] { ++clicks; });
    }
    // Plays a whole gesture with one frame per event, so the controls see each position in turn.
    // Five steps from x 120 to 20 give 100, 80, 60, 40 and 20. The cast to float matters: i /
    // steps in integers would stay 0 until the last step.
    void Drag(Vec2 from, Vec2 to, int steps) {
        engine.input().FeedTouchDown(0, from);
        engine.Frame(Engine::HEADLESS_FRAME_TIME);
        for (int i = 1; i <= steps; ++i) {
            engine.input().FeedTouchMove(0, from + (to - from) * (float(i) / steps));
            engine.Frame(Engine::HEADLESS_FRAME_TIME);
        }
        engine.input().FeedTouchUp(0, to);
        engine.Frame(Engine::HEADLESS_FRAME_TIME);
    }
    // Set by its initialiser before the constructor body runs, which already needs it as the
    // parent of the view.
    Canvas* canvas = MakeCanvas();
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    Subscription sub;
    int clicks = 0;
};

TEST_F(ScrollTest, NormalizedPositionMapsToTheContent) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetHorizontalNormalizedPosition(1.0f / 3.0f);
    // The content is 2000 wide in a 500 wide view, which leaves 1500 to scroll. A third of that is
    // 500, and the content moves left, so x is negative.
    EXPECT_NEAR(scroll->content->anchoredPosition.x, -500.0f, 1e-3f) << "one page to the right";
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(scroll->content->GetScreenRect().xMax(), 520.0f, 1e-3f) << "the right edges meet";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "content that fits has no vertical range";
}

TEST_F(ScrollTest, DragMovesContentAndCancelsTheClick) {
    Drag({120, 300}, {20, 300}, 5);
    EXPECT_EQ(clicks, 0) << "a press that became a drag must not press the level button";
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.0f);
    // The finger travels 100 pixels to the left, and the content must not run ahead of it by more
    // than a pixel of slack.
    EXPECT_GT(scroll->content->anchoredPosition.x, -101.0f);

    // A small wobble under the drag threshold is still a click.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    // Drops the speed left from the first drag. Otherwise the content could drift and carry the
    // button away from the next press.
    scroll->StopMovement();
    engine.RunFrames(1);
    Drag({100, 300}, {104, 300}, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, FlingKeepsGoingOnRealTimeAndStopsAtTheEnd) {
    engine.time().timeScale = 0.0f;  // paused game: the menu still scrolls
    // Moves 100 pixels per frame, which leaves the content with a clear leftward speed at release.
    Drag({400, 300}, {100, 300}, 3);
    float released = scroll->horizontalNormalizedPosition();
    EXPECT_LT(scroll->velocity.x, 0.0f);
    engine.RunFrames(10);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), released) << "inertia carries the content on";
    engine.RunFrames(600);
    // The speed has to reach exactly zero and not just become small, so a finished fling leaves
    // nothing moving.
    EXPECT_EQ(scroll->velocity, Vec2(0.0f));
    EXPECT_LE(scroll->horizontalNormalizedPosition(), 1.0f + 1e-5f) << "clamped at the last page";
}

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        Image* box = ImageNode(canvas, "name", 0, 0, 300, 50);
        field = box->gameObject().AddComponent<InputField>();
        field->textComponent = Node(box, "text", 0, 0, 300, 50)->AddComponent<Text>();
        field->characterLimit = 5;
        // Something to press outside the field: it covers y 500 to 600, where the tap at (50, 550)
        // lands.
        ImageNode(canvas, "elsewhere", 0, 500, 100, 100);
        s1 = field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        s2 = field->onEndEdit.Subscribe([this](const std::string& t) { ended.push_back(t); });
    }
    void Type(const std::string& s) {
        // Text is only queued here. The frame that follows delivers it to the field.
        engine.input().FeedText(s);
        engine.Frame(Engine::HEADLESS_FRAME_TIME);
    }
    Canvas* canvas = MakeCanvas();
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
    Subscription s1, s2;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndKeepsTheLimit) {
    Type("Ana");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    // The text typed before the focus is lost, not held back: the field later reads José and not
    // AnaJosé.
    Tap({10, 10});
    EXPECT_TRUE(field->isFocused());
    Type("Jos\xC3\xA9");  // "José": four characters, five bytes
    EXPECT_EQ(field->text(), "Jos\xC3\xA9");
    Type("\xC3\xA9xyz");
    // Four characters were there, so one more é fits and xyz is dropped. The result is seven bytes
    // long, which shows that the limit counts characters and not bytes.
    EXPECT_EQ(field->text(), "Jos\xC3\xA9\xC3\xA9") << "cut at five characters, never inside one";
    EXPECT_EQ(field->textComponent->text, field->text());
    Type("\b");
    EXPECT_EQ(field->text(), "Jos\xC3\xA9") << "backspace removes a whole character";
    // One change each for José, the added é and the backspace. The text typed without focus raised
    // none.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_TRUE(ended.empty());
    // A newline finishes the edit and is not added to the text, as the reported value shows.
    Type("\n");
    EXPECT_EQ(ended, std::vector<std::string>{"Jos\xC3\xA9"});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Tap({10, 10});
    Type("Bo");
    Tap({50, 550});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Bo"});
    field->SetText("toolongname");
    // The limit holds for text set from code as well, cut here after five characters.
    EXPECT_EQ(field->text(), "toolo");
}

}  // namespace
}  // namespace velmora
