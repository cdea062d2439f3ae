// InputModeController: in multiplayer, hands the kicks to the replayed opponent during
// their turns and blocks the player's swipes meanwhile. Disabled until such a match starts.
#pragma once

#include "engine/Component.h"

namespace velmora {

class ShootoutController;

class InputModeController : public Behaviour<InputModeController> {
public:
    Handle<ShootoutController> shootoutController;
    // Whether the opponent replayer may kick now (it waits for its own moment).
    bool replayerControl = false;

    void Awake() override;
    void Update() override;
};

}  // namespace velmora
