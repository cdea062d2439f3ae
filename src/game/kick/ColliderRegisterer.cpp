/*
 * Registers this object with the CollisionManager in Start, not Awake, because the manager becomes
 * the instance in its own Awake.
 */
#include "game/kick/ColliderRegisterer.h"

#include "game/common/TolvaneLogger.h"
#include "game/kick/CollisionManager.h"

namespace velmora {

void ColliderRegisterer::Start() {
    CollisionManager* manager = CollisionManager::instance();
    if (!manager) {
        TolvaneLogger::Warning("ColliderRegisterer - no CollisionManager in the scene for " + gameObject().name);
        return;
    }
    manager->RegisterObject(&gameObject());
}

}  // namespace velmora
