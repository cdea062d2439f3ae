// How the pitch objects move, as animator controllers: the keeper's six saves, the
// defenders' jump, a segment fading back in, the ducks' flight and fall.
//
// The keeper's saves carry the curves "motionX" and "motionY", which the root-motion
// controller scales by the save decision's factors, and the body's roll towards the
// ball. Every save reaches its full stretch about 0.6 s after it starts and holds it:
// the keeper reads the kick from the run-up, so the ball arrives a second or so later.
// The areas under the sideways curves set the reach: a close save carries the body
// about 4.6 m per unit of its factor, a long dive 3 m, so from 20 m out a top keeper's
// fingertips reach about 2.6 m from the centre and the last 0.7 m to each post stay
// open. Low dives lie flat on the grass, high ones rise as high as the kick.
// Middle saves do not move sideways: the arms spread instead ("Hands" grows), overhead
// and in front of the chest for a high ball, down at the grass for a low one.
//
// The animator publishes what the look needs: "motionX", "motionY", "roll" (degrees,
// towards the ball) and the pose of the "Hands" child.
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

// The keeper's hands as the template builds them: above the head, one box for both.
constexpr float HANDS_REST_Y = 1.15f;

struct SaveClip {
    AnimationCurve motionX;
    AnimationCurve motionY;
    AnimationCurve rollDegrees;
    AnimationCurve ownLift;      // metres per second of the clip's own vertical motion
    AnimationCurve handsY;      // the hands' height above the body's centre, in the body's frame
    AnimationCurve handsWidth;  // the hands box's width and height, times its size at rest
    AnimationCurve handsHeight;
};

void PoseHands(Animator& a, float y, float width, float height) {
    if (Transform* hands = a.transform().Find("Hands")) {
        hands->localPosition = Vec3(0.0f, y, 0.0f);
        hands->localScale = Vec3(width, height, 1.0f);
    }
}

// The save's pose: the curves the root-motion controller reads, the body rolling towards
// the side of the dive, and the hands.
AnimatorState SaveState(const char* name, float length, std::shared_ptr<SaveClip> clip) {
    AnimatorState s = AnimatorState::Make(name, length, false, [clip](Animator& a, float t) {
        a.SetFloat("motionX", clip->motionX.Evaluate(t));
        a.SetFloat("motionY", clip->motionY.Evaluate(t));
        // "direction" is -1 for a dive towards world -x: rolling about +z leans the head,
        // and the hands above it, that way.
        const float roll = clip->rollDegrees.Evaluate(t);
        a.SetFloat("roll", roll);
        const float side = -static_cast<float>(a.GetInteger("direction"));
        a.transform().localRotation = AngleAxis(side * roll, VEC3_FORWARD);
        PoseHands(a, clip->handsY.Evaluate(t), clip->handsWidth.Evaluate(t), clip->handsHeight.Evaluate(t));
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
        a.SetFloat("roll", 0.0f);
        a.transform().localRotation = QuatIdentity();
        PoseHands(a, HANDS_REST_Y, 1.0f, 1.0f);
    }));
    const AnimationCurve none = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    const AnimationCurve handsRest = AnimationCurve::Constant(0.0f, 1.0f, HANDS_REST_Y);
    const AnimationCurve handsAtRest = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    // Middle: a small spring up with the arms spread from the chest to above the head, or
    // down on one knee with the hands spread at the grass.
    auto middleUp = std::make_shared<SaveClip>(SaveClip{none, none, none,
        Polyline({{0.0f, 0.0f}, {0.05f, 0.5f}, {0.35f, 0.5f}, {0.36f, 0.0f}}),
        Polyline({{0.0f, HANDS_REST_Y}, {0.3f, 0.55f}}), Polyline({{0.0f, 1.0f}, {0.3f, 1.6f}}),
        Polyline({{0.0f, 1.0f}, {0.3f, 3.5f}})});
    auto middleDown = std::make_shared<SaveClip>(SaveClip{none, none, none,
        Polyline({{0.0f, 0.0f}, {0.05f, -1.2f}, {0.35f, -1.2f}, {0.36f, 0.0f}}),
        Polyline({{0.0f, HANDS_REST_Y}, {0.3f, -0.25f}}), Polyline({{0.0f, 1.0f}, {0.3f, 1.6f}}),
        Polyline({{0.0f, 1.0f}, {0.3f, 1.6f}})});

    // Close: a star jump to the side with the arms spread from the hip to above the head,
    // or a short dive along the grass.
    auto closeMotion = Polyline({{0.0f, 0.0f}, {0.1f, 1.43f}, {0.5f, 1.43f}, {0.65f, 0.0f}});
    auto closeUp = std::make_shared<SaveClip>(SaveClip{closeMotion, none, Polyline({{0.0f, 0.0f}, {0.45f, 20.0f}}),
        Polyline({{0.0f, 0.0f}, {0.05f, 0.5f}, {0.35f, 0.5f}, {0.36f, 0.0f}}),
        Polyline({{0.0f, HANDS_REST_Y}, {0.3f, 0.55f}}), Polyline({{0.0f, 1.0f}, {0.3f, 1.78f}}),
        Polyline({{0.0f, 1.0f}, {0.3f, 3.5f}})});
    auto closeDown = std::make_shared<SaveClip>(SaveClip{closeMotion, none, Polyline({{0.0f, 0.0f}, {0.5f, 80.0f}}),
        Polyline({{0.0f, 0.0f}, {0.05f, -1.7f}, {0.45f, -1.7f}, {0.46f, 0.0f}}), handsRest, handsAtRest,
        handsAtRest});

    // Long: the full dive, flat along the grass or rising. The rise is the save's factorMotionY
    // (higher for a higher kick) times "motionY", less the clip's own sink, so the dive
    // meets a ball at the height it comes: hands at about 1 m for a swipe just over the
    // line between low and high saves, at the top corner for the highest.
    auto longMotion = Polyline({{0.0f, 0.0f}, {0.1f, 0.643f}, {0.5f, 0.643f}, {0.65f, 0.0f}});
    auto longUp = std::make_shared<SaveClip>(SaveClip{longMotion,
        Polyline({{0.0f, 0.0f}, {0.05f, 4.17f}, {0.45f, 4.17f}, {0.46f, 0.0f}}),
        Polyline({{0.0f, 0.0f}, {0.5f, 60.0f}}),
        Polyline({{0.0f, 0.0f}, {0.05f, -11.5f}, {0.45f, -11.5f}, {0.46f, 0.0f}}), handsRest, handsAtRest,
        handsAtRest});
    auto longDown = std::make_shared<SaveClip>(SaveClip{longMotion,
        Polyline({{0.0f, 0.0f}, {0.05f, -1.0f}, {0.55f, -1.0f}, {0.56f, 0.0f}}),
        Polyline({{0.0f, 0.0f}, {0.5f, 90.0f}}), none, handsRest, handsAtRest, handsAtRest});

    c->AddState(SaveState("SaveMiddleUp", 1.0f, middleUp));
    c->AddState(SaveState("SaveMiddleDown", 1.0f, middleDown));
    c->AddState(SaveState("SaveCloseSideUp", 1.0f, closeUp));
    c->AddState(SaveState("SaveCloseSideDown", 1.0f, closeDown));
    c->AddState(SaveState("SaveLongUp", 1.0f, longUp));
    c->AddState(SaveState("SaveLongDown", 1.0f, longDown));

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
