// BoostPanel: the match's column of boost buttons, one per unlocked boost. It hides all
// its buttons when it wakes and shows one through ActivateButton. Boosts found in a
// collected mystery box fly in as cards to their button and are given to the player.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "game/common/BoostType.h"

namespace velmora {

class BoostButtonIngame;
class BoostShopDialog;

class BoostPanel : public Behaviour<BoostPanel> {
public:
    std::vector<Handle<BoostButtonIngame>> buttons;
    std::string cardAnimation;          // template of the flying card
    std::vector<Vec2> buttonPositions;  // each button's place in the panel's parent, for the fly-in
    Vec2 flyFrom{0.0f};
    // Opened for a button whose stock is empty.
    Handle<BoostShopDialog> shop;

    int maxButtonCount() const { return static_cast<int>(buttons.size()); }
    void ActivateButton(BoostButtonIngame* button, BoostType type);
    int FindButtonIndex(BoostType t) const;
    int FindFirstFreeButtonIndex() const;
    bool TryGetSelection(int index, BoostType& type) const;
    void SetForceSelectionToFirst();
    void EnableButtons(bool enable);
    void RunIn();
    // A button for every unlocked boost that has none yet, in the boosts' order.
    void ShowUnlockedBoosts();
    BoostButtonIngame* ButtonFor(BoostType t) const;

    void HandleOnUpdateCollectibles(BoostType boost, int count);
    Routine RunCollectAnimation(BoostType boostType, float delay);
    Routine GiveBoost(BoostType boostType);

    void Awake() override;
    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    static bool Shown(const BoostButtonIngame* b);
};

}  // namespace velmora
