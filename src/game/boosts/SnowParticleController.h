// SnowParticleController: snow falls over the view from the moment the freeze boost is
// used until the end of the turn at which the local player's freeze has run out.
#pragma once

#include "engine/Component.h"
#include "game/common/BoostType.h"

namespace velmora {

class SnowParticleController : public Behaviour<SnowParticleController> {
public:
    Handle<GameObject> snowParticles;  // inactive at first

    bool snowing() const;
    void HandleOnUseBoost(BoostType boost);
    void HandleOnEndTurn(bool gameOver);

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override { map.Remap(snowParticles); }
};

}  // namespace velmora
