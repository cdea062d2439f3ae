// BoostCard: the card of a running boost in one of the three card slots: its icon, its
// name and a bar of the turns it still runs for the local player. At the end of the turn
// at which those reach 0 it empties its slot, plays out and is removed a second later.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "game/common/BoostType.h"

namespace velmora {

class Image;
class Text;

class BoostCard : public Behaviour<BoostCard> {
public:
    static constexpr float OUT_SECONDS = 1.0f;

    Handle<Image> progressbar;
    Handle<Image> progressbarBackground;
    Handle<Image> shineEffect;
    Handle<GameObject> card;
    Handle<Text> textName;
    BoostType boostType = BoostType::KBoostStopWind;
    std::function<void()> finishedCallback;

    BoostType type() const { return boostType; }
    bool initialized() const { return initialized_; }
    bool playingOut() const { return out_; }

    // The boost it shows, before it lands: icon and name.
    void ShowType(BoostType type);
    void Initialize(BoostType type);
    void EnableProgressBar(bool enable);
    void UpdateProgressBar();
    void HandleOnEndTurn(bool gameOver);
    void DoDestroy();

    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    bool initialized_ = false;
    bool out_ = false;
    float outT_ = 0.0f;
};

}  // namespace velmora
