// CollectibleGift: the gift box a courier duck drops where a social network is
// installed (template "CollectibleGiftBox"). Landing collects it; it is gone at the end
// of the turn either way.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class CollectibleGift : public Behaviour<CollectibleGift> {
public:
    // The gift's sparkle hangs over the pitch where the box falls.
    static constexpr float EFFECT_HEIGHT = 4.5f;
    static constexpr float EFFECT_DEPTH = 9.5f;

    std::string hitParticleTemplate;
    bool collected = false;

    void OnCollected();
    void HandleOnEndTurn();

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace velmora
