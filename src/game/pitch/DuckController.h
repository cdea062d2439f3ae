// DuckController: the courier duck. Crosses the sky once per level in a chosen turn;
// hit by the ball it falls and drops a box (coins, or a gift where a social network is
// installed). The first duck a player meets is the introductory one, at the second ball.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "game/common/BoostType.h"

namespace velmora {

class Animator;
class DuckMove;
class ParticleSystem;

class DuckController : public Behaviour<DuckController> {
public:
    static constexpr Vec3 ENTRY_POSITION{-10.0f, 2.3f, 8.5f};
    static constexpr Vec3 FREEZE_EFFECT_OFFSET{0.0f, 0.0f, 0.5f};
    static constexpr Color FROZEN_TINT{0.1f, 0.84f, 1.0f, 1.0f};
    // The dropped box falls tilted like a parcel.
    static constexpr float DROP_TILT_X = -65.0f;
    // Once the duck starts leaving it is gone this much later.
    static constexpr float LEAVE_SECONDS = 10.0f;
    static constexpr const char* MYSTERY_BOX = "CollectibleMysteryBox";
    static constexpr const char* GIFT_BOX = "CollectibleGiftBox";

    struct Appearance {
        int appearTurn = -1;
        bool intro = false;
    };

    Handle<ParticleSystem> hitParticles;
    Handle<GameObject> duckSprite;
    bool testDrop = false;
    bool testGift = false;
    int rounds = 3;
    Handle<Animator> animator;
    Handle<Collider> mycollider;
    Handle<Component> mrenderer;
    Handle<DuckMove> duckMove;
    int appearTurn = -1;
    bool intro = false;
    bool duckHit = false;
    bool frozen = false;

    // When the duck comes, from whether it was introduced, whether any boost is open yet
    // and the level's balls. Draws from the game's random source.
    static Appearance ChooseAppearance(bool introduced, bool allBoostsLocked, int balls);
    // Which box a hit duck drops.
    static const char* ChooseDrop(bool networkEnabled, bool introDuck);

    void InitAppearance();
    void ResetDuck();
    void DuckIn();
    void DuckOut();
    void DoDestroy();
    void ShitCollectible();
    void RunPointEffects(int points);
    void DropBoxSoundPlay();
    void EnableFreeze(bool enable);
    void HandleOnOnUseBoost(BoostType boost);

    bool isFlyingIn() const;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoDestroyLater();
    Routine DoDropBoxSound();
    void SetSpriteColor(const Color& color);
    bool leaving_ = false;
    float fallSpeed_ = 0.0f;
};

}  // namespace velmora
