// Fingers on the interface: which control a press lands on, clicks, drags, and the
// "is this finger over the interface" answer the swipe input relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/RectMask2D.h"
#include "engine/Text.h"

namespace velmora {
namespace {

using testing::UiFixture;

// Presses are resolved against trees of canvases, images and buttons laid out in screen
// coordinates. Some tests ask Hit which object lies under a point; others use Tap, or feed touches
// to the engine's input and run a frame so that the event system handles them. Clicks on buttons
// made by Counted end up in one shared list, in the order they happened, which the tests compare
// by name. Input has to be fed before the frame that is meant to see it.
class EventSystemTest : public UiFixture {
protected:
    // Counts clicks per button name.
    Button* Counted(Component* parent, const char* name, float x, float y, float w, float h) {
        Button* b = ButtonNode(parent, name, x, y, w, h);
        // The handler keeps the name pointer, not a copy of the text, so callers must pass strings
        // that outlive the fixture, such as literals.
        subs.push_back(b->onClick.Subscribe([this, name] { clicks.push_back(name); }));
        return b;
    }
    std::vector<std::string> clicks;
    // Declared after clicks, so the subscriptions are destroyed before the list their handlers
    // write to.
    std::vector<Subscription> subs;
};

TEST_F(EventSystemTest, TopmostTargetWins) {
    Canvas* low = MakeCanvas("low", 0);
    Canvas* high = MakeCanvas("high", 5);
    ImageNode(low, "background", 0, 0, 540, 960);
    Image* first = ImageNode(low, "first", 100, 100, 200, 200);
    Image* second = ImageNode(low, "second", 150, 150, 200, 200);  // later sibling: on top
    // The position is relative to `first`, so the child covers 100 to 120 on both axes.
    Image* child = ImageNode(first, "child", 0, 0, 20, 20);        // inside `first`, drawn after it
    Image* popup = ImageNode(high, "popup", 400, 400, 100, 100);
    // Created first but sorted higher: the high canvas is still on top.
    Canvas* low2 = MakeCanvas("low2", -1);
    ImageNode(low2, "under", 400, 400, 100, 100);

    struct Case {
        Vec2 p;
        GameObject* expected;
    };
    // (120, 120) is the child's far corner. (200, 200) lies in both `first` and `second`, where
    // the later sibling wins, and (450, 450) lies in images of all three canvases. The last entry
    // finds the background as child 0 of object 0, so `low` must stay the first object made and
    // the background its first node.
    const Case cases[] = {
        {{120, 120}, &child->gameObject()},
        {{140, 140}, &first->gameObject()},
        {{200, 200}, &second->gameObject()},
        {{450, 450}, &popup->gameObject()},
        {{10, 900}, &scene.objects()[0]->transform().GetChild(0)->gameObject()},  // the background
    };
    for (const Case& c : cases) EXPECT_EQ(Hit(c.p), c.expected) << c.p.x << "," << c.p.y;

    // low2 keeps its order of -1, which is now the highest of the three, ahead of -5 and -10.
    high->sortingOrder = -5;
    low->sortingOrder = -10;
    EXPECT_EQ(Hit({450, 450}), scene.Find("under"))
        << "changing the sort order changes who is on top";
}

TEST_F(EventSystemTest, PassThroughRules) {
    Canvas* canvas = MakeCanvas();
    Image* back = ImageNode(canvas, "back", 0, 0, 540, 960);
    Image* front = ImageNode(canvas, "front", 100, 100, 100, 100);
    const Vec2 p{150, 150};
    GameObject* frontObj = &front->gameObject();
    GameObject* backObj = &back->gameObject();

    // These are plain function pointers, so the lambdas can't capture anything and get the image
    // as their argument. Each undo must restore what its apply changed, because all cases share
    // one image. The group case leaves its CanvasGroup attached and only makes it block again.
    struct Case {
        const char* what;
        void (*apply)(Image&);
        void (*undo)(Image&);
    };
    const Case cases[] = {
        {"not a raycast target", [](Image& i) { i.raycastTarget = false; }, [](Image& i) { i.raycastTarget = true; }},
        {"image disabled", [](Image& i) { i.SetEnabled(false); }, [](Image& i) { i.SetEnabled(true); }},
        {"object inactive", [](Image& i) { i.gameObject().SetActive(false); },
         [](Image& i) { i.gameObject().SetActive(true); }},
        {"group lets raycasts through",
         [](Image& i) { i.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [](Image& i) { i.gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = true; }},
        {"scaled to nothing", [](Image& i) { i.transform().localScale = Vec3(0.0f); },
         [](Image& i) { i.transform().localScale = Vec3(1.0f); }},
    };
    for (const Case& c : cases) {
        // Checks the starting state and, from the second case on, that the previous undo worked; a
        // failure ends the test, as later results would mean nothing. The check after the loop
        // does the same for the last case.
        ASSERT_EQ(Hit(p), frontObj) << c.what;
        c.apply(*front);
        EXPECT_EQ(Hit(p), backObj) << c.what;
        c.undo(*front);
    }
    EXPECT_EQ(Hit(p), frontObj);
    canvas->gameObject().SetActive(false);
    EXPECT_EQ(Hit(p), nullptr) << "an inactive canvas catches nothing";
}

TEST_F(EventSystemTest, GroupsCombineThroughParents) {
    Canvas* canvas = MakeCanvas();
    GameObject* menu = Node(canvas, "menu", 0, 0, 540, 960);
    auto* group = menu->AddComponent<CanvasGroup>();
    GameObject* inner = Node(menu->GetComponent<RectTransform>(), "inner", 0, 0, 540, 960);
    Button* play = Counted(inner->GetComponent<RectTransform>(), "play", 100, 100, 100, 50);
    const Vec2 p{150, 120};

    group->blocksRaycasts = false;
    EXPECT_EQ(Hit(p), nullptr) << "a parent group that doesn't block lets the grandchild's presses through";
    auto* own = inner->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(Hit(p), &play->gameObject()) << "unless a group below ignores its parents";
    // With the inner group disabled, the button answers to the menu's group again; otherwise the
    // locking and fading below would not reach it.
    inner->GetComponent<CanvasGroup>()->SetEnabled(false);
    group->blocksRaycasts = true;

    // A locked menu still catches the press (nothing behind it reacts) but doesn't click.
    group->interactable = false;
    group->alpha = 0.5f;
    Tap(p);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(play->IsInteractable());
    // The fade is set on the menu, two levels above the button, and still shows in the button
    // image's final colour.
    EXPECT_FLOAT_EQ(play->GetComponent<Image>()->EffectiveColor().a, 0.5f);
    group->interactable = true;
    Tap(p);
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    Canvas* canvas = MakeCanvas();
    Button* a = Counted(canvas, "a", 0, 0, 100, 100);
    Counted(canvas, "b", 200, 0, 100, 100);
    // A label over the button doesn't take the press; a raycast-target label passes it up.
    auto* label = Node(a, "label", 0, 0, 100, 100)->AddComponent<Text>();

    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    label->raycastTarget = true;
    Tap({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a"})) << "the press bubbles up from the label to its button";

    clicks.clear();
    engine.input().FeedTouchDown(0, {50, 50});
    // The press needs a frame of its own so that isPressed can be checked before the finger lifts.
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    EXPECT_TRUE(a->isPressed());
    // x = 250 is inside "b", which spans 200 to 300. "b" never saw the press and "a" doesn't see
    // the release, so neither clicks.
    engine.input().FeedTouchUp(0, {250, 50});
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    EXPECT_TRUE(clicks.empty()) << "released over another button";
    EXPECT_FALSE(a->isPressed());

    engine.input().FeedTouchDown(1, {50, 50});
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    engine.input().FeedTouchCancel(1);
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    EXPECT_TRUE(clicks.empty()) << "a cancelled touch never clicks";

    a->interactable = false;
    Tap({50, 50});
    EXPECT_TRUE(clicks.empty());
    // Press goes straight to the button without any touch.
    a->Press();
    EXPECT_TRUE(clicks.empty()) << "a scripted press obeys interactable too";
}

TEST_F(EventSystemTest, TwoFingersClickIndependently) {
    Canvas* canvas = MakeCanvas();
    Counted(canvas, "a", 0, 0, 100, 100);
    Counted(canvas, "b", 200, 0, 100, 100);
    engine.input().FeedTouchDown(0, {50, 50});
    engine.input().FeedTouchDown(1, {250, 50});
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    // The second finger lifts first, so "b" has to click while finger 0 still holds "a". This
    // needs a pressed control remembered per finger.
    engine.input().FeedTouchUp(1, {250, 50});
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    engine.input().FeedTouchUp(0, {50, 50});
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EventSystemTest, ClickHandlerMayDestroyItsOwnButton) {
    Canvas* canvas = MakeCanvas();
    Button* close = ButtonNode(canvas, "close", 0, 0, 100, 100);
    Scene* s = &scene;
    // The handler destroys the object whose onClick is still being raised, so the click code has
    // to survive losing its button.
    auto sub = close->onClick.Subscribe([s, close] { s->Destroy(&close->gameObject()); });
    Tap({50, 50});
    // Gives the destruction one more frame, so the test doesn't require the object to be gone
    // during the click itself.
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    EXPECT_EQ(scene.Find("close"), nullptr);
    Tap({50, 50});  // nothing there any more; must not touch the dead button
}

TEST_F(EventSystemTest, IsPointerOverGameObjectPerFinger) {
    Canvas* canvas = MakeCanvas();
    ButtonNode(canvas, "pause", 440, 860, 100, 100);
    EventSystem& es = engine.eventSystem();
    EXPECT_FALSE(es.IsPointerOverGameObject(0)) << "no finger down yet";

    // The button covers x 440 to 540 and y 860 to 960, so (490, 900) is on it and (270, 300) is
    // far outside.
    engine.input().FeedTouchDown(0, {490, 900});  // on the pause button
    engine.input().FeedTouchDown(1, {270, 300});  // on the pitch
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    EXPECT_TRUE(es.IsPointerOverGameObject(0));
    EXPECT_FALSE(es.IsPointerOverGameObject(1));
    // This query takes a point and needs no finger: y = 870 is 10 above the button's lower edge, y
    // = 850 is 10 below it.
    EXPECT_TRUE(es.IsPointerOverUI({450, 870}));
    EXPECT_FALSE(es.IsPointerOverUI({450, 850}));

    engine.input().FeedTouchUp(0, {490, 900});
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    // Code that handles a finger's release can therefore still ask where it was; the answer lapses
    // one frame later.
    EXPECT_TRUE(es.IsPointerOverGameObject(0)) << "still answers in the frame the finger lifts";
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    EXPECT_FALSE(es.IsPointerOverGameObject(0));

    engine.input().FeedMousePosition({445, 865});
    engine.Frame(Engine::HEADLESS_FRAME_TIME);
    // Without a finger id the question is about the mouse, here 5 units inside the button's
    // corner.
    EXPECT_TRUE(es.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, MaskClipsChildrenOutsideIt) {
    Canvas* canvas = MakeCanvas();
    GameObject* viewport = Node(canvas, "viewport", 0, 0, 200, 200);
    viewport->AddComponent<RectMask2D>();
    // The item spans x 150 to 350 but the viewport ends at 200. x = 175 is inside both, while x =
    // 250 is inside the item only.
    Image* item = ImageNode(viewport->GetComponent<RectTransform>(), "item", 150, 0, 200, 100);
    EXPECT_EQ(Hit({175, 50}), &item->gameObject());
    EXPECT_EQ(Hit({250, 50}), nullptr) << "the part scrolled out of the viewport can't be pressed";
}

}  // namespace
}  // namespace velmora
