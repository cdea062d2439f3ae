/*
 * Each frame turns the shootout's AI state into two opposite switches: above zero the replayer may
 * kick, otherwise touches count; without a ShootoutController both stay as they are.
 */
#include "game/match/InputModeController.h"

#include "game/kick/TouchController.h"
#include "game/match/ShootoutController.h"

namespace velmora {

void InputModeController::Awake() {
    if (!shootoutController) shootoutController = GetComponent<ShootoutController>();
    SetEnabled(false);
}

void InputModeController::Update() {
    ShootoutController* sc = shootoutController.Get();
    if (!sc) return;
    bool localTurn = sc->GetAIState() <= 0;
    replayerControl = !localTurn;
    TouchController::touchEnabled = localTurn;
}

}  // namespace velmora
