/*
 * Picks a random share of the tagged spectators once, then moves the picked ones up and down each
 * frame around their starting height.
 */
#include "game/pitch/AudienceManager.h"

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"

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
}

void AudienceManager::Update() {
    const float dt = time().deltaTime();
    for (Guy& g : guys) {
        GameObject* o = g.mObject.Get();
        if (!g.isMoving || !o) continue;
        Vec3 p = o->transform().position();
        p.y += (g.goingUp ? g.speed : -g.speed) * dt;
        // Only the direction flips at a limit, the height is not clamped: goingUp starts false, so
        // the first step dips below startY and the next one climbs.
        if (p.y > g.startY + BOB_HEIGHT) g.goingUp = false;
        if (p.y < g.startY) g.goingUp = true;
        o->transform().SetPosition(p);
    }
}

}  // namespace velmora
