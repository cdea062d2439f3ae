// AudienceManager: makes a share of the spectators in the stands bob up and down so
// the crowd looks alive. Every object tagged "spectator" joins before the first frame.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace velmora {

class AudienceManager : public Behaviour<AudienceManager> {
public:
    struct Guy {
        Handle<GameObject> mObject;
        float startY = 0.0f;
        float speed = 1.0f;
        bool isMoving = false;
        bool goingUp = false;
    };

    // How far above its seat a spectator rises.
    static constexpr float BOB_HEIGHT = 0.2f;

    float moveRateAmount = 0.25f;
    std::vector<Guy> guys;

    void Start() override;
    void Update() override;
};

}  // namespace velmora
