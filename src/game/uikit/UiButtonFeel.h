// UiButtonFeel: a button sinks a little while a finger holds it and springs back when
// let go, on real time so it also answers in a paused game.
#pragma once

#include "engine/Component.h"

namespace velmora {

class UiButtonFeel : public Behaviour<UiButtonFeel> {
public:
    static constexpr float PRESSED_SCALE = 0.92f;
    float restScale = 1.0f;

    void Update() override;

private:
    float scale_ = 1.0f;
};

}  // namespace velmora
