// PlayerController: the kicker in play and its ball. In multiplayer it holds a second
// kicker and ball for the opponent and shows one pair at a time.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/common/Singleton.h"

namespace velmora {

class BallController;
class PlayerScript;

class PlayerController : public Singleton<PlayerController> {
public:
    Handle<PlayerScript> playerModel;
    Handle<BallController> ball;
    Handle<BallController> ball2;
    Handle<PlayerScript> playerModel2;
    bool resetLate = false;
    Handle<PlayerScript> activePlayer;
    Handle<BallController> activeBall;

    static inline Event<> OnSwitchPlayer;

    void SetShooting();
    void SetPosingIdle();
    void SetPosing(bool success);
    // Also blows the whistle.
    void SetIdle();
    void SwitchPlayer(int plid);
    void ActivatePlayer(int plid);
    void ResetPositionLate() { resetLate = true; }
    void ResetPositionImmediate();
    BallController* GetBall() const;
    BallController* GetBall(int plid) const;
    PlayerScript* currentPlayer() const;

    void Start() override;
    void LateUpdate() override;

private:
    bool multiplayer() const;
    int currentPlayerId() const;
};

}  // namespace velmora
