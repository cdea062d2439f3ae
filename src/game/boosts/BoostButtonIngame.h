// BoostButtonIngame: one boost's button in the match: its icon, its stock ("+" when
// empty), a bar of the turns it still runs. A press uses the boost, or asks for the shop
// when the stock is empty. It can be pressed from the end of one turn (or the match's
// start) until the kick of the next, and not while its own boost runs.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/common/BoostType.h"

namespace velmora {

class Button;
class Image;
class Text;

class BoostButtonIngame : public Behaviour<BoostButtonIngame> {
public:
    Handle<GameObject> effect;  // shown while the boost runs
    Handle<Button> button;
    Handle<Text> textCount;
    Handle<Image> progressbarBackground;
    Handle<Image> progressbar;
    Handle<Image> imageIcon;
    Handle<Image> countBadge;  // behind the count: red with a stock, green with the "+" that sells
    bool ignorePushes = false;

    // The player pressed a boost with an empty stock: whoever sells boosts opens its shop.
    static inline Event<BoostType> OnOpenBoostShop;

    BoostType type() const { return type_; }
    void SetType(BoostType type);
    void UpdateBoostType();
    void UpdateCount();
    void OnUse();
    void ActivateBoost(bool active);
    void UpdateProgressBar();
    // Pressable now: shown, enabled and not ignoring presses.
    bool CanPress() const;

    void HandleOnUseBoost(BoostType boost);
    void BoughtBoostHandler(BoostType boost);
    void OnEndTurn(bool gameOver);
    void HandleOnStartKick();
    void HandleOnStartTurn();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    // The button's state between turns: ready on the local player's turn, disabled on the opponent's.
    void ReadyForTurn();
    void SetInteractable(bool on);
    bool Interactable() const;
    BoostType type_ = BoostType::KBoostStopWind;
};

}  // namespace velmora
