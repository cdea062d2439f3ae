#include "game/scenes/Pitch.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Canvas.h"
#include "engine/CapsuleCollider.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/Text.h"
#include "engine/TrailRenderer.h"
#include "game/common/GameLayers.h"
#include "game/kick/BallController.h"
#include "game/kick/CollisionManager.h"
#include "game/kick/MultiBallController.h"
#include "game/kick/SpinController.h"
#include "game/match/ShootoutController.h"
#include "game/pitch/GoalNet.h"
#include "game/pitch/GoalPostSound.h"
#include "game/wind/WindController.h"
#include "game/wind/WindMeter.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"
#include "game/uikit/UiStyle.h"

namespace velmora {
namespace {

constexpr float BALL_WIDTH = PitchSize::BALL_RADIUS * 2.0f;

// The ball's effects, hidden until the ball shows them. Looping ones (the flames, the
// swirl) run while shown; one-shots (the grow puff, the split flash) play a single burst
// each time the ball shows them.
struct EffectLook {
    bool looping;
    float rate;        // particles per second while looping
    int burst;         // particles at once, for a one-shot
    ParticleRange lifetime;
    ParticleRange speed;
    ParticleRange size;
    Color color;
    Color colorMax;
    ParticleShape shape;
    float radius;
};

GameObject* Effect(Scene& scene, GameObject* ball, const char* name, const EffectLook& look) {
    GameObject* e = scene.CreateObject(name, &ball->transform());
    e->layer = GameLayers::Effects;
    auto* p = e->AddComponent<ParticleSystem>();
    p->looping = look.looping;
    p->duration = look.looping ? 1.0f : 0.6f;
    p->rateOverTime = look.looping ? look.rate : 0.0f;
    if (!look.looping) p->bursts = {ParticleSystem::Burst{0.0f, look.burst}};
    p->startLifetime = look.lifetime;
    p->startSpeed = look.speed;
    p->startSize = look.size;
    p->startColor = look.color;
    p->startColorMax = look.colorMax;
    p->shape = look.shape;
    p->shapeRadius = look.radius;
    // Flames and sparks stay where they were given off, so a flying ball leaves them behind.
    p->simulationSpace = ParticleSimulationSpace::World;
    p->additive = true;
    p->colorOverLifetimeEnabled = true;
    p->colorOverLifetime = ColorGradient(Color(1.0f, 1.0f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));
    e->SetActive(false);
    return e;
}

const Color FLAME(1.0f, 0.45f, 0.05f, 0.9f);
const Color FLAME_TIP(1.0f, 0.85f, 0.2f, 0.9f);

// A puff of grass and chalk where the ball strikes the wall, the keeper or the frame;
// it plays once and goes.
GameObject* MakeBallHit(Scene& scene) {
    GameObject* o = scene.CreateObject(BALL_HIT_EFFECT);
    o->layer = GameLayers::Effects;
    auto* p = o->AddComponent<ParticleSystem>();
    p->looping = false;
    p->playOnAwake = true;
    p->duration = 0.4f;
    p->rateOverTime = 0.0f;
    p->bursts = {ParticleSystem::Burst{0.0f, 16}};
    p->startLifetime = ParticleRange(0.3f, 0.6f);
    p->startSpeed = ParticleRange(1.0f, 2.5f);
    p->startSize = ParticleRange(0.05f, 0.12f);
    p->startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    p->shape = ParticleShape::Sphere;
    p->shapeRadius = 0.1f;
    p->simulationSpace = ParticleSimulationSpace::World;
    scene.Destroy(o, 1.0f);
    return o;
}

VELMORA_TEMPLATE(BALL_HIT_EFFECT, MakeBallHit);

// The ball is a unit sphere scaled to its width, so its local scale is its width:
// the multiball split places its copies one scale to each side.
GameObject* MakeBall(Scene& scene) {
    GameObject* ball = scene.CreateObject("Ball");
    ball->tag = "ball";
    ball->transform().localScale = Vec3(BALL_WIDTH);
    auto* collider = ball->AddComponent<SphereCollider>(0.5f);
    collider->SetMaterial({BallTuning::BOUNCINESS, BallTuning::FRICTION, BallTuning::ROLLING_FRICTION});
    auto* rb = ball->AddComponent<Rigidbody>();
    rb->SetMass(BallTuning::MASS);
    rb->SetDrag(BallTuning::DRAG);
    rb->SetAngularDrag(BallTuning::ANGULAR_DRAG);
    // A kicked ball moves more than its own width per step: sweep it.
    rb->SetContinuousCollision(true);
    // Panels, so its spin and its curl show.
    ball->AddComponent<MeshRenderer>("Sphere", Color::White())->material().SetMainTexture("proc/ball");
    // A streak behind a flying ball, thinning and fading to nothing at its tail.
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = BALL_WIDTH * 0.7f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1.0f, 1.0f, 1.0f, 0.45f);
    trail->endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto* hit = ball->AddComponent<AudioSource>();
    hit->clip = "SndBallHit";
    ball->AddComponent<SpinController>();
    ball->AddComponent<MultiBallController>();
    auto* bc = ball->AddComponent<BallController>();
    bc->hitParticleTemplate = BALL_HIT_EFFECT;
    // Sizes are in the ball's local space: the ball is scaled to its width.
    // Flames as big as the ball itself around a burning ball: it reads as on fire from the spot.
    bc->fireEffect = Effect(scene, ball, "FireEffect",
                            {true, 70.0f, 0, {0.15f, 0.3f}, {0.8f, 1.6f}, {0.18f, 0.4f}, FLAME, FLAME_TIP,
                             ParticleShape::Sphere, 0.55f});
    bc->tornadoEffect = Effect(scene, ball, "TornadoEffect",
                               {true, 30.0f, 0, {0.3f, 0.5f}, {1.0f, 1.5f}, {0.05f, 0.1f},
                                Color(0.85f, 0.9f, 1.0f, 0.6f), Color(1.0f, 1.0f, 1.0f, 0.6f), ParticleShape::Cone,
                                0.6f});
    bc->fireGroundEffect = Effect(scene, ball, "FireGroundEffect",
                                  {false, 0.0f, 30, {0.3f, 0.6f}, {1.0f, 2.5f}, {0.06f, 0.14f}, FLAME, FLAME_TIP,
                                   ParticleShape::Hemisphere, 0.5f});
    bc->multiballSplitEffect = Effect(scene, ball, "MultiballSplitEffect",
                                      {false, 0.0f, 24, {0.2f, 0.4f}, {2.0f, 4.0f}, {0.04f, 0.1f},
                                       bc->multiballColor, Color(1.0f, 1.0f, 1.0f, 1.0f), ParticleShape::Sphere, 0.5f});
    return ball;
}

VELMORA_TEMPLATE(BALL_TEMPLATE, MakeBall);

GameObject* Box(Scene& scene, Transform* parent, const char* name, const Vec3& center, const Vec3& size,
                const PhysicsMaterial& m) {
    GameObject* o = scene.CreateObject(name, parent);
    o->transform().localPosition = center;
    o->AddComponent<BoxCollider>(size)->SetMaterial(m);
    return o;
}

GameObject* Bar(Scene& scene, Transform* parent, const char* name, const Vec3& center, float length,
                const Quat& rotation) {
    // Painted aluminium: a lively bounce off the woodwork.
    static const PhysicsMaterial metal{0.85f, 0.4f, 0.0f};
    GameObject* o = scene.CreateObject(name, parent);
    o->tag = "goal";
    o->transform().localPosition = center;
    o->transform().localRotation = rotation;
    o->AddComponent<CapsuleCollider>(PitchSize::POST_RADIUS, length)->SetMaterial(metal);
    o->AddComponent<GoalPostSound>();
    return o;
}

}  // namespace

PitchObjects BuildPitch(Scene& scene, const Vec3& spot) {
    PitchObjects p;
    p.root = scene.CreateObject("Pitch");
    p.root->AddComponent<CollisionManager>();

    // Grass: takes some of the bounce and grips a rolling ball.
    p.ground = Box(scene, nullptr, "Ground", Vec3(0.0f, -0.5f, 20.0f), Vec3(120.0f, 1.0f, 160.0f),
                   PhysicsMaterial{0.75f, 0.8f, 0.0f});
    p.ground->tag = "ground";

    p.goal = scene.CreateObject("Goal");
    Transform* g = &p.goal->transform();
    const float r = PitchSize::POST_RADIUS;
    const float halfOuter = PitchSize::GOAL_WIDTH * 0.5f + r;  // post centres
    const float barY = PitchSize::GOAL_HEIGHT + r;
    Bar(scene, g, "PostLeft", Vec3(halfOuter, barY * 0.5f, 0.0f), barY + r, QuatIdentity());
    Bar(scene, g, "PostRight", Vec3(-halfOuter, barY * 0.5f, 0.0f), barY + r, QuatIdentity());
    Bar(scene, g, "Crossbar", Vec3(0.0f, barY, 0.0f), 2.0f * halfOuter + 2.0f * r, Euler(0.0f, 0.0f, 90.0f));

    // The net: back, sides and roof. No bounce, and the GoalNet takes the rest of the speed.
    static const PhysicsMaterial netting{0.0f, 1.0f, 0.0f};
    const float d = PitchSize::NET_DEPTH;
    const float t = 0.05f;
    const float h = PitchSize::GOAL_HEIGHT + 2.0f * r;
    GameObject* net = scene.CreateObject("Net", g);
    net->tag = "net";
    Transform* n = &net->transform();
    for (GameObject* panel : {
             Box(scene, n, "NetBack", Vec3(0.0f, h * 0.5f, -d - t * 0.5f), Vec3(2.0f * halfOuter + 0.2f, h, t), netting),
             Box(scene, n, "NetLeft", Vec3(halfOuter + r + t * 0.5f, h * 0.5f, -d * 0.5f), Vec3(t, h, d), netting),
             Box(scene, n, "NetRight", Vec3(-halfOuter - r - t * 0.5f, h * 0.5f, -d * 0.5f), Vec3(t, h, d), netting),
             Box(scene, n, "NetRoof", Vec3(0.0f, h + t * 0.5f, -d * 0.5f - r), Vec3(2.0f * halfOuter + 0.2f, t, d),
                 netting),
         }) {
        panel->tag = "net";
        panel->AddComponent<GoalNet>();
    }

    // The volume a scoring ball enters: just behind the line, inside the frame.
    p.goalTrigger = scene.CreateObject("GoalTrigger", g);
    p.goalTrigger->tag = "goaltrigger";
    p.goalTrigger->transform().localPosition = Vec3(0.0f, PitchSize::GOAL_HEIGHT * 0.5f, -0.6f);
    p.goalTrigger->AddComponent<BoxCollider>(Vec3(PitchSize::GOAL_WIDTH, PitchSize::GOAL_HEIGHT, 0.8f))->SetTrigger(true);

    p.shootPosition = scene.CreateObject("ShootPosition");
    p.shootPosition->transform().localPosition = spot;
    GameObject* ball = scene.Instantiate(BALL_TEMPLATE, spot + Vec3(0.0f, PitchSize::BALL_RADIUS, 0.0f),
                                         QuatIdentity(), &p.shootPosition->transform());
    p.ball = ball ? ball->GetComponent<BallController>() : nullptr;
    return p;
}

WindController* BuildWind(Scene& scene) {
    Scene::BuildScope scope(scene);
    namespace P = UiPictures;
    namespace S = UiStyle;
    // The meter sits on the HUD's layer under the score, right of the star gauge and clear of
    // the boost names that show mid-screen: a pill with a spinning propellor, the arrow the way
    // the wind blows and its strength. A calm level never shows it.
    Canvas* canvas = UiKit::MakeCanvas(scene, "WindCanvas", S::ORDER_HUD);
    GameObject* meterObject = UiKit::Node(canvas->gameObject(), "WindMeter", UiKit::TopLeft({76.0f, -86.0f}, {128.0f, 44.0f}));
    auto* meter = meterObject->AddComponent<WindMeter>();
    Image* panel = UiKit::Panel(*meterObject, "Panel", UiKit::Center({0.0f, 0.0f}, {128.0f, 44.0f}), S::PANEL, P::PILL);
    meter->panel = &panel->gameObject();
    Image* blades = UiKit::Icon(panel->gameObject(), "WindPropellor", UiKit::Left({6.0f, 0.0f}, {32.0f, 32.0f}),
                                P::ICON_PROPELLOR, S::TEXT_SOFT);
    meter->propellorAnimator = UiKit::Animate(blades->gameObject(), UiAnimations::SPIN);
    meter->propellor = &blades->gameObject();
    Image* arrow = UiKit::Icon(panel->gameObject(), "WindArrow", UiKit::Center({-6.0f, 0.0f}, {28.0f, 24.0f}),
                               P::ICON_ARROW, S::GOLD);
    meter->arrowAnimator = UiKit::Animate(arrow->gameObject(), UiAnimations::WIND_ARROW);
    meter->arrow = &arrow->gameObject();
    meter->windText = UiKit::Label(panel->gameObject(), "WindText", UiKit::Right({-10.0f, 2.0f}, {44.0f, 38.0f}), "",
                                   S::FONT_BODY, S::WHITE, TextAnchor::MiddleRight);
    // The stop-wind boost's burst is the boost's own card and sound; the meter just goes.
    GameObject* burst = UiKit::Node(*meterObject, "WindParticles", UiKit::Center({0.0f, 0.0f}, {1.0f, 1.0f}));
    burst->SetActive(false);
    meter->particles = burst;

    auto* wind = scene.CreateObject("Wind")->AddComponent<WindController>();
    wind->windMeter = meter;
    std::vector<ShootoutController*> shots = scene.FindObjectsOfType<ShootoutController>();
    if (!shots.empty()) wind->shootoutController = shots.front();
    return wind;
}

}  // namespace velmora
