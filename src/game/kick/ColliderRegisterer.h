// ColliderRegisterer: puts its object's collider on the level's CollisionManager
// list before the first frame, so the power-shot ball passes through it.
#pragma once

#include "engine/Component.h"

namespace velmora {

class ColliderRegisterer : public Behaviour<ColliderRegisterer> {
public:
    void Start() override;
};

}  // namespace velmora
