// TimeControl: the HUD's turn-timer ring, filled by the time left of the turn.
#pragma once

#include "engine/Component.h"

namespace velmora {

class Image;

class TimeControl : public Behaviour<TimeControl> {
public:
    Handle<Image> imageTimer;  // a filled image

    void Update() override;
};

}  // namespace velmora
