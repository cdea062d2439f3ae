#include "game/kick/CollisionManager.h"

#include "engine/PhysicsWorld.h"
#include "game/common/TolvaneLogger.h"

namespace velmora {
namespace {

Collider* ColliderOrWarn(GameObject* object) {
    if (!object) return nullptr;
    Collider* c = object->GetComponent<Collider>();
    if (!c) TolvaneLogger::Warning("CollisionManager - no collider on " + object->name);
    return c;
}

}  // namespace

void CollisionManager::RegisterObject(Collider* collider) {
    if (collider) objects.emplace_back(collider);
}

void CollisionManager::RegisterObject(GameObject* object) { RegisterObject(ColliderOrWarn(object)); }

void CollisionManager::SetCollisionsWith(GameObject* source, bool enable) {
    if (Collider* c = ColliderOrWarn(source)) SetCollisionsWith(c, enable);
}

void CollisionManager::SetCollisionsWith(Collider* source, bool enable) {
    if (!source) return;
    TolvaneLogger::Log(std::string("COLLISION SET ") + (enable ? "True" : "False"));
    PhysicsWorld& world = PhysicsWorld::Of(engine());
    for (const Handle<Collider>& h : objects) {
        Collider* c = h.Get();
        if (!c || c == source) continue;
        // Lighting skips obstacles that are hidden now: one shown later still blocks the
        // ball. Putting it out restores them all: an obstacle hidden during the shot (the
        // other player's set in a two-player match) would otherwise come back see-through.
        if (enable && !c->gameObject().activeInHierarchy()) continue;
        world.IgnoreCollision(*c, *source, enable);
    }
}

}  // namespace velmora
