/*
 * Keeps track of which kicker and which ball are in play, and passes pose, reset and boost effects
 * on to that pair. In multiplayer Start clones the scene's kicker and ball for the opponent, and
 * SwitchPlayer then moves activePlayer and activeBall between the two pairs. A turn change is
 * requested through resetLate and carried out in LateUpdate, with the player id read from the
 * rules engine. In single-player the first pair stays active throughout.
 */
#include "game/match/PlayerController.h"

#include "engine/Scene.h"
#include "game/boosts/BoostEngine.h"
#include "game/kick/BallController.h"
#include "game/match/GameEngineScript.h"
#include "game/match/MatchAudio.h"
#include "game/match/PlayerScript.h"

namespace velmora {

namespace {
PlayerController::Dresser dresser_ = nullptr;
}  // namespace

bool PlayerController::RegisterDresser(Dresser dresser) {
    // A later registration replaces the earlier one. It has to happen before Start, which dresses
    // the copy once.
    dresser_ = dresser;
    return true;
}

bool PlayerController::multiplayer() const {
    GameEngineScript* rules = GameEngineScript::instance();
    return rules && rules->isMultiplayer();
}

int PlayerController::currentPlayerId() const {
    GameEngineScript* rules = GameEngineScript::instance();
    // Without a rules engine the id is 1, the scene's own kicker and ball.
    return rules ? rules->player().playerId : 1;
}

BallController* PlayerController::GetBall() const { return activeBall.Get(); }
// Every id but 1 selects the second ball, which Start creates in multiplayer.
BallController* PlayerController::GetBall(int plid) const { return plid == 1 ? ball.Get() : ball2.Get(); }
PlayerScript* PlayerController::currentPlayer() const { return activePlayer.Get(); }

void PlayerController::Start() {
    activePlayer = playerModel;
    activeBall = ball;
    // The boosts' looks on the ball belong to the ball of the player kicking now.
    Listen(BoostEngine::OnEnableFire, [this](bool on) {
        // The active ball is looked up when the event arrives, so the effect follows a player
        // switch without subscribing again.
        if (BallController* b = activeBall.Get()) b->EnableFire(on);
    });
    Listen(BoostEngine::OnEnableMultiball, [this](bool on, bool colour) {
        if (BallController* b = activeBall.Get()) b->EnableMultiball(on, colour);
    });
    Listen(BoostEngine::OnEnableGrowBall, [this](bool on) {
        if (BallController* b = activeBall.Get()) b->EnableGrowBall(on);
    });
    if (!multiplayer()) return;
    // The opponent kicks with a copy of the kicker and ball; the copy wears the opponent's
    // shirt, hat and timed items, never the local player's.
    if (PlayerScript* model = playerModel.Get()) {
        GameObject* copy = scene().Instantiate(model->gameObject(), model->transform().parent());
        playerModel2 = copy->GetComponent<PlayerScript>();
        if (GameEngineScript* rules = GameEngineScript::instance(); rules && dresser_) {
            // Index 1 here is the opponent whom SwitchPlayer addresses as id 2.
            const GameEngineScript::Player& opponent = rules->GetPlayer(1);
            dresser_(*copy, Outfit{opponent.shirt, opponent.hat, opponent.hasCoinDoubler, opponent.hasWindPropellor,
                                   opponent.hasComboMax});
        }
    }
    if (BallController* b = ball.Get()) {
        GameObject* copy = scene().Instantiate(b->gameObject(), b->transform().parent());
        ball2 = copy->GetComponent<BallController>();
    }
    // Both pairs exist by now; this hides the one whose turn it is not.
    SwitchPlayer(currentPlayerId());
}

void PlayerController::SetShooting() {
    if (PlayerScript* p = activePlayer.Get()) p->SetShooting();
}
void PlayerController::SetPosingIdle() {
    if (PlayerScript* p = activePlayer.Get()) p->SetPosingIdle();
}
void PlayerController::SetPosing(bool success) {
    if (PlayerScript* p = activePlayer.Get()) p->SetPosing(success);
}
void PlayerController::SetIdle() {
    if (PlayerScript* p = activePlayer.Get()) p->SetIdle();
    MatchAudio::SndWistle();
}

// Expects id 1 or 2. Kickers are switched as whole objects, balls through SetEnabled. The active
// handles are set before the event goes out, so handlers that ask for the current player or ball
// get the new ones.
void PlayerController::SwitchPlayer(int plid) {
    if (!multiplayer()) return;
    if (PlayerScript* p = playerModel.Get()) p->gameObject().SetActive(plid == 1);
    if (PlayerScript* p = playerModel2.Get()) p->gameObject().SetActive(plid == 2);
    if (BallController* b = ball.Get()) b->SetEnabled(plid == 1);
    if (BallController* b = ball2.Get()) b->SetEnabled(plid == 2);
    activePlayer = plid == 1 ? playerModel : playerModel2;
    activeBall = plid == 1 ? ball : ball2;
    OnSwitchPlayer.Invoke();
}

// Unlike SwitchPlayer this leaves the other kicker visible, keeps the active ball and raises no
// event. With no such kicker, activePlayer stays as it was.
void PlayerController::ActivatePlayer(int plid) {
    if (PlayerScript* p = (plid == 1 ? playerModel : playerModel2).Get()) {
        p->gameObject().SetActive(true);
        activePlayer = p;
    }
}

void PlayerController::ResetPositionImmediate() {
    if (PlayerScript* p = activePlayer.Get()) p->ResetToStartPosition();
}

// The reset has to come before the switch: it acts on activePlayer, which still names the kicker
// who has just shot.
void PlayerController::LateUpdate() {
    if (!resetLate) return;
    // The ball that just flew was reset at the turn start; in multiplayer the other
    // player's kicker and ball take its place in the same frame.
    ResetPositionImmediate();
    if (multiplayer()) SwitchPlayer(currentPlayerId());
    resetLate = false;
}

}  // namespace velmora
