// Frame order and the component lifecycle, advanced frame by frame by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace velmora {
namespace {

// One log for all components, so the order between different objects shows as well as the order
// within one. Being global, it outlives each test's engine.
std::vector<std::string> g_calls;

// Writes one entry for each hook it receives, made of its name and the hook's. Tests compare the
// log with the exact sequence they expect, so an extra call fails them as surely as a missing one.
class Recorder : public Behaviour<Recorder> {
public:
    // Read when a hook runs, not when the component is created. Renaming it therefore changes only
    // the entries written afterwards.
    std::string tagName = "R";
    void Awake() override { g_calls.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tagName + ".OnEnable"); }
    void Start() override { g_calls.push_back(tagName + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tagName + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tagName + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tagName + ".OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    // Removes what earlier tests left in the global log, which would otherwise spoil the exact
    // comparisons.
    void SetUp() override { g_calls.clear(); }
    // Counts whole entries, so the name and the hook must both match.
    size_t Count(const std::string& call) const { return std::count(g_calls.begin(), g_calls.end(), call); }
    Engine engine;
    // Bound from the engine, so it has to be declared after it. Tests that load another scene ask
    // the engine for its current scene afterwards instead of using this reference.
    Scene& scene = engine.scene();
};

TEST_F(Lifecycle, FrameRunsHooksInOrder) {
    auto* r = scene.CreateObject("a")->AddComponent<Recorder>();
    // On an active object these two hooks run inside AddComponent, before any frame. Start waits
    // for the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    g_calls.clear();
    // 0.02 s frames: exactly one fixed step each.
    engine.Frame(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
    g_calls.clear();
    engine.Frame(0.02f);
    // Start is gone from the second frame; the remaining hooks repeat in the same order.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
    g_calls.clear();
    scene.Destroy(&r->gameObject());
    EXPECT_TRUE(g_calls.empty()) << "destroy is deferred to the end of the frame";
    engine.Frame(0.02f);
    EXPECT_EQ(g_calls.back(), "R.OnDestroy");
    EXPECT_EQ(Count("R.OnDisable"), 1u);
}

// Routines resume after Update and before LateUpdate; end-of-frame waits resume after
// LateUpdate and before the frame's deferred destroys.
TEST_F(Lifecycle, RoutinesResumeInTheirPlaceInTheFrame) {
    struct Timed : Recorder {
        void Start() override {
            // Calls the base hook first, so that Start is still recorded although this class
            // overrides it.
            Recorder::Start();
            StartRoutine(DoEveryFrame());
            StartRoutine(DoAtEveryEndOfFrame());
        }
        Routine DoEveryFrame() {
            while (true) {
                // The wait comes before the entry, so starting the routine records nothing and
                // each entry marks one resume. The loop has no exit of its own; it ends with its
                // owner.
                co_await NextFrame{};
                g_calls.push_back("R.routine");
            }
        }
        Routine DoAtEveryEndOfFrame() {
            while (true) {
                co_await WaitForEndOfFrame{};
                g_calls.push_back("R.endOfFrame");
            }
        }
    };
    auto* r = scene.CreateObject("a")->AddComponent<Timed>();
    engine.Frame(0.02f);
    // The first frame also holds Start and the routines' launch. Dropping its entries leaves an
    // ordinary frame to compare.
    g_calls.clear();
    engine.Frame(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.routine", "R.LateUpdate",
                                                 "R.endOfFrame"}));
    g_calls.clear();
    scene.Destroy(&r->gameObject());
    engine.Frame(0.02f);
    // Destroying the object does not cut its last frame short: all hooks and both routines still
    // run, and only then come OnDisable and OnDestroy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.routine", "R.LateUpdate",
                                                 "R.endOfFrame", "R.OnDisable", "R.OnDestroy"}));
    g_calls.clear();
    engine.RunFrames(2);
    EXPECT_TRUE(g_calls.empty()) << "the routines ended with their owner";
}

TEST_F(Lifecycle, StartOnceAndOnlyWhileEnabled) {
    auto* r = scene.CreateObject("a")->AddComponent<Recorder>();
    // Disabled before any frame has run, so Start is still owed and has to wait until the
    // component is enabled again.
    r->SetEnabled(false);
    engine.RunFrames(3);
    EXPECT_EQ(Count("R.Start"), 0u);
    EXPECT_EQ(Count("R.Update"), 0u) << "a disabled component gets no updates";
    r->SetEnabled(true);
    engine.RunFrames(3);
    // Off and on between two frames: this brings another OnEnable but must not bring a second
    // Start.
    r->SetEnabled(false);
    r->SetEnabled(true);
    engine.RunFrames(2);
    EXPECT_EQ(Count("R.Start"), 1u);
    // Once when added and once for each of the two times it is enabled again.
    EXPECT_EQ(Count("R.OnEnable"), 3u);
    // Three frames after the first enabling and two after the second; the three frames spent
    // disabled add none.
    EXPECT_EQ(Count("R.Update"), 5u);
}

TEST_F(Lifecycle, InactiveObjectWaitsForAwakeUntilActivated) {
    GameObject* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("child", &parent->transform());
    // The child itself was never switched off. Its inactive parent is enough to hold back even
    // Awake, which normally runs inside AddComponent.
    child->AddComponent<Recorder>();
    engine.RunFrames(2);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // Activating the parent delivers the postponed hooks within SetActive, without waiting for a
    // frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(Count("R.Start"), 1u);
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "R.OnDisable");
}

TEST_F(Lifecycle, BuildScopeLetsTheBuilderSetFieldsBeforeAwake) {
    {
        // While this object lives, new components are not woken. The inner block ends it, and the
        // held hooks have run by the time the block is left.
        Scene::BuildScope build(scene);
        auto* r = scene.CreateObject("a")->AddComponent<Recorder>();
        // Without the scope, Awake and OnEnable would already have been recorded under the default
        // name "R" at this point.
        r->tagName = "Built";
        EXPECT_TRUE(g_calls.empty());
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Built.Awake", "Built.OnEnable"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour<Spawner> {
        // Limits the spawner to one Recorder; otherwise every later frame would add another and
        // the counts of 1 below would not hold.
        bool done = false;
        void Update() override {
            if (!done) {
                done = true;
                gameObject().AddComponent<Recorder>();
            }
        }
    };
    scene.CreateObject("s")->AddComponent<Spawner>();
    engine.Frame(0.01f);
    // Awake runs at once, even in the middle of the update walk. The new component is still left
    // out of that walk and gets its first Update in the next frame.
    EXPECT_EQ(Count("R.Awake"), 1u);
    EXPECT_EQ(Count("R.Update"), 0u);
    engine.Frame(0.01f);
    EXPECT_EQ(Count("R.Start"), 1u);
    EXPECT_EQ(Count("R.Update"), 1u);
}

TEST_F(Lifecycle, DestroyedObjectsAndComponentsReadNull) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", &parent->transform());
    auto* comp = child->AddComponent<Recorder>();
    // Handles to the parent, the child and the child's component. Only the parent is destroyed
    // below, so the other two show that the whole branch goes with it.
    Handle<GameObject> hp(parent), hc(child);
    Handle<Recorder> hr(comp);
    scene.Destroy(parent);
    EXPECT_TRUE(hc) << "still there until the end of the frame";
    engine.Frame(0.01f);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc) << "children go with their parent";
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr.Get(), nullptr);
    // A new object reusing the slot must not revive the old handle.
    GameObject* fresh = scene.CreateObject("fresh");
    EXPECT_FALSE(hp);
    EXPECT_TRUE(Handle<GameObject>(fresh));
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    GameObject* a = scene.CreateObject("a");
    Handle<GameObject> h(a);
    // The delay counts scaled game time, not frames or real time.
    scene.Destroy(a, 0.5f);
    engine.time().timeScale = 0.0f;
    engine.RunFrames(60);
    EXPECT_TRUE(h) << "paused game time holds a delayed destroy";
    engine.time().timeScale = 1.0f;
    // At 1/60 s a frame, 29 frames make about 0.483 s, just short of the delay, and two more make
    // about 0.517 s. The test steps over the exact 0.5 s at frame 30, where rounding could decide
    // either way.
    engine.RunFrames(29);
    EXPECT_TRUE(h);
    engine.RunFrames(2);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    GameObject* a = scene.CreateObject("a");
    auto* r = a->AddComponent<Recorder>();
    scene.Destroy(r);
    // The component is removed at the end of this frame. The object pointer stays usable because
    // only the component was passed to Destroy.
    engine.Frame(0.01f);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Count("R.OnDestroy"), 1u);
    EXPECT_TRUE(Handle<GameObject>(a));
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    auto* r = scene.CreateObject("a")->AddComponent<Recorder>();
    (void)r;
    engine.RunFrames(60);  // one second at 1/60
    // One second divided into steps of 0.02 s. A frame of 1/60 s is shorter than a step, so
    // leftover time has to carry over between frames and some frames run no step.
    EXPECT_EQ(Count("R.FixedUpdate"), 50u);
    g_calls.clear();
    engine.time().timeScale = 0.0f;
    engine.RunFrames(60);
    EXPECT_EQ(Count("R.FixedUpdate"), 0u) << "time scale 0 stops the fixed steps";
    EXPECT_EQ(Count("R.Update"), 60u) << "but frames go on";
}

TEST_F(Lifecycle, PersistentObjectsSurviveASceneLoad) {
    SceneRegistry::Register("LifecycleTestScene", [](Scene& s) { s.CreateObject("fromBuilder"); });
    GameObject* keep = scene.CreateObject("keep");
    GameObject* keepChild = scene.CreateObject("keepChild", &keep->transform());
    // Called on the child on purpose: the mark goes to the root of its hierarchy, so the parent
    // survives as well.
    engine.DontDestroyOnLoad(keepChild);  // marks the root
    GameObject* lose = scene.CreateObject("lose");
    lose->AddComponent<Recorder>();
    // Handles, because the load destroys the unmarked object and a raw pointer to it would be left
    // dangling.
    Handle<GameObject> hk(keep), hkc(keepChild), hl(lose);
    // Only requests the load; the change of scene happens during the frame that follows.
    engine.LoadScene("LifecycleTestScene");
    engine.Frame(0.01f);
    EXPECT_EQ(engine.sceneName(), "LifecycleTestScene");
    EXPECT_TRUE(hk);
    EXPECT_TRUE(hkc);
    EXPECT_FALSE(hl);
    EXPECT_EQ(Count("R.OnDestroy"), 1u);
    EXPECT_NE(engine.scene().Find("fromBuilder"), nullptr);
    // The survivor has to report the current scene as its own, so that later calls through it
    // reach the new scene.
    EXPECT_EQ(&hk->scene(), &engine.scene());
}

// Lookups by type go through an index the scene keeps as components come and go; it must
// answer exactly what a scan of every component would, at every step.
TEST_F(Lifecycle, LookupsByTypeFollowComponentsAsTheyComeAndGo) {
    // A lookup for Base has to find Derived too, so a single component must be answered for under
    // both types.
    struct Base : Behaviour<Base> {};
    struct Derived : Base {};
    EXPECT_EQ(scene.FindObjectOfType<Base>(), nullptr);  // builds the index while empty

    GameObject* a = scene.CreateObject("a");
    Base* base = a->AddComponent<Base>();
    GameObject* b = scene.CreateObject("b");
    auto* derived = b->AddComponent<Derived>();
    EXPECT_EQ(scene.FindObjectOfType<Base>(), base) << "first in creation order";
    EXPECT_EQ(scene.FindObjectsOfType<Base>(), (std::vector<Base*>{base, derived}));
    EXPECT_EQ(scene.FindObjectOfType<Derived>(), derived);

    a->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Base>(), derived) << "inactive objects are skipped";
    // Passing true includes inactive objects, and the first in creation order is found again:
    // deactivating hid it from the lookup without losing its place.
    EXPECT_EQ(scene.FindObjectOfType<Base>(true), base);
    a->SetActive(true);

    scene.Destroy(a);
    engine.Frame(0.01f);
    // Asks for inactive ones too, so an empty place in the answer can only mean that the component
    // is really gone.
    EXPECT_EQ(scene.FindObjectsOfType<Base>(true), (std::vector<Base*>{derived}));
    scene.Destroy(derived);
    engine.Frame(0.01f);
    EXPECT_EQ(scene.FindObjectOfType<Base>(true), nullptr);
    EXPECT_NE(scene.Find("b"), nullptr) << "only the component went";

    // A persistent component is found in the next scene, and only there.
    SceneRegistry::Register("LookupTestScene", [](Scene& s) { s.CreateObject("plain")->AddComponent<Recorder>(); });
    GameObject* keep = scene.CreateObject("keep");
    auto* kept = keep->AddComponent<Derived>();
    engine.DontDestroyOnLoad(keep);
    engine.LoadScene("LookupTestScene");
    engine.Frame(0.01f);
    // The new scene's builder adds only a Recorder, so the persistent Derived is the one possible
    // answer. It has to be known to the new scene although it was created in the old one.
    EXPECT_EQ(engine.scene().FindObjectOfType<Base>(), kept);
    EXPECT_NE(engine.scene().FindObjectOfType<Recorder>(), nullptr);
}

// What a loader hands to the next scene reaches its builder, both for a load at the end
// of the frame and for one at once, and only for the scene it was given to.
TEST_F(Lifecycle, ASceneLoadHandsItsSetupToTheBuilder) {
    struct Request {
        int level = 0;
    };
    std::vector<int> seen;  // the level each build saw, -1 for none
    SceneRegistry::Register("SetupTestScene", [&](Scene& s) {
        // Gives null when the load carried no setup or one of another type, so a builder has to be
        // ready for both.
        const Request* r = s.setup<Request>();
        seen.push_back(r ? r->level : -1);
    });
    engine.LoadScene("SetupTestScene", Request{7});
    EXPECT_TRUE(seen.empty()) << "a deferred load builds at the end of the frame";
    engine.Frame(0.01f);
    // Builds before returning, with no frame needed, and reports whether it succeeded.
    ASSERT_TRUE(engine.LoadSceneNow("SetupTestScene", Request{3}));
    // Loaded without a setup to show that the Request of the load before does not carry over.
    ASSERT_TRUE(engine.LoadSceneNow("SetupTestScene"));
    ASSERT_TRUE(engine.LoadSceneNow("SetupTestScene", 5));  // a value of another type is no Request
    // 7 from the deferred load, 3 from the immediate one, then -1 for the load with no setup and
    // -1 for the one that carried an int.
    EXPECT_EQ(seen, (std::vector<int>{7, 3, -1, -1}));
    // The setup stays readable after the build, under the type it was given as.
    ASSERT_NE(engine.scene().setup<int>(), nullptr);
    EXPECT_EQ(*engine.scene().setup<int>(), 5);
}

// Components without some per-frame hook drop out of that hook's walk after its first
// frame; the hooks they do have keep running, in creation order, frame after frame.
TEST_F(Lifecycle, ComponentsKeepTheHooksTheyHaveWhenOthersDropOut) {
    struct OnlyUpdate : Behaviour<OnlyUpdate> {
        void Update() override { g_calls.push_back("U.Update"); }
    };
    struct OnlyLate : Behaviour<OnlyLate> {
        void LateUpdate() override { g_calls.push_back("L.LateUpdate"); }
    };
    // Has no hooks at all and sits between the others, so dropping it must not disturb its
    // neighbours' order.
    struct Silent : Behaviour<Silent> {};
    scene.CreateObject("u")->AddComponent<OnlyUpdate>();
    scene.CreateObject("s")->AddComponent<Silent>();
    scene.CreateObject("l")->AddComponent<OnlyLate>();
    auto* last = scene.CreateObject("r")->AddComponent<Recorder>();
    // The first frame still visits every component; the second and third show that those left in
    // each walk keep running in the right order.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        g_calls.clear();
        engine.Frame(0.02f);
        std::vector<std::string> expected;
        if (frame == 0) expected.push_back("R.Start");
        // Grouped by hook, and within a hook by creation: "u" comes before "r" in Update and "l"
        // before "r" in LateUpdate. Frames of 0.02 s give one fixed step each.
        for (const char* c : {"R.FixedUpdate", "U.Update", "R.Update", "L.LateUpdate", "R.LateUpdate"})
            expected.push_back(c);
        EXPECT_EQ(g_calls, expected);
    }
    // One created after the others have dropped out still gets its hooks.
    scene.CreateObject("late")->AddComponent<OnlyUpdate>();
    scene.Destroy(last);
    g_calls.clear();
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    // Two components with two updates each: the one from the start and the late one, which has to
    // join a walk that others have already left.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "U.Update"), 4);
    EXPECT_EQ(Count("R.Update"), 0u) << "a destroyed component's hooks stop";
}

// An object remembers its last lookups by type; adding or removing a component must
// change what they answer at once.
TEST_F(Lifecycle, LookupsOnAnObjectFollowItsComponents) {
    struct Base : Behaviour<Base> {};
    struct Derived : Base {};
    GameObject* o = scene.CreateObject("o");
    // Asked before any component exists, so that a remembered "none" is in place and the next
    // AddComponent has to replace it.
    EXPECT_EQ(o->GetComponent<Base>(), nullptr);  // remembered as none
    auto* d = o->AddComponent<Derived>();
    // The added component is a Derived, so the remembered answer for Base has to change although
    // no component of exactly that type was added.
    EXPECT_EQ(o->GetComponent<Base>(), d);
    EXPECT_EQ(o->GetComponent<Derived>(), d);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(o->GetComponent<Recorder>(), r);
    scene.Destroy(d);
    engine.Frame(0.01f);
    // Removal has to clear the remembered pointer, or this lookup would return a destroyed
    // component. The Recorder's answer must survive the same change.
    EXPECT_EQ(o->GetComponent<Base>(), nullptr);
    EXPECT_EQ(o->GetComponent<Recorder>(), r);
}

}  // namespace
}  // namespace velmora
