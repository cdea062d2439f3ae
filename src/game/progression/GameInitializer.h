// GameInitializer: the start-up scene's first step. Sets the frame rate and, on the
// first run of an install (or after the player data was reset for a new account),
// applies the first-run defaults and the starting wallet.
#pragma once

#include "game/common/Singleton.h"

namespace velmora {

class GameInitializer : public Singleton<GameInitializer> {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int FIRST_RUN_COINS = 100;
    static constexpr int FIRST_RUN_GOLD_BALLS = 6;

    // True when this start applied the first-run defaults.
    bool firstRun = false;

    void Start() override;

    // The first-run defaults and grants, saved as one; nothing when they were applied
    // before. Also usable without a scene (tools): the grants go through the wallet either way.
    static bool ApplyFirstRun();
    void InitDefaults() { firstRun = ApplyFirstRun(); }
};

}  // namespace velmora
