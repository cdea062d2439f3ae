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

void AudienceManager::Start() {
    guys.clear();
    const int movingPercent = static_cast<int>(moveRateAmount * 100.0f);
    for (GameObject* o : scene().FindGameObjectsWithTag("spectator")) {
        Guy g;
        g.mObject = o;
        g.startY = o->transform().position().y;
        g.isMoving = Random::Range(0, 100) < movingPercent;
        g.speed = Random::Range(0.5f, 1.0f);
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
    for (Guy& g : guys) {
        GameObject* o = g.mObject.Get();
        if (!o) continue;
        if (cheering()) {
            // Everyone on their feet, jumping.
            Vec3 p = o->transform().position();
            p.y = g.startY + BOB_HEIGHT * 1.5f * std::abs(std::sin((clock_ * 2.0f + g.speed) * 3.14159f * 1.6f));
            o->transform().SetPosition(p);
            continue;
        }
        if (!g.isMoving) {
            Vec3 p = o->transform().position();
            if (p.y != g.startY) o->transform().SetPosition(Vec3(p.x, g.startY, p.z));
            continue;
        }
        Vec3 p = o->transform().position();
        p.y += (g.goingUp ? g.speed : -g.speed) * dt;
        if (p.y > g.startY + BOB_HEIGHT) g.goingUp = false;
        if (p.y < g.startY) g.goingUp = true;
        o->transform().SetPosition(p);
    }
}

}  // namespace velmora
