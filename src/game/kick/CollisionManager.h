// CollisionManager: the level's list of obstacles a burning ball (power shot)
// passes through. Obstacles join it with ColliderRegisterer.
#pragma once

#include <vector>

#include "engine/Collider.h"
#include "game/common/Singleton.h"

namespace velmora {

class CollisionManager : public Singleton<CollisionManager> {
public:
    std::vector<Handle<Collider>> objects;

    void RegisterObject(Collider* collider);
    // Registers the object's collider; an object without one is logged and skipped.
    void RegisterObject(GameObject* object);

    // enable true: the source stops colliding with every registered collider whose object
    // is active right now (inactive ones keep whatever they had); false: it collides with
    // every registered collider again, active or not.
    void SetCollisionsWith(GameObject* source, bool enable);
    void SetCollisionsWith(Collider* source, bool enable);
    void IgnoreCollisionsWith(Collider* source) { SetCollisionsWith(source, true); }
    void RestoreCollisionsWith(Collider* source) { SetCollisionsWith(source, false); }
};

}  // namespace velmora
