// AudienceManager: makes a share of the spectators in the stands bob up and down so
// the crowd looks alive, and the whole crowd jump and cheer a goal. Every object tagged
// "spectator" joins before the first frame; so does every stand's crowd tagged "crowd",
// whose picture it swaps between the crowd watching, astir and cheering.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace velmora {

class MeshRenderer;

class AudienceManager : public Behaviour<AudienceManager> {
public:
    struct Guy {
        Handle<GameObject> mObject;
        float startY = 0.0f;
        float speed = 1.0f;
        bool isMoving = false;
        bool goingUp = false;
        // The jump's own phase (from `speed`), kept as its sine and cosine so a cheering
        // stand needs one sin() a frame rather than one per spectator.
        float phaseSin = 0.0f, phaseCos = 1.0f;
    };

    // How far above its seat a spectator rises.
    static constexpr float BOB_HEIGHT = 0.2f;

    // How long the stands cheer a goal, seconds.
    static constexpr float CHEER_SECONDS = 2.5f;
    static constexpr const char* CROWD_WATCHING = "proc/crowd";
    static constexpr const char* CROWD_ASTIR = "proc/crowd_astir";
    static constexpr const char* CROWD_CHEERING = "proc/crowd_cheer";

    float moveRateAmount = 0.25f;
    std::vector<Guy> guys;
    std::vector<Handle<MeshRenderer>> crowds;

    void Cheer() { cheerLeft_ = CHEER_SECONDS; }
    bool cheering() const { return cheerLeft_ > 0.0f; }

    void Start() override;
    void Update() override;

private:
    void ShowCrowd(const char* picture);
    float cheerLeft_ = 0.0f;
    float clock_ = 0.0f;
    const char* shown_ = nullptr;
};

}  // namespace velmora
