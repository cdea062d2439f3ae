/*
 * Hides the gift icon at the start and shows it when OnCollectedGift fires; nothing here hides it
 * again afterwards.
 */
#include "game/pitch/GiftController.h"

#include "engine/GameObject.h"
#include "game/match/GameEngineScript.h"

namespace velmora {

void GiftController::Start() {
    if (GameObject* icon = giftIcon.Get()) icon->SetActive(false);
    Listen(GameEngineScript::OnCollectedGift, this, &GiftController::HandleOnCollectedGift);
}

void GiftController::HandleOnCollectedGift() {
    if (GameObject* icon = giftIcon.Get()) icon->SetActive(true);
}

}  // namespace velmora
