// Deep copies and templates: the copy's references into its own hierarchy are remapped.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace velmora {
namespace {

// Test component with both kinds of state a copy has to treat differently: handles, which may need
// redirecting, and plain numbers, which are taken over as they are.
class Pointer : public Behaviour<Pointer> {
public:
    Handle<GameObject> target;
    Handle<Pointer> peer;
    int value = 0;
    // Copied like any other field, so a copy goes on counting from its original's number instead
    // of from zero.
    int awakes = 0;
    void Awake() override { ++awakes; }
    // Runs on the copy. Each handle that may point into the copied hierarchy has to be passed to
    // the map here; one whose target was not copied comes out unchanged.
    void RemapReferences(const ReferenceMap& map) override {
        map.Remap(target);
        map.Remap(peer);
    }
};

TEST(DeepCopy, ReferencesInsideTheHierarchyPointAtTheCopies) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* outside = scene.CreateObject("outside");
    GameObject* root = scene.CreateObject("root");
    root->tag = "wall";
    root->transform().localPosition = Vec3(1, 2, 3);
    GameObject* child = scene.CreateObject("child", &root->transform());
    child->transform().localPosition = Vec3(0, 1, 0);
    auto* rootPtr = root->AddComponent<Pointer>();
    auto* childPtr = child->AddComponent<Pointer>();
    // Root to child object, root to child component, and child to an object outside: two
    // references that must move with the copy and one that must not.
    rootPtr->target = child;
    rootPtr->peer = childPtr;
    rootPtr->value = 7;
    childPtr->target = outside;

    GameObject* copy = scene.Instantiate(*root);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->tag, "wall");
    EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
    ASSERT_EQ(copy->transform().childCount(), 1u);
    GameObject* copyChild = &copy->transform().GetChild(0)->gameObject();
    // The copied root at (1,2,3) plus the child's local (0,1,0), which shows that the child hangs
    // from the new root with its local placement intact.
    EXPECT_EQ(copyChild->transform().position(), Vec3(1, 3, 3));

    auto* copyPtr = copy->GetComponent<Pointer>();
    ASSERT_NE(copyPtr, nullptr);
    EXPECT_EQ(copyPtr->value, 7);
    EXPECT_EQ(copyPtr->target.Get(), copyChild) << "inside reference remapped to the copy";
    EXPECT_EQ(copyPtr->peer.Get(), copyChild->GetComponent<Pointer>());
    EXPECT_EQ(copyChild->GetComponent<Pointer>()->target.Get(), outside) << "outside reference kept";
    // The original woke once, so its count is 1. The copy takes over that 1 and its own Awake
    // makes it 2. Had Awake run before the fields were copied, the copied 1 would have overwritten
    // its count.
    EXPECT_EQ(copyPtr->awakes, rootPtr->awakes + 1) << "the copy wakes once, after its fields are copied";
    EXPECT_EQ(rootPtr->target.Get(), child) << "the original is untouched";
}

TEST(Templates, InstantiateBuildsARegisteredTemplate) {
    // The builder only creates and fills the object; the place, rotation and parent come from the
    // Instantiate call that names the template.
    TemplateRegistry::Register("Tests/Marker", [](Scene& s) {
        GameObject* go = s.CreateObject("Marker");
        go->AddComponent<Pointer>()->value = 42;
        return go;
    });
    Engine engine;
    GameObject* parent = engine.scene().CreateObject("parent");
    parent->transform().localPosition = Vec3(10, 0, 0);
    // The position is a world position even though a parent is given. With the parent at x = 10,
    // the object has to end at world x = 11, not at 21.
    GameObject* m = engine.scene().Instantiate("Tests/Marker", Vec3(11, 0, 5), Euler(0, 90, 0), &parent->transform());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->transform().parent(), &parent->transform());
    EXPECT_NEAR(m->transform().position().x, 11.0f, 1e-5f);
    EXPECT_NEAR(m->transform().position().z, 5.0f, 1e-5f);
    EXPECT_NEAR(m->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(m->GetComponent<Pointer>()->value, 42);
    EXPECT_EQ(m->GetComponent<Pointer>()->awakes, 1);

    // Capturing starts just before the failing call. An unknown name gives null and a log line
    // naming it, so a misspelt template can be traced.
    LogCapture logs;
    EXPECT_EQ(engine.scene().Instantiate("Tests/NoSuchThing"), nullptr);
    EXPECT_TRUE(logs.Contains("Tests/NoSuchThing"));
}

TEST(Transforms, ParentingKeepsTheWorldPlaceUnlessAskedNotTo) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* p = scene.CreateObject("p");
    p->transform().localPosition = Vec3(0, 0, 10);
    p->transform().localRotation = Euler(0, 90, 0);
    GameObject* c = scene.CreateObject("c");
    c->transform().localPosition = Vec3(1, 0, 0);
    // Passing true keeps the world place: c stays at (1,0,0), and its local position is recomputed
    // against a parent that is both moved and turned.
    c->transform().SetParent(&p->transform(), true);
    EXPECT_NEAR(glm::length(c->transform().position() - Vec3(1, 0, 0)), 0.0f, 1e-5f);
    // Detaching keeps the world place by default, which brings the local position back to (1,0,0).
    // The next step depends on that, because it reuses those local numbers under the parent.
    c->transform().SetParent(nullptr);
    // Passing false keeps the local numbers, so the object moves in the world: (0,0,10) from the
    // parent plus the turned offset (0,0,-1) gives (0,0,9).
    c->transform().SetParent(&p->transform(), false);
    // Local (1,0,0) turned +90 about y becomes world (0,0,-1) from the parent.
    EXPECT_NEAR(glm::length(c->transform().position() - Vec3(0, 0, 9)), 0.0f, 1e-5f);
    EXPECT_EQ(p->transform().Find("c"), &c->transform());
}

// Where a copy stands: with no parent where the original stands in the world; under a
// parent at the original's local placement, so a copy beside its original overlaps it.
TEST(DeepCopy, ACopyStandsWhereItsParentingSays) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* spot = scene.CreateObject("spot");
    spot->transform().localPosition = Vec3(4, 0, 20);
    spot->transform().localRotation = Euler(0, 30, 0);
    GameObject* other = scene.CreateObject("other");
    other->transform().localPosition = Vec3(-2, 1, 5);
    GameObject* ball = scene.CreateObject("ball", &spot->transform());
    // Under the parent turned by 30 degrees, the 0.5 along z becomes about (0.25, 0, 0.43) in the
    // world. A copy that mixed up local and world placement would therefore miss by far more than
    // the tolerance.
    ball->transform().localPosition = Vec3(0, 0.11f, 0.5f);
    GameObject* ballChild = scene.CreateObject("shadow", &ball->transform());
    ballChild->transform().localPosition = Vec3(0, -0.1f, 0);
    // Taken before any copy is made, so the expected places do not depend on what Instantiate
    // does.
    const Vec3 ballWorld = ball->transform().position();

    struct Row {
        const char* what;
        Transform* parent;
        // World position of the copy. Under the unrotated second parent at (-2,1,5) the local
        // (0,0.11,0.5) ends at (-2,1.11,5.5), away from the original.
        Vec3 expected;
    } rows[] = {
        {"no parent", nullptr, ballWorld},
        {"beside the original", &spot->transform(), ballWorld},
        {"under another parent", &other->transform(), other->transform().TransformPoint(Vec3(0, 0.11f, 0.5f))},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        GameObject* copy = scene.Instantiate(*ball, r.parent);
        EXPECT_LT(glm::length(copy->transform().position() - r.expected), 1e-4f);
        EXPECT_EQ(copy->transform().parent(), r.parent);
        // Searched below the copy, so this finds the copied child and not the original one of the
        // same name.
        Transform* shadow = copy->transform().Find("shadow");
        ASSERT_NE(shadow, nullptr);
        EXPECT_LT(glm::length(shadow->localPosition - Vec3(0, -0.1f, 0)), 1e-6f) << "children keep their local placement";
    }
}

}  // namespace
}  // namespace velmora
