#include "game/scenes/PitchObjects.h"

#include <string>

#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/CapsuleCollider.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Texture.h"
#include "game/common/GameLayers.h"
#include "game/match/GoalDetector.h"
#include "game/pitch/AudienceManager.h"
#include "game/pitch/CoinCollider.h"
#include "game/pitch/CoinController.h"
#include "game/pitch/Collectible.h"
#include "game/pitch/CollectibleGift.h"
#include "game/pitch/DuckController.h"
#include "game/pitch/DuckMove.h"
#include "game/pitch/DuckTarget.h"
#include "game/pitch/Footballer.h"
#include "game/pitch/GiftController.h"
#include "game/pitch/GoalieController.h"
#include "game/pitch/GoalieModifier.h"
#include "game/pitch/GoalieParry.h"
#include "game/pitch/GoalieRootMotionController.h"
#include "game/pitch/GoalieScript.h"
#include "game/pitch/HumanWallScript.h"
#include "game/pitch/PinController.h"
#include "game/pitch/PointEffect.h"
#include "game/pitch/SegmentController.h"
#include "game/pitch/SegmentsManager.h"
#include "game/pitch/TargetCollider.h"
#include "game/pitch/TargetController.h"
#include "game/pitch/WallCreator.h"

namespace velmora {
namespace {

using namespace PitchTemplates;

// Effects spawned where something happened; they clear themselves away.
constexpr const char* SEGMENT_HIT_EFFECT = "Effects/SegmentHit";
constexpr const char* PIN_HIT_EFFECT = "Effects/PinHit";
constexpr const char* BOX_OPEN_EFFECT = "Effects/BoxOpen";
constexpr const char* GIFT_GLOW_EFFECT = "Effects/GiftGlow";

const Color KEEPER_SKIN{0.93f, 0.76f, 0.62f, 1.0f};
const Color DEFENDER_SHIRT{0.85f, 0.12f, 0.15f, 1.0f};
const Color TARGET_RED{0.9f, 0.1f, 0.12f, 1.0f};
const Color PIN_WHITE{0.96f, 0.96f, 0.94f, 1.0f};
const Color PENALTY_RED{0.85f, 0.05f, 0.05f, 1.0f};
const Color BUCKET_BLUE{0.15f, 0.4f, 0.85f, 1.0f};
const Color COIN_GOLD{1.0f, 0.82f, 0.15f, 1.0f};

GameObject* Child(Scene& scene, GameObject* parent, const char* name, const Vec3& localPosition = Vec3(0.0f)) {
    GameObject* o = scene.CreateObject(name, &parent->transform());
    o->transform().localPosition = localPosition;
    return o;
}

MeshRenderer* Look(Scene& scene, GameObject* parent, const char* mesh, const Color& color, const Vec3& localPosition,
                   const Vec3& localScale, const Quat& localRotation = QuatIdentity()) {
    GameObject* o = Child(scene, parent, "Look", localPosition);
    o->transform().localScale = localScale;
    o->transform().localRotation = localRotation;
    return o->AddComponent<MeshRenderer>(mesh, color);
}

// A one-off burst that is gone once its particles are.
ParticleSystem* Burst(GameObject* o, const Color& color, int count, float speed, bool playOnAwake) {
    auto* p = o->AddComponent<ParticleSystem>();
    p->looping = false;
    p->playOnAwake = playOnAwake;
    p->duration = 0.5f;
    p->rateOverTime = 0.0f;
    p->bursts = {ParticleSystem::Burst{0.0f, count}};
    p->startLifetime = ParticleRange(0.4f, 0.8f);
    p->startSpeed = ParticleRange(speed * 0.5f, speed);
    p->startSize = ParticleRange(0.08f, 0.2f);
    p->startColor = color;
    p->shape = ParticleShape::Sphere;
    p->shapeRadius = 0.2f;
    p->simulationSpace = ParticleSimulationSpace::World;
    return p;
}

// Effects that play once where they are created and then remove themselves.
GameObject* MakeEffect(Scene& scene, const char* name, const Color& color, int count, float speed, float life) {
    GameObject* o = scene.CreateObject(name);
    o->layer = GameLayers::Effects;
    Burst(o, color, count, speed, true);
    scene.Destroy(o, life);
    return o;
}

GameObject* MakeFreezeElectric(Scene& scene) {
    GameObject* o = MakeEffect(scene, FREEZE_ELECTRIC, Color(0.55f, 0.9f, 1.0f, 1.0f), 40, 2.5f, 1.5f);
    auto* p = o->GetComponent<ParticleSystem>();
    p->additive = true;
    p->shapeRadius = 0.6f;
    p->startColorMax = Color(1.0f, 1.0f, 1.0f, 1.0f);
    return o;
}

GameObject* MakePointEffect(Scene& scene) {
    GameObject* o = scene.CreateObject(POINT_EFFECT);
    o->layer = GameLayers::Effects;
    auto* text = o->AddComponent<TextMesh>();
    // Seven tenths of a metre a line: readable from the shooting spot, 20 m and more away.
    text->characterSize = 0.7f;
    text->fontSize = 10;
    text->bold = true;
    text->outlineColor = Color(0.0f, 0.0f, 0.0f, 0.8f);
    auto* fx = o->AddComponent<PointEffect>();
    fx->textMesh = text;
    GameObject* icon = Child(scene, o, "CoinIcon", Vec3(0.45f, 0.0f, 0.0f));  // world +x: the screen's left
    auto* sprite = icon->AddComponent<SpriteRenderer>();
    sprite->sprite = PointEffect::COIN_PICTURE;
    sprite->size = Vec2(0.62f);
    icon->SetActive(false);
    fx->coinIcon = sprite;
    return o;
}

// ---- Keeper ----

// The keeper stands on the goal line; the body is a kinematic box the animations move,
// and the hands reach above the head, so a lying keeper covers a body's length plus an arm.
GameObject* MakeGoalie(Scene& scene) {
    GameObject* root = scene.CreateObject(GOALIE);
    auto* ctl = root->AddComponent<GoalieController>();

    GameObject* appear = Child(scene, root, "AppearEffect", Vec3(0.0f, 1.0f, 0.4f));
    Burst(appear, Color(1.0f, 1.0f, 1.0f, 0.8f), 30, 2.0f, true);
    appear->SetActive(false);
    ctl->particles = appear;

    GameObject* body = Child(scene, root, "GoalieBody", Vec3(0.0f, 0.95f, 0.4f));
    body->tag = "goaliebody";
    body->AddComponent<BoxCollider>(Vec3(0.55f, 1.9f, 0.35f));
    body->AddComponent<GoalieParry>();
    auto* rb = body->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    auto* animator = body->AddComponent<Animator>();
    animator->SetController("Goalie");
    auto* motion = body->AddComponent<GoalieRootMotionController>();
    motion->animator = animator;
    auto* goalie = body->AddComponent<GoalieScript>();
    goalie->animator = animator;
    goalie->rootMotionController = motion;

    GameObject* hands = Child(scene, body, "Hands", Vec3(0.0f, 1.15f, 0.0f));
    hands->tag = "goaliebody";
    hands->AddComponent<BoxCollider>(Vec3(0.9f, 0.45f, 0.3f));
    hands->AddComponent<GoalieParry>();

    // The figure stands with its feet at the bottom of the body box; the shirt is the
    // keeper's level's, set by the modifier.
    GameObject* lookRoot = Child(scene, body, "Look", Vec3(0.0f, -0.95f, 0.0f));
    FootballerKit kit;
    kit.skin = KEEPER_SKIN;
    kit.shorts = Color(0.12f, 0.12f, 0.14f);
    kit.socks = Color(0.12f, 0.12f, 0.14f);
    kit.forearms = Color(0.9f, 0.9f, 0.9f);
    kit.hands = Color(0.98f, 0.62f, 0.12f);  // bright gloves read against any shirt
    kit.hair = Color(0.1f, 0.08f, 0.06f);
    Footballer* figure = Footballer::Build(scene, *lookRoot, kit, FootballerRole::Keeper);
    figure->animator = animator;
    auto* outlook = lookRoot->AddComponent<GoalieModifier>();
    outlook->figure = figure;
    goalie->outlook = outlook;

    body->SetActive(false);
    ctl->goalie = goalie;
    return root;
}

// ---- Wall ----

GameObject* MakeDefender(Scene& scene) {
    GameObject* o = scene.CreateObject(DEFENDER);
    o->tag = "wall";
    // Shoulder to shoulder at the wall's 0.8 m spacing, and feet flat on the grass: no
    // gap a ball fits through until the defenders leave the ground.
    auto* collider = o->AddComponent<BoxCollider>(Vec3(2.0f * HumanWallScript::BODY_RADIUS, 1.8f, 0.4f));
    collider->SetCenter(Vec3(0.0f, 0.9f, 0.0f));
    auto* animator = o->AddComponent<Animator>();
    animator->SetController("Defender");
    auto* script = o->AddComponent<HumanWallScript>();
    script->animator = animator;
    FootballerKit kit;
    kit.shirt = DEFENDER_SHIRT;
    kit.shorts = Color(0.95f, 0.95f, 0.95f);
    kit.socks = DEFENDER_SHIRT;
    kit.hair = Color(0.12f, 0.09f, 0.07f);
    Footballer* figure = Footballer::Build(scene, *o, kit, FootballerRole::Defender);
    figure->animator = animator;
    script->figure = figure;
    return o;
}

// ---- Targets ----

// A round board facing the kicker. The board is turned so its own y axis points at the
// kicker: scaling x and z widens it in the goal mouth, y stays its thickness.
GameObject* MakeTarget(Scene& scene) {
    GameObject* root = scene.CreateObject(TARGET);
    root->tag = "target";  // the boost lessons move and freeze it
    auto* ctl = root->AddComponent<TargetController>();

    GameObject* board = Child(scene, root, "TargetBoard", Vec3(0.0f, 0.0f, 0.3f));
    board->transform().localRotation = Euler(90.0f, 0.0f, 0.0f);
    board->transform().localScale = Vec3(1.0f, 0.04f, 1.0f);
    board->AddComponent<MeshRenderer>("Cylinder", TARGET_RED);
    // A white ring and a red bull on the face towards the kicker (the board's +y).
    Look(scene, board, "Cylinder", Color(0.97f, 0.97f, 0.95f), Vec3(0.0f, 0.1f, 0.0f), Vec3(0.74f, 1.0f, 0.74f))->castShadows =
        false;
    Look(scene, board, "Cylinder", TARGET_RED, Vec3(0.0f, 0.2f, 0.0f), Vec3(0.5f, 1.0f, 0.5f))->castShadows = false;
    // Deep enough that a fast ball can't step through it between two physics steps.
    auto* trigger = board->AddComponent<BoxCollider>(Vec3(1.0f, 16.0f, 1.0f));
    trigger->SetTrigger(true);
    auto* rb = board->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.8f);  // a hit spin fades over about two seconds
    rb->SetMaxAngularVelocity(30.0f);
    board->AddComponent<TargetCollider>()->parent = ctl;
    GameObject* label = Child(scene, board, "Label", Vec3(0.0f, 1.4f, 0.0f));
    // Undo the board's thinness, or the label would be squashed to nothing.
    label->transform().localScale = Vec3(1.0f, 1.0f / 0.04f, 1.0f);
    auto* labelText = label->AddComponent<TextMesh>();
    // Half the board: the points it pays, readable from the spot.
    labelText->characterSize = 0.5f;
    labelText->color = Color::White();
    labelText->outlineColor = Color(0.3f, 0.0f, 0.0f, 0.9f);
    labelText->bold = true;
    ctl->target = board;
    ctl->pointTextMesh = labelText;

    GameObject* pointText = MakePointEffect(scene);
    pointText->name = "PointText";
    pointText->transform().SetParent(&root->transform(), false);
    pointText->GetComponent<TextMesh>()->color = Color(1.0f, 0.86f, 0.2f, 1.0f);
    pointText->SetActive(false);
    ctl->pointText = pointText;

    GameObject* hit = Child(scene, root, "HitParticles");
    ctl->hitParticles = Burst(hit, Color(1.0f, 1.0f, 1.0f, 1.0f), 25, 3.0f, false);
    GameObject* fire = Child(scene, root, "HitFireParticles");
    ctl->hitFireParticles = Burst(fire, Color(1.0f, 0.5f, 0.1f, 1.0f), 40, 4.0f, false);
    return root;
}

// ---- Goal segments ----

struct SegmentDef {
    const char* name;
    float x, y;  // centre
    int factor;
    Color color;
};

GameObject* MakeSegments(Scene& scene) {
    GameObject* root = scene.CreateObject(SEGMENTS);
    root->tag = "segments";
    root->AddComponent<SegmentsManager>();
    // Three columns of 2.44 m and two rows of 1.22 m fill the 7.32 x 2.44 mouth. World +x
    // is the kicker's left.
    constexpr float W = 2.44f, H = 1.22f;
    const SegmentDef defs[] = {
        {"TopLeft", W, 1.5f * H, 3, Color(1.0f, 0.3f, 0.15f, 0.5f)},
        {"TopMiddle", 0.0f, 1.5f * H, 1, Color(0.25f, 0.6f, 1.0f, 0.45f)},
        {"TopRight", -W, 1.5f * H, 3, Color(1.0f, 0.3f, 0.15f, 0.5f)},
        {"BottomLeft", W, 0.5f * H, 2, Color(1.0f, 0.8f, 0.1f, 0.5f)},
        {"BottomMiddle", 0.0f, 0.5f * H, 1, Color(0.25f, 0.6f, 1.0f, 0.45f)},
        {"BottomRight", -W, 0.5f * H, 2, Color(1.0f, 0.8f, 0.1f, 0.5f)},
    };
    for (const SegmentDef& d : defs) {
        GameObject* s = Child(scene, root, d.name, Vec3(d.x, d.y, -0.2f));
        auto* trigger = s->AddComponent<BoxCollider>(Vec3(W - 0.02f, H - 0.02f, 0.3f));
        trigger->SetTrigger(true);
        s->AddComponent<Animator>()->SetController("Segment");
        auto* seg = s->AddComponent<SegmentController>();
        seg->segmentFactor = d.factor;
        seg->scoreAmount = 4;
        seg->hitParticleTemplate = SEGMENT_HIT_EFFECT;
        MeshRenderer* look = Look(scene, s, "Quad", d.color, Vec3(0.0f), Vec3(W - 0.06f, H - 0.06f, 1.0f));
        look->materials[0].blend = BlendMode::Transparent;
        look->materials[0].doubleSided = true;
        look->castShadows = false;
        // Its value, big and outlined, so the kicker reads what each part of the goal pays.
        GameObject* label = Child(scene, s, "Value", Vec3(0.0f, 0.0f, 0.05f));
        auto* text = label->AddComponent<TextMesh>();
        text->characterSize = 0.62f;
        text->bold = true;
        text->color = Color::White();
        text->outlineColor = Color(0.05f, 0.05f, 0.1f, 0.9f);
        seg->valueLabel = text;
    }
    // Segments cover the whole mouth and score every goal themselves.
    if (auto* goal = scene.FindObjectOfType<GoalDetector>(true)) goal->SetEnabled(false);
    return root;
}

// ---- Pins and buckets ----

// The pin's own up axis lies horizontal (pointing at the kicker) and its length stands
// along its own z, so the tilt test reads 0 while it stands. The root only places it, so a
// level may turn the group without laying the pins down.
GameObject* AddPin(Scene& scene, GameObject* parent, const Vec3& at, PinType type, int score, const Color& color) {
    const bool bucket = type == PinType::Bucket;
    const float width = bucket ? 0.5f : 0.24f;
    const float height = bucket ? 0.55f : 0.8f;
    GameObject* pin = Child(scene, parent, bucket ? "Bucket" : "Pin", at + Vec3(0.0f, height * 0.5f, 0.0f));
    pin->transform().localRotation = Euler(90.0f, 0.0f, 0.0f);
    pin->AddComponent<BoxCollider>(Vec3(width, width, height))->SetMaterial({0.2f, 0.5f, 0.0f});
    auto* rb = pin->AddComponent<Rigidbody>();
    rb->SetMass(bucket ? 2.0f : 1.2f);
    rb->SetAngularDrag(0.2f);
    auto* ctl = pin->AddComponent<PinController>();
    ctl->pinType = type;
    ctl->scoreAmount = score;
    ctl->hitParticleTemplate = PIN_HIT_EFFECT;
    // The cylinder mesh stands along its y axis: turn it back upright inside the pin.
    Look(scene, pin, "Cylinder", color, Vec3(0.0f), Vec3(width, height * 0.5f, width), Euler(-90.0f, 0.0f, 0.0f));
    return pin;
}

GameObject* MakePinGroup(Scene& scene, const char* name, PinType type, int score, const Color& color) {
    GameObject* root = scene.CreateObject(name);
    AddPin(scene, root, Vec3(0.0f), type, score, color);
    return root;
}

GameObject* MakePinTriangle(Scene& scene) {
    GameObject* root = scene.CreateObject(PIN_TRIANGLE);
    // Rows of 1, 2 and 3 pins, 0.45 m apart, going away from the kicker (-z), close enough
    // that a falling pin takes its neighbours with it.
    constexpr float GAP = 0.45f;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= row; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(row) * 0.5f) * GAP;
            AddPin(scene, root, Vec3(x, 0.0f, -static_cast<float>(row) * GAP), PinType::Pin, 9, PIN_WHITE);
        }
    return root;
}

// ---- Ducks ----

constexpr const char* DUCK_SPRITE = "sprites/duck.png";

bool InEllipse(int x, int y, float cx, float cy, float rx, float ry) {
    const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// A yellow duck in profile, beak to the right of the picture. The sprite lies in the
// duck's plane and the flight turns the duck round with its direction, so the picture's
// right always points the way it flies.
Texture MakeDuckPicture() {
    constexpr int W = 96, H = 64;
    Texture t(W, H, Color(0.0f, 0.0f, 0.0f, 0.0f));
    const Color body{1.0f, 0.84f, 0.15f, 1.0f}, wing{0.93f, 0.66f, 0.08f, 1.0f}, beak{1.0f, 0.45f, 0.05f, 1.0f},
        eye{0.05f, 0.05f, 0.05f, 1.0f};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Color c(0.0f, 0.0f, 0.0f, 0.0f);
            if (InEllipse(x, y, 40, 24, 30, 16) || InEllipse(x, y, 12, 30, 10, 6)) c = body;  // body and tail
            if (InEllipse(x, y, 68, 42, 14, 14)) c = body;                                      // head
            if (InEllipse(x, y, 88, 39, 8, 4)) c = beak;
            if (InEllipse(x, y, 36, 30, 18, 9)) c = wing;
            if (InEllipse(x, y, 72, 47, 2.5f, 2.5f)) c = eye;
            t.SetPixel(x, y, c);
        }
    t.Apply();
    return t;
}

GameObject* AddDuckSprite(Scene& scene, GameObject* duck) {
    GameObject* sprite = Child(scene, duck, "DuckSprite");
    auto* r = sprite->AddComponent<SpriteRenderer>();
    r->sprite = DUCK_SPRITE;
    r->size = Vec2(0.9f, 0.6f);
    // Lying in the duck's plane, so the turn at the edge of its box shows it facing the
    // other way.
    r->billboard = false;
    r->sortingOrder = 1;
    // A dark halo round it, so a yellow duck stands out against a yellow crowd too.
    GameObject* halo = Child(scene, sprite, "DuckHalo", Vec3(0.0f, 0.0f, 0.01f));
    auto* h = halo->AddComponent<SpriteRenderer>();
    h->sprite = DUCK_SPRITE;
    h->size = Vec2(1.12f, 0.8f);
    h->color = Color(0.05f, 0.1f, 0.35f, 0.95f);
    h->billboard = false;
    sprite->AddComponent<Animator>()->SetController("Duck");
    return sprite;
}

GameObject* MakeDuckTarget(Scene& scene, const char* name, bool crossing) {
    GameObject* duck = scene.CreateObject(name);
    duck->transform().localPosition = Vec3(0.0f, 2.5f, 6.0f);
    duck->AddComponent<SphereCollider>(0.4f);
    auto* move = duck->AddComponent<DuckMove>();
    move->speed = Vec2(2.5f, 0.4f);
    move->minArea = Vec2(-5.0f, 1.2f);
    move->maxArea = Vec2(5.0f, 3.8f);
    move->spawnArea = crossing ? Rect(-8.0f, 1.5f, 16.0f, 1.5f) : Rect(-4.0f, 1.5f, 8.0f, 1.8f);
    move->enableRotation = !crossing;
    auto* target = duck->AddComponent<DuckTarget>();
    target->points = 8;
    target->enableOutofScreenMiss = crossing;
    target->duckSprite = AddDuckSprite(scene, duck);
    target->duckMove = move;
    return duck;
}

// ---- Coins and boxes ----

GameObject* MakeCoin(Scene& scene) {
    GameObject* root = scene.CreateObject(COIN);
    root->transform().localPosition = Vec3(0.0f, 1.5f, 4.0f);
    auto* ctl = root->AddComponent<CoinController>();
    ctl->rangeMinX = -3.0f;
    ctl->rangeMaxX = 3.0f;
    ctl->rangeMinY = 0.6f;
    ctl->rangeMaxY = 2.2f;
    ctl->turnsVisible = 2;

    GameObject* coin = Child(scene, root, "Coin");
    coin->AddComponent<SphereCollider>(0.45f)->SetTrigger(true);
    coin->AddComponent<CoinCollider>();
    Look(scene, coin, "Cylinder", COIN_GOLD, Vec3(0.0f), Vec3(0.8f, 0.05f, 0.8f), Euler(90.0f, 0.0f, 0.0f));
    coin->SetActive(false);
    ctl->coin = coin->GetComponent<CoinCollider>();

    GameObject* text = MakePointEffect(scene);
    text->name = "CoinText";
    text->transform().SetParent(&root->transform(), false);
    text->SetActive(false);
    ctl->pointEffect = text->GetComponent<PointEffect>();
    GameObject* particles = Child(scene, root, "CollectParticles");
    ctl->particles = Burst(particles, COIN_GOLD, 30, 3.0f, false);
    particles->SetActive(false);
    return root;
}

// A box that falls from the duck and opens where it lands.
GameObject* MakeBoxBody(Scene& scene, const char* name, const Color& color) {
    GameObject* box = scene.CreateObject(name);
    box->AddComponent<BoxCollider>(Vec3(0.5f))->SetMaterial({0.1f, 0.8f, 0.0f});
    auto* rb = box->AddComponent<Rigidbody>();
    rb->SetMass(1.0f);
    rb->SetDrag(0.3f);
    Look(scene, box, "Box", color, Vec3(0.0f), Vec3(0.5f));
    return box;
}

GameObject* MakeMysteryBox(Scene& scene) {
    GameObject* box = MakeBoxBody(scene, MYSTERY_BOX, Color(0.55f, 0.3f, 0.85f, 1.0f));
    box->AddComponent<Collectible>()->hitParticleTemplate = BOX_OPEN_EFFECT;
    return box;
}

GameObject* MakeGiftBox(Scene& scene) {
    GameObject* box = MakeBoxBody(scene, GIFT_BOX, Color(0.95f, 0.2f, 0.45f, 1.0f));
    box->AddComponent<CollectibleGift>()->hitParticleTemplate = GIFT_GLOW_EFFECT;
    return box;
}

VELMORA_TEXTURE(DUCK_SPRITE, MakeDuckPicture);

VELMORA_TEMPLATE(GOALIE, MakeGoalie);
VELMORA_TEMPLATE(DEFENDER, MakeDefender);
VELMORA_TEMPLATE(TARGET, MakeTarget);
VELMORA_TEMPLATE(SEGMENTS, MakeSegments);
VELMORA_TEMPLATE(PIN, [](Scene& s) { return MakePinGroup(s, PIN, PinType::Pin, 9, PIN_WHITE); });
VELMORA_TEMPLATE(BUCKET, [](Scene& s) { return MakePinGroup(s, BUCKET, PinType::Bucket, 12, BUCKET_BLUE); });
VELMORA_TEMPLATE(PENALTY_PIN, [](Scene& s) { return MakePinGroup(s, PENALTY_PIN, PinType::Pin, -9, PENALTY_RED); });
VELMORA_TEMPLATE(PIN_TRIANGLE, MakePinTriangle);
VELMORA_TEMPLATE(DUCK_TARGET, [](Scene& s) { return MakeDuckTarget(s, DUCK_TARGET, false); });
VELMORA_TEMPLATE(DUCK_TARGET_CROSSING, [](Scene& s) { return MakeDuckTarget(s, DUCK_TARGET_CROSSING, true); });
VELMORA_TEMPLATE(COIN, MakeCoin);
VELMORA_TEMPLATE(MYSTERY_BOX, MakeMysteryBox);
VELMORA_TEMPLATE(GIFT_BOX, MakeGiftBox);
VELMORA_TEMPLATE(FREEZE_ELECTRIC, MakeFreezeElectric);
VELMORA_TEMPLATE(POINT_EFFECT, MakePointEffect);
VELMORA_TEMPLATE(SEGMENT_HIT_EFFECT, [](Scene& s) {
    return MakeEffect(s, SEGMENT_HIT_EFFECT, Color(1.0f, 0.9f, 0.4f, 1.0f), 30, 3.0f, 1.5f);
});
VELMORA_TEMPLATE(PIN_HIT_EFFECT, [](Scene& s) {
    return MakeEffect(s, PIN_HIT_EFFECT, Color(1.0f, 1.0f, 1.0f, 1.0f), 15, 2.0f, 1.0f);
});
VELMORA_TEMPLATE(BOX_OPEN_EFFECT, [](Scene& s) {
    return MakeEffect(s, BOX_OPEN_EFFECT, COIN_GOLD, 40, 3.5f, 1.5f);
});
VELMORA_TEMPLATE(GIFT_GLOW_EFFECT, [](Scene& s) {
    return MakeEffect(s, GIFT_GLOW_EFFECT, Color(1.0f, 0.6f, 0.8f, 1.0f), 25, 1.5f, 2.0f);
});

// ---- Scene-wide objects ----

GameObject* MakeCourierDuck(Scene& scene) {
    GameObject* duck = scene.CreateObject("DuckDropoff");
    duck->transform().localPosition = DuckController::ENTRY_POSITION;
    auto* collider = duck->AddComponent<SphereCollider>(0.45f);
    auto* move = duck->AddComponent<DuckMove>();
    move->speed = Vec2(2.2f, 0.3f);
    move->minArea = Vec2(-5.5f, 2.0f);
    move->maxArea = Vec2(5.5f, 4.0f);
    // It comes in from either side, high over the box.
    move->spawnPoints = {Vec3(-9.0f, 3.0f, 8.5f), Vec3(9.0f, 3.3f, 8.5f)};
    auto* ctl = duck->AddComponent<DuckController>();
    ctl->rounds = 3;
    ctl->duckMove = move;
    ctl->mycollider = collider;
    ctl->duckSprite = AddDuckSprite(scene, duck);
    GameObject* hit = Child(scene, duck, "HitParticles");
    ctl->hitParticles = Burst(hit, Color(1.0f, 1.0f, 1.0f, 1.0f), 20, 2.0f, false);
    return duck;
}

// Rows of spectators behind the goal, stepping up like a stand.
GameObject* MakeStands(Scene& scene) {
    GameObject* stands = scene.CreateObject("Stands");
    stands->layer = GameLayers::Stadium;
    const Color shirts[] = {{0.9f, 0.2f, 0.2f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}, {0.2f, 0.35f, 0.85f, 1.0f},
                            {1.0f, 0.8f, 0.2f, 1.0f}};
    int n = 0;
    for (int row = 0; row < 4; ++row)
        for (int seat = 0; seat < 24; ++seat, ++n) {
            const Vec3 at(-17.25f + 1.5f * static_cast<float>(seat) + (row % 2) * 0.75f, 1.6f + 1.1f * row,
                          -14.0f - 1.4f * row);
            GameObject* guy = Child(scene, stands, "Spectator", at);
            guy->tag = "spectator";
            guy->layer = GameLayers::Stadium;
            auto* r = guy->AddComponent<SpriteRenderer>();
            r->color = shirts[n % 4];
            r->size = Vec2(0.6f, 1.0f);
            r->billboardUpright = true;
        }
    stands->AddComponent<AudienceManager>();
    return stands;
}

}  // namespace

PitchObjectsBuilt BuildPitchObjects(Scene& scene) {
    Scene::BuildScope scope(scene);
    PitchObjectsBuilt built;

    built.wall = scene.CreateObject("Wall");
    // Active, so the match objects find it by name; the loader switches it off in
    // levels without a wall, before its first frame.
    built.wall->AddComponent<WallCreator>()->defenderTemplate = DEFENDER;

    built.duckDropoff = MakeCourierDuck(scene);
    built.stands = MakeStands(scene);

    built.giftDisplay = scene.CreateObject("GiftDisplay");
    GameObject* icon = Child(scene, built.giftDisplay, "GiftIcon");
    icon->AddComponent<SpriteRenderer>()->sprite = "sprites/gift.png";
    built.giftDisplay->AddComponent<GiftController>()->giftIcon = icon;
    return built;
}

}  // namespace velmora
