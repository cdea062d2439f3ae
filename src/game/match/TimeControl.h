// TimeControl: the HUD's turn-timer ring, filled by the time left of the turn.
#pragma once

#include "engine/Component.h"

namespace velmora {

class TimeControl : public Behaviour<TimeControl> {
public:
    // The timer image's fill, 0 to 1.
    float fillAmount = 1.0f;

    void Update() override;
};

}  // namespace velmora
