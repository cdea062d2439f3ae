#include "game/pitch/Footballer.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/pitch/FootballerMeshes.h"

namespace velmora {
namespace {

using Pose = Footballer::Pose;
constexpr float PI = 3.14159265f;
// A new state's pose takes over from the last one over this long, so nothing snaps.
constexpr float BLEND_SECONDS = 0.12f;

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
float Fract(float t) { return t - std::floor(t); }

Pose Mix(const Pose& a, const Pose& b, float t) {
    Pose p;
    for (size_t i = 0; i < p.angles.size(); ++i) p.angles[i] = glm::mix(a.angles[i], b.angles[i], t);
    p.hips = glm::mix(a.hips, b.hips, t);
    return p;
}

// Limb helpers, in the player's own terms. `right` is the player's right (+x).
// An arm raised `forward` (0 hanging, 90 pointing ahead, 180 straight up), `out` to the
// side (abducted; negative crosses in front of the body) and bent `elbow` at the elbow.
void Arm(Pose& p, bool right, float forward, float out, float elbow) {
    p.angles[right ? Footballer::UPPER_ARM_R : Footballer::UPPER_ARM_L] = Vec3(-forward, 0.0f, right ? out : -out);
    p.angles[right ? Footballer::FOREARM_R : Footballer::FOREARM_L] = Vec3(-elbow, 0.0f, 0.0f);
}
// A leg with the thigh lifted `lift` forward (negative: behind), the knee bent `knee` and
// the foot flat on the ground unless `toe` points it down.
void Leg(Pose& p, bool right, float lift, float knee, float toe = 0.0f, float out = 0.0f) {
    p.angles[right ? Footballer::THIGH_R : Footballer::THIGH_L] = Vec3(-lift, 0.0f, right ? out : -out);
    p.angles[right ? Footballer::SHIN_R : Footballer::SHIN_L] = Vec3(knee, 0.0f, 0.0f);
    p.angles[right ? Footballer::FOOT_R : Footballer::FOOT_L] = Vec3(lift - knee + toe, 0.0f, 0.0f);
}
// The upper body leaning `lean` forward, turned `twist` and tilted `side` towards the
// player's left; the head keeps looking ahead unless it `nod`s (negative looks up).
void Body(Pose& p, float lean, float twist = 0.0f, float side = 0.0f, float nod = 0.0f) {
    p.angles[Footballer::SPINE] = Vec3(lean, twist, side);
    p.angles[Footballer::HEAD] = Vec3(nod - lean * 0.5f, -twist * 0.5f, 0.0f);
}

// A timeline of poses, eased from key to key.
struct Key {
    float t;
    Pose pose;
};
Pose Sample(const std::vector<Key>& keys, float t) {
    if (t <= keys.front().t) return keys.front().pose;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].t)
            return Mix(keys[i - 1].pose, keys[i].pose, Smooth((t - keys[i - 1].t) / (keys[i].t - keys[i - 1].t)));
    return keys.back().pose;
}

// ---- The kicker ----

Pose Standing(float breath) {
    Pose p;
    Body(p, 2.0f + breath, 0.0f, 0.0f, 0.0f);
    Arm(p, false, 4.0f, 9.0f, 14.0f);
    Arm(p, true, 4.0f, 9.0f, 14.0f);
    Leg(p, false, 2.0f, 4.0f, 0.0f, 3.0f);
    Leg(p, true, 2.0f, 4.0f, 0.0f, 3.0f);
    return p;
}

Pose Stride(bool rightAhead) {
    Pose p;
    Body(p, 14.0f, rightAhead ? -8.0f : 8.0f);
    Leg(p, rightAhead, 38.0f, 30.0f);
    Leg(p, !rightAhead, -28.0f, 60.0f, 30.0f);
    Arm(p, rightAhead, -30.0f, 12.0f, 70.0f);
    Arm(p, !rightAhead, 40.0f, 12.0f, 80.0f);
    p.hips.y = -0.03f;
    return p;
}

// Run-up, strike with the right foot (the ball lies at the kicker's right) as the match
// strikes the ball, follow-through and settling: keyed on the shot's normalised time.
const std::vector<Key>& ShootKeys() {
    static const std::vector<Key> keys = [] {
        Pose plant;  // the last stride: left foot reaching for the plant, right leg cocked
        Body(plant, 8.0f, 10.0f, 6.0f);
        Leg(plant, false, 30.0f, 18.0f);
        Leg(plant, true, -30.0f, 80.0f, 30.0f);
        Arm(plant, false, 30.0f, 45.0f, 30.0f);
        Arm(plant, true, -20.0f, 30.0f, 30.0f);
        Pose back = plant;  // full backswing over the planted foot
        Body(back, -4.0f, 18.0f, 12.0f);
        Leg(back, false, 12.0f, 22.0f);
        Leg(back, true, -42.0f, 112.0f, 40.0f, 4.0f);
        Arm(back, false, 25.0f, 80.0f, 15.0f);
        Arm(back, true, -30.0f, 40.0f, 20.0f);
        Pose strike = back;  // the instep meets the ball
        Body(strike, 4.0f, 0.0f, 14.0f);
        Leg(strike, true, 35.0f, 22.0f, 45.0f, 19.0f);  // swung in to the ball beside the plant
        Pose follow = strike;  // the leg swings on high, arms out for balance
        Body(follow, -16.0f, -16.0f, 8.0f);
        Leg(follow, true, 88.0f, 6.0f, 40.0f, 6.0f);
        Leg(follow, false, 0.0f, 18.0f, 20.0f);
        Arm(follow, false, 20.0f, 70.0f, 15.0f);
        Arm(follow, true, 10.0f, 65.0f, 15.0f);
        follow.hips.y = 0.04f;
        Pose land = Standing(0.0f);
        Leg(land, true, 30.0f, 45.0f);
        Body(land, 10.0f);
        return std::vector<Key>{{0.0f, Standing(0.0f)}, {0.11f, Stride(false)}, {0.23f, Stride(true)},
                                {0.34f, plant},        {0.41f, back},          {0.444f, strike},
                                {0.56f, follow},       {0.76f, land},          {1.0f, Standing(0.0f)}};
    }();
    return keys;
}

Pose Celebrate(float t) {
    const float f = Fract(t);
    const float pump = std::abs(std::sin(f * 2.0f * PI * 2.0f));
    Pose p;
    Body(p, -10.0f, 0.0f, 0.0f, -14.0f);
    Arm(p, false, 150.0f, 40.0f, 25.0f + 55.0f * pump);
    Arm(p, true, 150.0f, 40.0f, 80.0f - 55.0f * pump);
    Leg(p, false, 10.0f + 20.0f * pump, 25.0f * pump, 30.0f * pump);
    Leg(p, true, 10.0f + 20.0f * pump, 25.0f * pump, 30.0f * pump);
    p.hips.y = 0.1f * pump;
    return p;
}

Pose Disappointed(float t) {
    const float sway = std::sin(Fract(t) * 2.0f * PI);
    Pose p;
    Body(p, 24.0f, 0.0f, 4.0f * sway, 24.0f);
    // Hands on the head.
    Arm(p, false, 145.0f, 55.0f, 125.0f);
    Arm(p, true, 145.0f, 55.0f, 125.0f);
    Leg(p, false, 8.0f, 12.0f, 0.0f, 4.0f);
    Leg(p, true, 8.0f, 12.0f, 0.0f, 4.0f);
    p.hips.y = -0.02f;
    return p;
}

Pose KickerPose(std::string_view state, float t) {
    if (state == "Shoot") return Sample(ShootKeys(), std::min(t, 1.0f));
    if (state == "Celebrate") return Celebrate(t);
    if (state == "Disappointed") return Disappointed(t);
    Pose p = Standing(1.5f * std::sin(Fract(t) * 2.0f * PI));
    if (state == "Ready") {
        // Up on the toes, shaking the arms loose.
        const float bounce = std::abs(std::sin(Fract(t) * 2.0f * PI * 2.0f));
        p.hips.y = 0.025f * bounce;
        Leg(p, false, 4.0f, 8.0f, 12.0f * bounce, 4.0f);
        Leg(p, true, 4.0f, 8.0f, 12.0f * bounce, 4.0f);
        Arm(p, false, 12.0f, 14.0f, 30.0f);
        Arm(p, true, 12.0f, 14.0f, 30.0f);
    }
    return p;
}

// ---- The keeper ----

Pose KeeperStance(float t) {
    const float bounce = std::sin(Fract(t) * 2.0f * PI * 2.0f);
    Pose p;
    Body(p, 24.0f, 0.0f, 0.0f, -16.0f);
    Leg(p, false, 38.0f, 62.0f, 0.0f, 14.0f);
    Leg(p, true, 38.0f, 62.0f, 0.0f, 14.0f);
    Arm(p, false, 38.0f, 42.0f, 48.0f);
    Arm(p, true, 38.0f, 42.0f, 48.0f);
    p.hips.y = -0.12f + 0.015f * bounce;
    return p;
}

// The saves. The keeper's body already rolls and travels with the save's curves; the
// limbs reach: arms over the head towards the ball, the leading leg pushing off.
Pose KeeperSave(std::string_view state, float t, int direction) {
    const bool toRight = direction > 0;  // the side the body rolls to, in the keeper's own terms
    const float k = Smooth(t / 0.22f);
    Pose save;
    if (state == "SaveMiddleUp") {
        Body(save, -6.0f, 0.0f, 0.0f, -20.0f);
        Arm(save, false, 172.0f, 14.0f, 8.0f);
        Arm(save, true, 172.0f, 14.0f, 8.0f);
        Leg(save, false, 12.0f, 30.0f, 30.0f, 6.0f);
        Leg(save, true, 12.0f, 30.0f, 30.0f, 6.0f);
    } else if (state == "SaveMiddleDown") {
        Body(save, 40.0f, 0.0f, 0.0f, -10.0f);
        Arm(save, false, 62.0f, 12.0f, 20.0f);
        Arm(save, true, 62.0f, 12.0f, 20.0f);
        Leg(save, false, 80.0f, 118.0f, 0.0f, 16.0f);
        Leg(save, true, 80.0f, 118.0f, 0.0f, 16.0f);
    } else {
        const bool high = state == "SaveCloseSideUp" || state == "SaveLongUp";
        const bool close = state == "SaveCloseSideUp" || state == "SaveCloseSideDown";
        // Both arms towards the ball's side: the leading one straight out past the head
        // (lower for a low ball), the other one across over the head.
        const float lead = high ? 150.0f : 122.0f;
        Body(save, 6.0f, 0.0f, toRight ? -12.0f : 12.0f, -10.0f);
        Arm(save, toRight, 8.0f, lead, 4.0f);
        Arm(save, !toRight, close ? 24.0f : 12.0f, lead + 70.0f, 16.0f);
        Leg(save, toRight, 8.0f, 8.0f, 30.0f, 18.0f);
        Leg(save, !toRight, 30.0f, 70.0f, 30.0f, 4.0f);
    }
    return Mix(KeeperStance(0.0f), save, k);
}

// ---- The wall ----

Pose DefenderPose(std::string_view state, float t) {
    Pose p;
    const float breath = std::sin(Fract(t) * 2.0f * PI);
    // Hands crossed in front, shoulders braced.
    Body(p, 5.0f + breath, 0.0f, 0.0f, -4.0f);
    Arm(p, false, 28.0f, -14.0f, 48.0f);
    Arm(p, true, 28.0f, -14.0f, 48.0f);
    Leg(p, false, 4.0f, 8.0f, 0.0f, 2.0f);
    Leg(p, true, 4.0f, 8.0f, 0.0f, 2.0f);
    if (state != "Jump") return p;
    const float s = std::clamp(t, 0.0f, 1.0f);
    Pose crouch = p, air = p;
    Body(crouch, 18.0f);
    Leg(crouch, false, 40.0f, 70.0f);
    Leg(crouch, true, 40.0f, 70.0f);
    crouch.hips.y = -0.12f;
    Body(air, -4.0f, 0.0f, 0.0f, -10.0f);
    Leg(air, false, 18.0f, 34.0f, 30.0f, 4.0f);
    Leg(air, true, 18.0f, 34.0f, 30.0f, 4.0f);
    if (s < 0.15f) return Mix(p, crouch, Smooth(s / 0.15f));
    if (s < 0.3f) return Mix(crouch, air, Smooth((s - 0.15f) / 0.15f));
    if (s < 0.7f) return air;
    if (s < 0.85f) return Mix(air, crouch, Smooth((s - 0.7f) / 0.15f));
    return Mix(crouch, p, Smooth((s - 0.85f) / 0.15f));
}

// ---- Building ----

const Color EYES{0.07f, 0.06f, 0.06f, 1.0f};
const Color SOLE{0.32f, 0.32f, 0.34f, 1.0f};

struct BoneDef {
    Footballer::Bone bone;
    int parent;  // -1: the figure's root
    const char* name;
    Vec3 at;
    const char* mesh;
};
const BoneDef BONES[] = {
    {Footballer::HIPS, -1, "Hips", {0.0f, 1.0f, 0.0f}, FootballerMeshes::PELVIS},
    {Footballer::SPINE, Footballer::HIPS, "Spine", {0.0f, 0.05f, 0.0f}, FootballerMeshes::TORSO},
    {Footballer::HEAD, Footballer::SPINE, "Head", {0.0f, 0.5f, 0.0f}, FootballerMeshes::HEAD},
    {Footballer::UPPER_ARM_L, Footballer::SPINE, "UpperArmL", {-0.205f, 0.43f, 0.0f}, FootballerMeshes::UPPER_ARM},
    {Footballer::FOREARM_L, Footballer::UPPER_ARM_L, "ForearmL", {0.0f, -0.29f, 0.0f}, FootballerMeshes::FOREARM},
    {Footballer::UPPER_ARM_R, Footballer::SPINE, "UpperArmR", {0.205f, 0.43f, 0.0f}, FootballerMeshes::UPPER_ARM},
    {Footballer::FOREARM_R, Footballer::UPPER_ARM_R, "ForearmR", {0.0f, -0.29f, 0.0f}, FootballerMeshes::FOREARM},
    {Footballer::THIGH_L, Footballer::HIPS, "ThighL", {-0.095f, -0.05f, 0.0f}, FootballerMeshes::THIGH},
    {Footballer::SHIN_L, Footballer::THIGH_L, "ShinL", {0.0f, -0.45f, 0.0f}, FootballerMeshes::SHIN},
    {Footballer::FOOT_L, Footballer::SHIN_L, "FootL", {0.0f, -0.43f, 0.0f}, FootballerMeshes::BOOT},
    {Footballer::THIGH_R, Footballer::HIPS, "ThighR", {0.095f, -0.05f, 0.0f}, FootballerMeshes::THIGH},
    {Footballer::SHIN_R, Footballer::THIGH_R, "ShinR", {0.0f, -0.45f, 0.0f}, FootballerMeshes::SHIN},
    {Footballer::FOOT_R, Footballer::SHIN_R, "FootR", {0.0f, -0.43f, 0.0f}, FootballerMeshes::BOOT},
};

}  // namespace

Footballer* Footballer::Build(Scene& scene, GameObject& parent, const FootballerKit& kit, FootballerRole role) {
    FootballerMeshes::Register();
    GameObject* root = scene.CreateObject("Footballer", &parent.transform());
    root->layer = parent.layer;
    auto* f = root->AddComponent<Footballer>();
    f->role = role;
    f->shirtTexture_ = kit.shirtTexture;
    const bool keeper = role == FootballerRole::Keeper;
    for (const BoneDef& d : BONES) {
        Transform* up = d.parent < 0 ? &root->transform() : &f->bones[static_cast<size_t>(d.parent)]->transform();
        GameObject* b = scene.CreateObject(d.name, up);
        b->layer = parent.layer;
        b->transform().localPosition = d.at;
        f->bones[d.bone] = b;
        f->rest_[d.bone] = d.at;
        auto* r = b->AddComponent<MeshRenderer>(d.mesh);
        r->castShadows = d.bone == SPINE;  // one soft blob under the whole player
        Part part;
        part.renderer = r;
        switch (d.bone) {
            case SPINE: part.colors = {kit.shirt}; part.shirt = {true}; break;
            case HIPS: part.colors = {kit.shorts}; break;
            case HEAD: part.colors = {kit.skin, kit.hair, EYES}; break;
            case UPPER_ARM_L:
            case UPPER_ARM_R:
                part.colors = {kit.shirt, keeper ? kit.forearms : kit.skin};
                part.shirt = {true, keeper};
                break;
            case FOREARM_L:
            case FOREARM_R: part.colors = {kit.forearms, kit.hands}; break;
            case THIGH_L:
            case THIGH_R: part.colors = {kit.shorts, kit.skin}; break;
            case SHIN_L:
            case SHIN_R: part.colors = {kit.socks}; break;
            default: part.colors = {kit.boots, SOLE}; break;
        }
        part.shirt.resize(part.colors.size(), false);
        r->materials.assign(part.colors.size(), Material());
        f->parts_.push_back(std::move(part));
    }
    f->Recolor();
    f->shown_ = PoseFor(role, "Idle", 0.0f, 0);
    f->Apply(f->shown_);
    return f;
}

void Footballer::SetTint(const Color& tint) {
    tint_ = tint;
    Recolor();
}

void Footballer::SetShirtTexture(const std::string& path) {
    shirtTexture_ = path;
    Recolor();
}

void Footballer::Recolor() {
    for (Part& part : parts_) {
        MeshRenderer* r = part.renderer.Get();
        if (!r) continue;
        for (size_t i = 0; i < part.colors.size() && i < r->materials.size(); ++i) {
            const Color& c = part.colors[i];
            r->materials[i].SetColor(Color(c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a));
            if (part.shirt[i]) r->materials[i].SetMainTexture(shirtTexture_);
        }
    }
}

Footballer::Pose Footballer::PoseFor(FootballerRole role, std::string_view state, float t, int direction) {
    switch (role) {
        case FootballerRole::Keeper:
            if (state.starts_with("Save")) return KeeperSave(state, t, direction);
            return KeeperStance(t);
        case FootballerRole::Defender: return DefenderPose(state, t);
        case FootballerRole::Kicker:
        default: return KickerPose(state, t);
    }
}

void Footballer::LateUpdate() {
    const Animator* a = animator.Get();
    const std::string_view state = a ? std::string_view(a->currentStateName()) : std::string_view("Idle");
    const float t = a ? a->normalizedTime() : 0.0f;
    const int direction = a && a->HasParameter("direction") ? a->GetInteger("direction") : 0;
    const Pose target = PoseFor(role, state, t, direction);
    if (state != lastState_) {
        lastState_ = state;
        from_ = shown_;
        blend_ = 0.0f;
    }
    blend_ = std::min(1.0f, blend_ + time().deltaTime() / BLEND_SECONDS);
    shown_ = blend_ < 1.0f ? Mix(from_, target, Smooth(blend_)) : target;
    Apply(shown_);
}

void Footballer::Apply(const Pose& pose) {
    for (size_t i = 0; i < BONE_COUNT; ++i) {
        GameObject* b = bones[i].Get();
        if (!b) continue;
        b->transform().localRotation = Euler(pose.angles[i]);
        b->transform().localPosition = rest_[i] + (i == HIPS ? pose.hips : Vec3(0.0f));
    }
}

void Footballer::RemapReferences(const ReferenceMap& map) {
    map.Remap(animator);
    for (auto& b : bones) map.Remap(b);
    for (Part& p : parts_) map.Remap(p.renderer);
}

}  // namespace velmora
