// WindMeter: the wind's display on the match screen: the number, an arrow that
// points the way it blows, a propellor that spins with its strength, and a burst
// shown when the stop-wind boost blows it away. This holds the display's state;
// the art and the animations are drawn from it.
#pragma once

#include "engine/Component.h"

namespace velmora {

class Animator;
class Text;

class WindMeter : public Behaviour<WindMeter> {
public:
    Handle<Text> windText;
    Handle<GameObject> arrow;
    Handle<Animator> arrowAnimator;
    Handle<GameObject> particles;
    // The backing the display stands on: shown only while there is a wind to show.
    Handle<GameObject> panel;
    Handle<GameObject> propellor;
    Handle<Animator> propellorAnimator;
    // The wind at which the propellor spins at full speed.
    float maximumWind = 8.0f;

    // The number on display: the wind's strength, without its side.
    float shownWind() const { return shownWind_; }

    void UpdateWind(float wind);
    // The stop-wind boost: the burst, then the meter goes.
    void BlowUp();
    void SetDisabled();

    void Awake() override;

private:
    void ShowNumber(float value);
    float shownWind_ = 0.0f;
};

}  // namespace velmora
