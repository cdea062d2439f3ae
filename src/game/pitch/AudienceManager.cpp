#include "game/pitch/AudienceManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/match/GameEngineScript.h"

namespace velmora {
namespace {
// Radians of the cheering jump per unit of the clock and of a spectator's speed.
constexpr float JUMP_RATE = 3.14159f * 1.6f;
}  // namespace

void AudienceManager::Start() {
    guys.clear();
    const int movingPercent = static_cast<int>(moveRateAmount * 100.0f);
    for (GameObject* o : scene().FindGameObjectsWithTag("spectator")) {
        Guy g;
        g.mObject = o;
        g.startY = o->transform().localPosition.y;
        g.isMoving = Random::Range(0, 100) < movingPercent;
        g.speed = Random::Range(0.5f, 1.0f);
        g.phaseSin = std::sin(g.speed * JUMP_RATE);
        g.phaseCos = std::cos(g.speed * JUMP_RATE);
        guys.push_back(g);
    }
    crowds.clear();
    for (GameObject* o : scene().FindGameObjectsWithTag("crowd"))
        if (auto* r = o->GetComponent<MeshRenderer>()) crowds.push_back(r);
    shown_ = nullptr;
    ShowCrowd(CROWD_WATCHING);
    Listen(GameEngineScript::OnScoredHit, [this](const char* what, int) {
        if (std::string_view(what) == "goal") Cheer();
    });
}

void AudienceManager::ShowCrowd(const char* picture) {
    if (picture == shown_) return;
    shown_ = picture;
    for (const Handle<MeshRenderer>& h : crowds)
        if (MeshRenderer* r = h.Get()) r->material().SetMainTexture(picture);
}

void AudienceManager::Update() {
    const float dt = time().deltaTime();
    clock_ += dt;
    cheerLeft_ = std::max(0.0f, cheerLeft_ - dt);
    // The stands stir a few times a second, and jump up and down for a goal.
    const bool flip = std::fmod(clock_, cheering() ? 0.3f : 0.9f) < (cheering() ? 0.15f : 0.45f);
    ShowCrowd(cheering() ? (flip ? CROWD_CHEERING : CROWD_ASTIR) : (flip ? CROWD_WATCHING : CROWD_ASTIR));
    // Spectators bob in their stand's own frame: a local move costs no walk up the parents,
    // and this runs for every spectator every frame.
    // sin(clock + phase) = sin(clock) cos(phase) + cos(clock) sin(phase).
    const float beatSin = std::sin(clock_ * 2.0f * JUMP_RATE), beatCos = std::cos(clock_ * 2.0f * JUMP_RATE);
    for (Guy& g : guys) {
        GameObject* o = g.mObject.Get();
        if (!o) continue;
        float& y = o->transform().localPosition.y;
        if (cheering()) {
            // Everyone on their feet, jumping.
            y = g.startY + BOB_HEIGHT * 1.5f * std::abs(beatSin * g.phaseCos + beatCos * g.phaseSin);
            continue;
        }
        if (!g.isMoving) {
            y = g.startY;
            continue;
        }
        y += (g.goingUp ? g.speed : -g.speed) * dt;
        if (y > g.startY + BOB_HEIGHT) g.goingUp = false;
        if (y < g.startY) g.goingUp = true;
    }
}

}  // namespace velmora
