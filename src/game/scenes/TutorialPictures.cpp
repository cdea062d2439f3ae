// The coach's pictures, drawn in code: his portrait in a round frame (mouth shut and open,
// swapped while he talks) and the white pointing hand that draws each gesture.
#include "game/scenes/TutorialPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Texture.h"
#include "game/tutorial/TutorialPhases.h"
#include "game/uikit/UiEasing.h"
#include "game/uikit/UiShapes.h"

namespace velmora::TutorialPictures {

namespace {

using namespace UiShapes;

float Ellipse(Vec2 p, Vec2 c, Vec2 r) {
    // Close enough to a true distance for shapes this round: scaled to the smaller radius.
    Vec2 q = (p - c) / r;
    return (glm::length(q) - 1.0f) * std::min(r.x, r.y);
}

constexpr float SIZE = 256.0f;
const Vec2 CENTRE(128.0f, 128.0f);
constexpr float FRAME = 122.0f;

const Color SKIN = Color::FromBytes(238, 192, 150);
const Color SKIN_SHADE = Color::FromBytes(214, 160, 120);
const Color HAIR = Color::FromBytes(92, 62, 40);
const Color CAP = Color::FromBytes(240, 200, 40);
const Color CAP_SHADE = Color::FromBytes(204, 160, 24);
const Color SUIT = Color::FromBytes(30, 120, 70);
const Color SUIT_SHADE = Color::FromBytes(20, 90, 52);
const Color INK = Color::FromBytes(28, 30, 48);
const Color SKY_TOP = Color::FromBytes(120, 190, 250);
const Color SKY_BOTTOM = Color::FromBytes(60, 130, 220);

Texture Portrait(bool mouthOpen) {
    Texture t = Paint(static_cast<int>(SIZE), static_cast<int>(SIZE), [mouthOpen](Vec2 p) {
        Color c = Color::Clear();
        const float disc = CircleD(p, CENTRE, FRAME);
        // A dark rim, a white ring, then the picture inside.
        Over(c, INK, Coverage(disc - 4.0f));
        Over(c, Color::White(), Coverage(disc));
        const float inside = disc + 8.0f;
        if (inside > 1.0f) return c;
        Color in = Color::Clear();
        const float sky = std::clamp((p.y - 20.0f) / 220.0f, 0.0f, 1.0f);
        Over(in, Color::Lerp(SKY_BOTTOM, SKY_TOP, sky), 1.0f);

        // Shoulders in the club's tracksuit, white stripes down the zip, and the whistle's cord.
        const float body = Ellipse(p, Vec2(128.0f, 6.0f), Vec2(112.0f, 84.0f));
        Over(in, SUIT, Coverage(body));
        Over(in, SUIT_SHADE, Coverage(std::max(body, -Ellipse(p, Vec2(128.0f, 0.0f), Vec2(96.0f, 70.0f)))) * 0.6f);
        Over(in, Color::White(), Coverage(std::max(body, Segment(p, Vec2(118.0f, 0.0f), Vec2(118.0f, 80.0f), 3.0f))));
        Over(in, Color::White(), Coverage(std::max(body, Segment(p, Vec2(138.0f, 0.0f), Vec2(138.0f, 80.0f), 3.0f))));
        const float collar = Polygon(p, {{100.0f, 86.0f}, {128.0f, 56.0f}, {156.0f, 86.0f}, {150.0f, 92.0f}, {106.0f, 92.0f}});
        Over(in, SUIT_SHADE, Coverage(collar));
        // Neck.
        Over(in, SKIN_SHADE, Coverage(RoundRect(p, Vec2(128.0f, 86.0f), Vec2(18.0f, 16.0f), 6.0f)));
        Over(in, Color::FromBytes(230, 230, 236), Coverage(std::min(Segment(p, Vec2(114.0f, 84.0f), Vec2(144.0f, 46.0f), 1.6f),
                                                                     Segment(p, Vec2(142.0f, 84.0f), Vec2(144.0f, 46.0f), 1.6f))));
        const float whistle = RoundRect(p, Vec2(150.0f, 40.0f), Vec2(10.0f, 6.0f), 5.0f);
        Over(in, INK, Coverage(whistle - 1.5f));
        Over(in, Color::FromBytes(200, 205, 215), Coverage(whistle));

        // Head: ears, face, hair at the sides, the cap with its peak.
        const Vec2 face(128.0f, 136.0f);
        for (float side : {-1.0f, 1.0f}) {
            Over(in, SKIN_SHADE, Coverage(Ellipse(p, face + Vec2(side * 50.0f, -2.0f), Vec2(10.0f, 14.0f))));
            Over(in, HAIR, Coverage(Ellipse(p, face + Vec2(side * 44.0f, 18.0f), Vec2(10.0f, 18.0f))));
        }
        const float head = Ellipse(p, face, Vec2(48.0f, 56.0f));
        Over(in, SKIN, Coverage(head));
        Over(in, SKIN_SHADE, Coverage(std::max(head, -Ellipse(p, face + Vec2(-6.0f, 6.0f), Vec2(46.0f, 56.0f)))) * 0.5f);
        const float dome = std::max(CircleD(p, face + Vec2(0.0f, 26.0f), 52.0f), face.y + 34.0f - p.y);
        Over(in, CAP, Coverage(dome));
        Over(in, CAP_SHADE, Coverage(std::max(dome, Ring(p, face + Vec2(0.0f, 26.0f), 52.0f, 5.0f))));
        const float peak = Ellipse(p, face + Vec2(0.0f, 34.0f), Vec2(58.0f, 9.0f));
        Over(in, CAP_SHADE, Coverage(peak));
        Over(in, SUIT, Coverage(CircleD(p, face + Vec2(0.0f, 58.0f), 9.0f)));

        // Eyebrows, eyes with a glint, a nose, a moustache and the mouth.
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 eye = face + Vec2(side * 18.0f, 8.0f);
            Over(in, HAIR, Coverage(Segment(p, eye + Vec2(-side * 9.0f, 13.0f), eye + Vec2(side * 9.0f, 16.0f), 3.2f)));
            Over(in, Color::White(), Coverage(Ellipse(p, eye, Vec2(8.0f, 9.0f))));
            Over(in, INK, Coverage(CircleD(p, eye + Vec2(side * -1.0f, -1.0f), 5.0f)));
            Over(in, Color::White(), Coverage(CircleD(p, eye + Vec2(1.5f, 1.5f), 1.6f)));
        }
        Over(in, SKIN_SHADE, Coverage(Ellipse(p, face + Vec2(0.0f, -8.0f), Vec2(7.0f, 9.0f))));
        const Vec2 mouth = face + Vec2(0.0f, -30.0f);
        if (mouthOpen) {
            const float open = Ellipse(p, mouth, Vec2(12.0f, 9.0f));
            Over(in, Color::FromBytes(120, 30, 40), Coverage(open));
            Over(in, Color::FromBytes(230, 90, 100), Coverage(std::max(open, -Ellipse(p, mouth + Vec2(0.0f, -7.0f), Vec2(8.0f, 5.0f)))));
        } else {
            Over(in, Color::FromBytes(150, 60, 60), Coverage(ArcRing(p, mouth + Vec2(0.0f, 14.0f), 16.0f, 2.6f, -2.5f, -0.64f)));
        }
        const float moustache = std::min(Ellipse(p, face + Vec2(-10.0f, -19.0f), Vec2(13.0f, 5.5f)),
                                         Ellipse(p, face + Vec2(10.0f, -19.0f), Vec2(13.0f, 5.5f)));
        Over(in, HAIR, Coverage(moustache));

        // The picture inside the ring.
        Over(c, in, Coverage(inside));
        return c;
    });
    t.Apply();
    return t;
}

// A white hand pointing its index finger up, the fingertip at the top centre, a dark rim
// all round and a blue cuff, so it reads on grass, sky and stands alike.
Texture Hand() {
    auto hand = [](Vec2 p) {
        float d = RoundRect(p, Vec2(64.0f, 90.0f), Vec2(10.0f, 34.0f), 10.0f);                  // index finger
        d = std::min(d, RoundRect(p, Vec2(70.0f, 42.0f), Vec2(26.0f, 26.0f), 14.0f));            // the fist
        for (float y : {58.0f, 42.0f, 27.0f}) d = std::min(d, CircleD(p, Vec2(92.0f, y), 9.0f));  // folded fingers
        d = std::min(d, Segment(p, Vec2(50.0f, 40.0f), Vec2(40.0f, 62.0f), 9.0f));              // thumb
        return d;
    };
    Texture t = Paint(128, 128, [&hand](Vec2 p) {
        Color c = Color::Clear();
        const float d = hand(p);
        const float cuff = RoundRect(p, Vec2(70.0f, 12.0f), Vec2(24.0f, 10.0f), 5.0f);
        Over(c, INK, Coverage(std::min(d, cuff) - 4.0f));
        Over(c, Color::White(), Coverage(d));
        // The creases between the folded fingers.
        for (float y : {50.0f, 35.0f})
            Over(c, Color::FromBytes(190, 196, 210), Coverage(std::max(d + 2.0f, Segment(p, Vec2(84.0f, y), Vec2(100.0f, y), 1.4f))));
        Over(c, Color::FromBytes(60, 110, 220), Coverage(cuff));
        return c;
    });
    t.Apply();
    return t;
}

// The portrait springs up when the coach comes in; while he talks his mouth opens and
// shuts about three times a second and he bobs a little.
void Pose(Animator& a, float scale, float bob, bool mouthOpen) {
    Transform& t = a.transform();
    t.localScale = Vec3(scale, scale, t.localScale.z);
    if (Image* face = a.gameObject().GetComponentInChildren<Image>(true)) {
        static const std::string shut = COACH, open = COACH_TALKING;
        const std::string& sprite = mouthOpen ? open : shut;
        if (face->sprite != sprite) face->sprite = sprite;
        if (auto* rt = face->GetComponent<RectTransform>()) rt->anchoredPosition = Vec2(0.0f, bob);
    }
}

// Whether the figure under the animator is on screen (the coach controller shows and hides it).
bool Shown(const Animator& a) { return a.gameObject().GetComponentInChildren<Image>() != nullptr; }

std::unique_ptr<IAnimatorController> CoachModel() {
    auto c = std::make_unique<AnimatorController>("Out");
    c->AddState(AnimatorState::Make("Out", 1.0f, true, [](Animator& a, float) { Pose(a, 0.4f, 0.0f, false); }));
    c->AddState(AnimatorState::Make("Entering", 0.35f, false,
                                    [](Animator& a, float t) { Pose(a, 0.4f + 0.6f * UiEasing::OutBack(t, 2.0f), 0.0f, false); }));
    c->AddState(AnimatorState::Make("Quiet", 1.0f, true, [](Animator& a, float) { Pose(a, 1.0f, 0.0f, false); }));
    c->AddState(AnimatorState::Make("Talking", 0.32f, true, [](Animator& a, float t) {
        const float k = t - std::floor(t);
        Pose(a, 1.0f, 3.0f * std::sin(k * 2.0f * 3.14159265f), k < 0.5f);
    }));
    c->AddTransition(AnimatorTransition::When("Out", "Entering", Shown));
    c->AddTransition(AnimatorTransition::AtExit("Entering", "Quiet"));
    c->AddTransition(AnimatorTransition::When("Quiet", "Talking", [](const Animator& a) { return a.GetBool("speaking"); }));
    c->AddTransition(AnimatorTransition::When("Talking", "Quiet", [](const Animator& a) { return !a.GetBool("speaking"); }));
    for (const char* state : {"Entering", "Quiet", "Talking"})
        c->AddTransition(AnimatorTransition::When(state, "Out", [](const Animator& a) { return !Shown(a); }));
    return c;
}

}  // namespace

void Register() {
    static const bool once = [] {
        TextureRegistry::Register(COACH, [] { return Portrait(false); });
        TextureRegistry::Register(COACH_TALKING, [] { return Portrait(true); });
        TextureRegistry::Register(HAND, Hand);
        AnimatorControllerRegistry::Register(COACH_MODEL, CoachModel);
        return true;
    }();
    (void)once;
}

CoachController* BuildCoach(GameObject& parent, const UiKit::Box& box, std::string_view name) {
    Register();
    GameObject* coach = UiKit::Node(parent, name, box);
    auto* controller = coach->AddComponent<CoachController>();
    auto* animator = coach->AddComponent<Animator>();
    animator->SetController(COACH_MODEL);
    // His tips come while the game stands still.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    controller->animator = animator;
    GameObject* figure = UiKit::Node(*coach, "Figure", UiKit::Center({0.0f, 0.0f}, box.size));
    Image* face = figure->AddComponent<Image>();
    face->sprite = COACH;
    face->preserveAspect = true;
    face->raycastTarget = false;
    controller->figure = figure;
    figure->SetActive(false);
    return controller;
}

namespace {
[[maybe_unused]] const bool registered = (Register(), true);
}

}  // namespace velmora::TutorialPictures
