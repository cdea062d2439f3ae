// PlayerModifier: dresses a footballer figure — the shirt's picture, the hat, and the
// timed items the player has running (the captain banner on the left arm, the wind
// propellor on the head, the combo belt round the waist). The player's own figure dresses
// itself from what is equipped; an opponent's is dressed from its match record.
// TimedItemChecker, beside it, takes a timed item off the figure within a second of it
// running out.
#pragma once

#include <string>

#include "engine/Component.h"
#include "game/progression/GameDataCustomize.h"

namespace velmora {

class Footballer;
class GameObject;

class PlayerModifier : public Behaviour<PlayerModifier> {
public:
    static constexpr const char* WEARABLE_TAG = "wearableModels";

    Handle<Footballer> figure;
    bool isMainCharacter = true;  // dresses itself from the equipped items
    HatId currentHat = HatId::NoHat;
    Handle<GameObject> hat, propellor, belt, captainBanner;

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

    void UpdateEquippedStuff();
    // Dresses the figure as someone else (an opponent): it no longer follows the equipped items.
    void UpdateStuffAndCopyMaterial(int shirt, HatId hatId, bool hasCaptain, bool hasPropellor, bool hasBelt);
    void UpdateTexture(int shirt);
    void UpdateHat(HatId hatId);
    void UpdateCaptainBanner(bool enable);
    void UpdateWindPropellor(bool enable);
    void UpdateBelt(bool enable);
    void UpdateSpecialItem(SpecialItemId item, bool enable);
    void UpdateEquippedTimedItems();
    void RemoveWearableModels();

    // A wearable model built in code: the hats 1 to 9 and the three timed items. Null for NoHat.
    static GameObject* BuildHat(GameObject& parent, HatId hatId);
    static GameObject* BuildSpecialItem(GameObject& parent, SpecialItemId item);

private:
    GameObject* Bone(int bone) const;
    void AlignPropellor();
    Handle<GameObject>& Slot(SpecialItemId item);
};

class TimedItemChecker : public Behaviour<TimedItemChecker> {
public:
    void Start() override;
    void Update() override;

private:
    float clock_ = 0.0f;
};

}  // namespace velmora
