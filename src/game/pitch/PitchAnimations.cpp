// How the pitch objects move, as animator controllers: the keeper's six saves, the
// defenders' jump, a segment fading back in, the ducks' flight and fall.
//
// The keeper's saves carry the curves "motionX" and "motionY", which the root-motion
// controller scales by the save decision's factors; their areas set how far a full dive
// reaches (about 2.5 m of body travel for a top keeper from the edge of the box, the
// lying body and hands covering the rest towards the post). Middle saves move by their
// own clip motion only.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/MeshRenderer.h"
#include "engine/SpriteRenderer.h"

namespace velmora {
namespace {

// A piecewise-linear curve through (time, value) points, normalised time 0..1.
AnimationCurve Polyline(std::initializer_list<std::pair<float, float>> points) {
    AnimationCurve c;
    std::vector<Keyframe> keys;
    for (const auto& p : points) keys.push_back(Keyframe{p.first, p.second, 0.0f, 0.0f});
    for (size_t i = 0; i < keys.size(); ++i) {
        const float in = i > 0 ? (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time) : 0.0f;
        const float out =
            i + 1 < keys.size() ? (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time) : 0.0f;
        keys[i].inTangent = in;
        keys[i].outTangent = out;
        c.AddKey(keys[i]);
    }
    return c;
}

struct SaveClip {
    AnimationCurve motionX;
    AnimationCurve motionY;
    AnimationCurve rollDegrees;
    AnimationCurve ownLift;  // metres per second of the clip's own vertical motion
};

// The save's pose: the curves the root-motion controller reads, and the body rolling
// towards the side of the dive.
AnimatorState SaveState(const char* name, float length, std::shared_ptr<SaveClip> clip) {
    AnimatorState s = AnimatorState::Make(name, length, false, [clip](Animator& a, float t) {
        a.SetFloat("motionX", clip->motionX.Evaluate(t));
        a.SetFloat("motionY", clip->motionY.Evaluate(t));
        const float side = -static_cast<float>(a.GetInteger("direction"));
        a.transform().localRotation = AngleAxis(side * clip->rollDegrees.Evaluate(t), VEC3_FORWARD);
    });
    s.rootMotion = [clip](const Animator& a, float dt, Vec3& deltaPosition, Quat&) {
        deltaPosition.y += clip->ownLift.Evaluate(std::min(a.normalizedTime(), 1.0f)) * dt;
    };
    return s;
}

std::unique_ptr<IAnimatorController> MakeGoalieController() {
    auto c = std::make_unique<AnimatorController>("Idle");
    c->AddState(AnimatorState::Make("Idle", 1.0f, true, [](Animator& a, float) {
        a.SetFloat("motionX", 0.0f);
        a.SetFloat("motionY", 0.0f);
        a.transform().localRotation = QuatIdentity();
    }));
    const AnimationCurve none = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);

    auto middleUp = std::make_shared<SaveClip>(SaveClip{none, none, none, Polyline({{0.0f, 1.5f}, {0.33f, 1.5f}, {0.34f, -1.5f}, {0.66f, -1.5f}, {0.67f, 0.0f}})});
    auto middleDown = std::make_shared<SaveClip>(SaveClip{none, none, none, Polyline({{0.0f, -1.6f}, {0.36f, -1.6f}, {0.37f, 0.0f}})});
    auto closeMotion = Polyline({{0.0f, 0.0f}, {0.1f, 0.8f}, {0.7f, 0.8f}, {0.8f, 0.0f}});
    auto closeUp = std::make_shared<SaveClip>(SaveClip{closeMotion, none, Polyline({{0.0f, 0.0f}, {0.4f, 25.0f}}), Polyline({{0.0f, 1.0f}, {0.3f, 1.0f}, {0.31f, -1.0f}, {0.6f, -1.0f}, {0.61f, 0.0f}})});
    auto closeDown = std::make_shared<SaveClip>(SaveClip{closeMotion, none, Polyline({{0.0f, 0.0f}, {0.45f, 65.0f}}), Polyline({{0.0f, 0.0f}, {0.1f, -1.5f}, {0.4f, -1.5f}, {0.41f, 0.0f}})});
    auto longMotion = Polyline({{0.0f, 0.0f}, {0.15f, 0.8f}, {0.45f, 0.45f}, {0.6f, 0.0f}});
    auto longUp = std::make_shared<SaveClip>(SaveClip{longMotion, Polyline({{0.0f, 0.25f}, {0.35f, 0.25f}, {0.36f, 0.0f}, {0.5f, 0.0f}, {0.51f, -0.35f}, {0.9f, -0.35f}, {0.91f, 0.0f}}), Polyline({{0.0f, 0.0f}, {0.1f, 10.0f}, {0.5f, 80.0f}}), none});
    auto longDown = std::make_shared<SaveClip>(SaveClip{longMotion, Polyline({{0.0f, 0.0f}, {0.05f, -0.6f}, {0.55f, -0.6f}, {0.56f, 0.0f}}), Polyline({{0.0f, 0.0f}, {0.45f, 85.0f}}), none});

    c->AddState(SaveState("SaveMiddleUp", 0.9f, middleUp));
    c->AddState(SaveState("SaveMiddleDown", 0.7f, middleDown));
    c->AddState(SaveState("SaveCloseSideUp", 0.9f, closeUp));
    c->AddState(SaveState("SaveCloseSideDown", 0.9f, closeDown));
    c->AddState(SaveState("SaveLongUp", 1.0f, longUp));
    c->AddState(SaveState("SaveLongDown", 0.9f, longDown));

    auto middle = [](const Animator& a) { return a.GetInteger("direction") == 0; };
    c->AddTransition(AnimatorTransition::When("Idle", "SaveMiddleUp", [middle](const Animator& a) { return middle(a) && a.GetBool("isUp"); }));
    c->AddTransition(AnimatorTransition::When("Idle", "SaveMiddleDown", [middle](const Animator& a) { return middle(a) && a.GetBool("isDown"); }));
    c->AddTransition(AnimatorTransition::When("Idle", "SaveCloseSideUp", [middle](const Animator& a) { return !middle(a) && a.GetBool("isClose") && a.GetBool("isUp"); }));
    c->AddTransition(AnimatorTransition::When("Idle", "SaveCloseSideDown", [middle](const Animator& a) { return !middle(a) && a.GetBool("isClose") && !a.GetBool("isUp"); }));
    c->AddTransition(AnimatorTransition::When("Idle", "SaveLongUp", [middle](const Animator& a) { return !middle(a) && !a.GetBool("isClose") && a.GetBool("isUp"); }));
    c->AddTransition(AnimatorTransition::When("Idle", "SaveLongDown", [middle](const Animator& a) { return !middle(a) && !a.GetBool("isClose") && !a.GetBool("isUp"); }));
    // The end of the turn clears every parameter and the keeper stands up again.
    c->AddTransition(AnimatorTransition::When("", "Idle", [](const Animator& a) {
        return a.GetInteger("direction") == 0 && !a.GetBool("isUp") && !a.GetBool("isClose") && !a.GetBool("isDown");
    }));
    return c;
}

std::unique_ptr<IAnimatorController> MakeDefenderController() {
    auto c = std::make_unique<AnimatorController>("Idle");
    c->AddState(AnimatorState::Make("Idle", 2.0f, true));
    c->AddState(AnimatorState::Make("Jump", 0.7f, false));
    c->AddTransition(AnimatorTransition::OnTrigger("", "Jump", "Jump"));
    c->AddTransition(AnimatorTransition::AtExit("Jump", "Idle"));
    return c;
}

// The segment's look comes back from transparent.
std::unique_ptr<IAnimatorController> MakeSegmentController() {
    auto c = std::make_unique<AnimatorController>("Shown");
    c->AddState(AnimatorState::Make("Shown", 1.0f, true));
    c->AddState(AnimatorState::Make("segmentfadein", 0.4f, false, [](Animator& a, float t) {
        for (MeshRenderer* r : a.gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
            Color col = r->material().color();
            col.a = 0.45f * t;
            r->material().SetColor(col);
        }
    }));
    c->AddTransition(AnimatorTransition::AtExit("segmentfadein", "Shown"));
    return c;
}

// Wings beat while flying; a hit duck tumbles.
std::unique_ptr<IAnimatorController> MakeDuckController() {
    auto c = std::make_unique<AnimatorController>("Fly");
    c->AddState(AnimatorState::Make("Fly", 0.3f, true, [](Animator& a, float t) {
        a.transform().localRotation = QuatIdentity();
        if (auto* s = a.GetComponent<SpriteRenderer>()) s->size.y = 0.6f + 0.15f * std::sin(t * 6.2831853f);
    }));
    c->AddState(AnimatorState::Make("Hit", 0.6f, true, [](Animator& a, float t) {
        a.transform().localRotation = AngleAxis(360.0f * t, VEC3_FORWARD);
    }));
    c->AddTransition(AnimatorTransition::When("Fly", "Hit", [](const Animator& a) { return a.GetBool("hit"); }));
    c->AddTransition(AnimatorTransition::When("Hit", "Fly", [](const Animator& a) { return !a.GetBool("hit"); }));
    return c;
}

}  // namespace

VELMORA_ANIMATOR_CONTROLLER("Goalie", MakeGoalieController);
VELMORA_ANIMATOR_CONTROLLER("Defender", MakeDefenderController);
VELMORA_ANIMATOR_CONTROLLER("Segment", MakeSegmentController);
VELMORA_ANIMATOR_CONTROLLER("Duck", MakeDuckController);

}  // namespace velmora
