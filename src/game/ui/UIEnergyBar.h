// UIEnergyBar: the header's energy — level starts available "/" the most a full pool
// holds (white while a level can start, `colorNotEnough` otherwise), the time to the
// next start while the pool is not full, a pulse when energy comes in and a short
// animation when a start spends it. Refreshed every second of real time; hidden for
// good when the game has no energy pool. Pressing it opens the energy shop.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace velmora {

class DialogHandler;
class Text;

class UIEnergyBar : public Behaviour<UIEnergyBar> {
public:
    static constexpr float REFRESH = 1.0f;
    static constexpr float PULSE_STEP = 0.15f;
    static constexpr int PULSES = 4;
    static constexpr float PULSE_SCALE = 1.25f;
    static constexpr float SPEND_SHOWN = 0.7f;

    Handle<Text> textPercentage;
    Handle<Text> textTimer;
    Handle<GameObject> timerObject;
    Handle<GameObject> energyAnimation;  // shown for a moment when energy is spent
    Handle<DialogHandler> energyShop;
    Color colorNotEnough = Color::FromBytes(255, 96, 80);

    void Refresh();
    void OnPressed();

    void OnEnable() override;
    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void HandleOnEnergyChanged(float change);
    Routine DoRefresh();
    Routine DoPulse();
    Routine DoSpend();
    RoutineHandle refresh_;
};

}  // namespace velmora
