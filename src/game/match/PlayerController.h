// PlayerController: the kicker in play and its ball. In multiplayer it holds a second
// kicker and ball for the opponent and shows one pair at a time.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/common/Singleton.h"

namespace velmora {

class BallController;
class GameObject;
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

    // What a kicker wears: shirt and hat numbers and the timed items on.
    struct Outfit {
        int shirt = 0;
        int hat = 0;
        bool captainBanner = false;
        bool windPropellor = false;
        bool comboBelt = false;
    };
    // The kicker's figure and clothes belong to the pitch, which registers how a copy of
    // the kicker is dressed as someone else. Without it the copy keeps the copied look.
    using Dresser = void (*)(GameObject& kicker, const Outfit& outfit);
    static bool RegisterDresser(Dresser dresser);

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
