// Collectible: the mystery box a hit courier duck drops (template
// "CollectibleMysteryBox"). It pays its coins when it lands; the ball touching it in
// the air does not count.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "game/common/MysteryBoxItem.h"

namespace velmora {

class Collectible : public Behaviour<Collectible> {
public:
    static constexpr Vec3 PARTICLE_OFFSET{0.0f, 0.5f, 0.0f};
    static constexpr Vec3 TEXT_OFFSET{0.0f, -0.5f, 0.0f};
    // A box that has landed sits on the grass: the text under it must not sink into it.
    static constexpr float TEXT_LOWEST = 0.6f;

    std::string hitParticleTemplate;
    MysteryBoxItem itemType = MysteryBoxItem::Coins;
    int rewardAmount = 0;

    void InitRandomTypeMysterBox();
    void OnCollected();
    void RunHitEffects();
    bool CanShit() const { return true; }
    bool collected() const { return collected_; }

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool collected_ = false;
};

const char* MysteryBoxItemName(MysteryBoxItem item);

}  // namespace velmora
