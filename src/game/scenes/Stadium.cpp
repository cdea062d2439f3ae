#include "game/scenes/Stadium.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Light.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "engine/SpriteRenderer.h"
#include "game/common/GameLayers.h"
#include "game/common/TolvaneLogger.h"
#include "game/pitch/Footballer.h"
#include "game/pitch/PlayerModifier.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameDataCustomize.h"
#include "game/scenes/Pitch.h"

namespace velmora {
namespace {

// Real pitch sizes, metres. The goal line is z = 0 and the field runs towards +z.
constexpr float FIELD_HALF_WIDTH = 34.0f;
constexpr float FIELD_LENGTH = 105.0f;
constexpr float LINE_WIDTH = 0.2f;  // a little over the real 12 cm, so far lines survive rasterising
constexpr float PENALTY_AREA_HALF_WIDTH = 20.16f;
constexpr float PENALTY_AREA_DEPTH = 16.5f;
constexpr float GOAL_AREA_HALF_WIDTH = 9.16f;
constexpr float GOAL_AREA_DEPTH = 5.5f;
constexpr float PENALTY_SPOT = 11.0f;
constexpr float ARC_RADIUS = 9.15f;
constexpr float STRIPE_LENGTH = 5.25f;  // twenty mown bands along the field

struct Mood {
    Color skyTop, skyHorizon, skyGround, ambient, light, fog;
    Vec3 lightEuler;  // degrees; the light shines along its +z
    float lightIntensity;
    bool floodlights;
};

Mood MoodFor(StadiumMood m) {
    switch (m) {
        case StadiumMood::Day:
            return {Color(0.22f, 0.47f, 0.86f), Color(0.74f, 0.86f, 0.97f), Color(0.28f, 0.32f, 0.28f),
                    Color(0.50f, 0.53f, 0.58f), Color(1.0f, 0.97f, 0.90f), Color(0.72f, 0.82f, 0.92f),
                    Vec3(52.0f, 150.0f, 0.0f), 1.05f, false};
        case StadiumMood::Evening:
            return {Color(0.16f, 0.20f, 0.46f), Color(0.98f, 0.62f, 0.36f), Color(0.25f, 0.20f, 0.22f),
                    Color(0.46f, 0.40f, 0.44f), Color(1.0f, 0.72f, 0.48f), Color(0.80f, 0.60f, 0.50f),
                    Vec3(20.0f, 200.0f, 0.0f), 0.95f, false};
        case StadiumMood::Night:
        default:
            return {Color(0.01f, 0.02f, 0.07f), Color(0.07f, 0.10f, 0.20f), Color(0.05f, 0.05f, 0.07f),
                    Color(0.30f, 0.32f, 0.40f), Color(0.92f, 0.95f, 1.0f), Color(0.06f, 0.08f, 0.14f),
                    Vec3(65.0f, 170.0f, 0.0f), 1.0f, true};
    }
}

GameObject* Piece(Scene& scene, GameObject* parent, const char* name, const char* mesh, const Vec3& pos,
                  const Vec3& scale, Color color, const Vec3& euler = Vec3(0.0f)) {
    GameObject* o = scene.CreateObject(name, &parent->transform());
    o->layer = GameLayers::Stadium;
    o->transform().localPosition = pos;
    o->transform().localScale = scale;
    o->transform().localRotation = Euler(euler);
    auto* r = o->AddComponent<MeshRenderer>(mesh, color);
    r->castShadows = false;
    return o;
}

// The painted lines, gathered into one flat mesh: a hundred little boxes would cost a
// hundred draws every frame.
class LinePainter {
public:
    // A line on the grass from a to b (both on the ground).
    void Line(Vec3 a, Vec3 b) {
        Vec3 d = b - a;
        d.y = 0.0f;
        float len = glm::length(d);
        if (len < 1e-4f) return;
        Vec3 side = glm::normalize(Vec3(d.z, 0.0f, -d.x)) * (LINE_WIDTH * 0.5f);
        const Vec3 lift(0.0f, 0.012f, 0.0f);
        Quad(a - side + lift, a + side + lift, b + side + lift, b - side + lift);
    }
    // An arc round c, angles in degrees measured from +z towards +x.
    void Arc(Vec3 c, float radius, float from, float to, int segments) {
        for (int i = 0; i < segments; ++i) {
            float a0 = (from + (to - from) * i / segments) * DEG2RAD;
            float a1 = (from + (to - from) * (i + 1) / segments) * DEG2RAD;
            // Run each piece a little past its ends so neighbours overlap without gaps.
            Vec3 p0 = c + Vec3(std::sin(a0), 0.0f, std::cos(a0)) * radius;
            Vec3 p1 = c + Vec3(std::sin(a1), 0.0f, std::cos(a1)) * radius;
            Vec3 ext = glm::normalize(p1 - p0) * (LINE_WIDTH * 0.5f);
            Line(p0 - ext, p1 + ext);
        }
    }
    Mesh Take() {
        mesh_.RecalculateBounds();
        return std::move(mesh_);
    }

private:
    void Quad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
        uint32_t a = mesh_.AddVertex(p0, VEC3_UP, Vec2(0.5f));
        uint32_t b = mesh_.AddVertex(p1, VEC3_UP, Vec2(0.5f));
        uint32_t c = mesh_.AddVertex(p2, VEC3_UP, Vec2(0.5f));
        uint32_t d = mesh_.AddVertex(p3, VEC3_UP, Vec2(0.5f));
        mesh_.AddTriangle(a, b, c);
        mesh_.AddTriangle(a, c, d);
    }
    Mesh mesh_;
};

const char* const MARKINGS_MESH = "StadiumMarkings";

Mesh PaintMarkings() {
    LinePainter paint;
    const float w = FIELD_HALF_WIDTH, L = FIELD_LENGTH;
    paint.Line(Vec3(-w - LINE_WIDTH * 0.5f, 0, 0), Vec3(w + LINE_WIDTH * 0.5f, 0, 0));  // goal line
    paint.Line(Vec3(-w, 0, 0), Vec3(-w, 0, L));
    paint.Line(Vec3(w, 0, 0), Vec3(w, 0, L));
    paint.Line(Vec3(-w, 0, L * 0.5f), Vec3(w, 0, L * 0.5f));  // halfway line
    paint.Arc(Vec3(0, 0, L * 0.5f), ARC_RADIUS, 0.0f, 360.0f, 48);
    for (auto [hw, depth] : {std::pair{PENALTY_AREA_HALF_WIDTH, PENALTY_AREA_DEPTH},
                             std::pair{GOAL_AREA_HALF_WIDTH, GOAL_AREA_DEPTH}}) {
        paint.Line(Vec3(-hw, 0, 0), Vec3(-hw, 0, depth));
        paint.Line(Vec3(hw, 0, 0), Vec3(hw, 0, depth));
        paint.Line(Vec3(-hw - LINE_WIDTH * 0.5f, 0, depth), Vec3(hw + LINE_WIDTH * 0.5f, 0, depth));
    }
    // The "D": the part of the circle round the penalty spot outside the area.
    float half = std::acos((PENALTY_AREA_DEPTH - PENALTY_SPOT) / ARC_RADIUS) * RAD2DEG;
    paint.Arc(Vec3(0, 0, PENALTY_SPOT), ARC_RADIUS, -half, half, 16);
    // Corner arcs at the goal line's ends.
    paint.Arc(Vec3(w, 0, 0), 1.0f, 270.0f, 360.0f, 6);
    paint.Arc(Vec3(-w, 0, 0), 1.0f, 0.0f, 90.0f, 6);
    return paint.Take();
}

void Markings(Scene& scene, GameObject* root) {
    if (!Meshes::Has(MARKINGS_MESH)) Meshes::Add(MARKINGS_MESH, PaintMarkings());
    GameObject* lines = Piece(scene, root, "Markings", MARKINGS_MESH, Vec3(0.0f), Vec3(1.0f), Color(0.96f, 0.96f, 0.94f));
    Piece(scene, lines, "PenaltySpot", "Disc", Vec3(0, 0.013f, PENALTY_SPOT), Vec3(0.24f, 1, 0.24f),
          Color(0.96f, 0.96f, 0.94f));
}

void Goal(Scene& scene, GameObject* root) {
    GameObject* goal = scene.CreateObject("GoalFrame", &root->transform());
    const Color white(0.97f, 0.97f, 0.97f);
    // The look sits on the physics frame, so both take their sizes from PitchSize.
    const float r = PitchSize::POST_RADIUS;
    const float half = PitchSize::GOAL_WIDTH * 0.5f + r, top = PitchSize::GOAL_HEIGHT + r;
    // The cylinder is 1 wide and 2 tall, so its scale is (diameter, length / 2, diameter).
    Piece(scene, goal, "PostLeftLook", "Cylinder", Vec3(half, top * 0.5f, 0), Vec3(2 * r, (top + r) * 0.5f, 2 * r), white);
    Piece(scene, goal, "PostRightLook", "Cylinder", Vec3(-half, top * 0.5f, 0), Vec3(2 * r, (top + r) * 0.5f, 2 * r),
          white);
    Piece(scene, goal, "CrossbarLook", "Cylinder", Vec3(0, top, 0), Vec3(2 * r, half + r, 2 * r), white,
          Vec3(0, 0, 90));
    // Thin back stanchions that hold the net up.
    const Color grey(0.75f, 0.76f, 0.78f);
    for (float x : {half, -half}) {
        Piece(scene, goal, "Stanchion", "Cylinder", Vec3(x, top * 0.5f, -2.0f), Vec3(0.05f, top * 0.5f, 0.05f), grey);
        Piece(scene, goal, "Stay", "Cylinder", Vec3(x, top, -1.0f), Vec3(0.05f, 1.0f, 0.05f), grey, Vec3(90, 0, 0));
    }
    GameObject* net = Piece(scene, goal, "NetLook", "GoalNet", Vec3(0, 0, 0), Vec3(1.0f), Color::White());
    auto* nr = net->GetComponent<MeshRenderer>();
    Material& m = nr->material();
    m.SetMainTexture("proc/net");
    m.blend = BlendMode::Cutout;
    m.doubleSided = true;
    m.textureScale = Vec2(1.0f / 0.16f);  // the net's uv is in metres; one mesh hole every 16 cm
}

// A stand: a sloped bank of seats full of spectators, facing the pitch, with a roof.
void Stand(Scene& scene, GameObject* root, const char* name, Vec3 frontCentre, float length, float yaw, float depth,
           float rise, bool roof) {
    GameObject* s = scene.CreateObject(name, &root->transform());
    s->layer = GameLayers::Stadium;
    s->transform().localPosition = frontCentre;
    s->transform().localRotation = Euler(0.0f, yaw, 0.0f);
    // Local frame: x along the stand, -z back away from the pitch, the crowd faces +z.
    float slope = std::atan2(rise, depth) * RAD2DEG;
    float bank = std::sqrt(depth * depth + rise * rise);
    GameObject* crowd = Piece(scene, s, "Crowd", "Quad", Vec3(0, 1.2f + rise * 0.5f, -depth * 0.5f),
                              Vec3(length, bank, 1.0f), Color::White(), Vec3(slope, 180.0f, 0.0f));
    crowd->tag = "crowd";  // the audience swaps its picture as it stirs and cheers
    Material& cm = crowd->GetComponent<MeshRenderer>()->material();
    cm.SetMainTexture("proc/crowd");
    cm.textureScale = Vec2(length / 12.0f, bank / 6.0f);
    Piece(scene, s, "FrontWall", "Box", Vec3(0, 0.6f, 0.1f), Vec3(length, 1.2f, 0.3f), Color(0.20f, 0.22f, 0.27f));
    const float wall = rise + 2.2f;  // just over the back row's heads
    Piece(scene, s, "BackWall", "Box", Vec3(0, wall * 0.5f, -depth - 0.4f), Vec3(length + 1.0f, wall, 0.8f),
          Color(0.28f, 0.30f, 0.36f));
    if (roof)
        Piece(scene, s, "Roof", "Box", Vec3(0, wall + 3.0f, -depth * 0.55f), Vec3(length + 2.0f, 0.4f, depth * 0.95f),
              Color(0.82f, 0.84f, 0.88f), Vec3(-8.0f, 0.0f, 0.0f));
}

void Boards(Scene& scene, GameObject* root) {
    GameObject* b = scene.CreateObject("Boards", &root->transform());
    auto board = [&](Vec3 pos, float length, float yaw) {
        GameObject* o = Piece(scene, b, "Board", "Box", pos + Vec3(0, 0.45f, 0), Vec3(length, 0.9f, 0.12f),
                              Color::White(), Vec3(0, yaw, 0));
        Material& m = o->GetComponent<MeshRenderer>()->material();
        m.SetMainTexture("proc/board");
        m.shader = "Unlit";  // boards are lit from inside, so they read in any light
    };
    for (float x = -30.0f; x <= 30.0f; x += 12.0f) board(Vec3(x, 0, -5.0f), 12.0f, 0.0f);
    for (float z = 4.0f; z <= 60.0f; z += 12.0f) {
        board(Vec3(FIELD_HALF_WIDTH + 4.0f, 0, z), 12.0f, 90.0f);
        board(Vec3(-FIELD_HALF_WIDTH - 4.0f, 0, z), 12.0f, -90.0f);
    }
}

void Floodlights(Scene& scene, GameObject* root, bool lit) {
    GameObject* f = scene.CreateObject("Floodlights", &root->transform());
    for (Vec3 base : {Vec3(44, 0, -18), Vec3(-44, 0, -18), Vec3(44, 0, 70), Vec3(-44, 0, 70)}) {
        Piece(scene, f, "Mast", "Cylinder", base + Vec3(0, 16, 0), Vec3(0.6f, 16.0f, 0.6f), Color(0.35f, 0.36f, 0.40f));
        GameObject* lamp = Piece(scene, f, "Lamps", "Box", base + Vec3(0, 32.5f, 0), Vec3(5.0f, 2.5f, 0.6f),
                                 lit ? Color(1.0f, 1.0f, 0.92f) : Color(0.55f, 0.57f, 0.60f));
        lamp->transform().LookAt(Vec3(0, 0, 20));
        if (!lit) continue;
        Material& m = lamp->GetComponent<MeshRenderer>()->material();
        m.shader = "Unlit";
        GameObject* glow = scene.CreateObject("Glow", &f->transform());
        glow->layer = GameLayers::Stadium;
        glow->transform().localPosition = base + Vec3(0, 32.5f, 0);
        auto* sr = glow->AddComponent<SpriteRenderer>();
        sr->size = Vec2(16.0f);
        sr->color = Color(1.0f, 0.97f, 0.85f, 0.8f);
        sr->additive = true;
        sr->sprite = "proc/dot";
    }
}

void Sky(Scene& scene, GameObject* root, const Mood& mood) {
    auto* rs = root->AddComponent<RenderSettings>();
    rs->skyTopColor = mood.skyTop;
    rs->skyHorizonColor = mood.skyHorizon;
    rs->skyGroundColor = mood.skyGround;
    rs->ambientLight = mood.ambient;
    rs->fog = true;
    rs->fogColor = mood.fog;
    rs->fogStartDistance = 90.0f;
    rs->fogEndDistance = 320.0f;
    if (!Light::Main(scene)) {
        GameObject* sun = scene.CreateObject("Sun", &root->transform());
        sun->transform().localRotation = Euler(mood.lightEuler);
        auto* l = sun->AddComponent<Light>();
        l->color = mood.light;
        l->intensity = mood.lightIntensity;
    }
}

// The shirt the player equipped; a stored number outside the catalogue (an old or damaged
// save) falls back to the first shirt rather than a blank one.
std::string WornShirtTexture() {
    const int shirt = GameDataCustomize::GetEquippedShirt();
    std::string path = GConfig::Get().GetShirtTexturePath(shirt);
    if (path.empty()) {
        TolvaneLogger::Warning("Customize : equipped shirt " + std::to_string(shirt) + " is unknown, wearing shirt 0");
        path = GConfig::Get().GetShirtTexturePath(0);
    }
    return path;
}

// The kicker stands by the ball as a footballer figure until the match gives it a look of its own.
void DressKicker(Scene& scene) {
    GameObject* spot = scene.Find("ShootPosition");
    Transform* kicker = spot ? spot->transform().Find("KickView/Player") : nullptr;
    if (!kicker || kicker->gameObject().GetComponentInChildren<Footballer>(true)) return;
    GameObject* look = scene.CreateObject("PlayerLook", kicker);
    look->transform().localRotation = Euler(0.0f, 180.0f, 0.0f);  // the figure faces +z; the kick goes to -z
    FootballerKit kit;
    kit.shirtTexture = WornShirtTexture();
    kit.hair = Color(0.55f, 0.36f, 0.2f);
    Footballer* f = Footballer::Build(scene, *look, kit, FootballerRole::Kicker);
    f->animator = kicker->gameObject().GetComponent<Animator>();
    // The player's own clothes: the equipped shirt and hat and the timed items running.
    auto* dress = look->AddComponent<PlayerModifier>();
    dress->figure = f;
    look->AddComponent<TimedItemChecker>();
}

void EnsureCamera(Scene& scene) {
    if (!scene.FindObjectsOfType<Camera>(true).empty()) return;
    Vec3 spot(0.0f, 0.0f, 20.0f);
    if (GameObject* s = scene.Find("ShootPosition")) spot = s->transform().position();
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    // Behind and above the ball, looking over it at the goal.
    Vec3 toGoal = glm::normalize(Vec3(-spot.x, 0.0f, -spot.z));
    cam->transform().localPosition = spot - toGoal * 4.5f + Vec3(0.0f, 1.7f, 0.0f);
    cam->transform().LookAt(Vec3(0.0f, 1.3f, 0.0f));
    auto* c = cam->AddComponent<Camera>();
    c->fieldOfView = 52.0f;
    c->nearClipPlane = 0.1f;
    c->farClipPlane = 600.0f;
}

}  // namespace

StadiumMood MoodOfWorld(int world) {
    if (world <= 0) return StadiumMood::Day;
    if (world == 1) return StadiumMood::Evening;
    return StadiumMood::Night;
}

GameObject* BuildStadium(Scene& scene, int world) {
    if (GameObject* existing = scene.Find("Stadium")) return existing;
    const Mood mood = MoodFor(MoodOfWorld(world));
    GameObject* root = scene.CreateObject("Stadium");
    root->layer = GameLayers::Stadium;
    Sky(scene, root, mood);

    // The field and the strip of grass round it, mown in bands across the length.
    GameObject* grass = Piece(scene, root, "Grass", "Plane", Vec3(0, 0, FIELD_LENGTH * 0.5f - 4.0f),
                              Vec3((2 * FIELD_HALF_WIDTH + 16.0f) / 10.0f, 1.0f, (FIELD_LENGTH + 24.0f) / 10.0f),
                              Color::White());
    Material& gm = grass->GetComponent<MeshRenderer>()->material();
    gm.SetMainTexture("proc/grass");
    gm.textureScale = Vec2(6.0f, (FIELD_LENGTH + 24.0f) / (2.0f * STRIPE_LENGTH));
    Piece(scene, root, "Surround", "Plane", Vec3(0, -0.02f, 40.0f), Vec3(40.0f, 1.0f, 40.0f), Color(0.16f, 0.30f, 0.14f));

    Markings(scene, root);
    Goal(scene, root);
    Boards(scene, root);
    // The stand behind the goal is open to the sky, so the world's sky shows over it.
    Stand(scene, root, "StandBehindGoal", Vec3(0, 0, -10.0f), 84.0f, 0.0f, 16.0f, 9.0f, false);
    Stand(scene, root, "StandLeft", Vec3(FIELD_HALF_WIDTH + 8.0f, 0, 44.0f), 112.0f, -90.0f, 16.0f, 10.0f, true);
    Stand(scene, root, "StandRight", Vec3(-FIELD_HALF_WIDTH - 8.0f, 0, 44.0f), 112.0f, 90.0f, 16.0f, 10.0f, true);
    // The far end and the four corners close the bowl, so no view (the kicker's pose from
    // the goal, the fly-in) finds the edge of the world.
    Stand(scene, root, "StandFar", Vec3(0, 0, FIELD_LENGTH + 8.0f), 84.0f, 180.0f, 16.0f, 9.0f, true);
    const float cx = FIELD_HALF_WIDTH + 6.0f;
    Stand(scene, root, "StandCorner", Vec3(cx, 0, -8.0f), 20.0f, -45.0f, 14.0f, 9.0f, false);
    Stand(scene, root, "StandCorner", Vec3(-cx, 0, -8.0f), 20.0f, 45.0f, 14.0f, 9.0f, false);
    Stand(scene, root, "StandCorner", Vec3(cx, 0, FIELD_LENGTH + 6.0f), 20.0f, -135.0f, 14.0f, 9.0f, true);
    Stand(scene, root, "StandCorner", Vec3(-cx, 0, FIELD_LENGTH + 6.0f), 20.0f, 135.0f, 14.0f, 9.0f, true);
    Floodlights(scene, root, mood.floodlights);
    DressKicker(scene);
    EnsureCamera(scene);
    return root;
}

}  // namespace velmora
