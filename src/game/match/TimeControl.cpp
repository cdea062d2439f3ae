/*
 * Copies the remaining share of turn time into the ring on each update, if both objects exist.
 */
#include "game/match/TimeControl.h"

#include "engine/Image.h"
#include "game/match/GameEngineScript.h"

namespace velmora {

void TimeControl::Update() {
    Image* image = imageTimer.Get();
    GameEngineScript* g = GameEngineScript::instance();
    if (image && g) image->SetFillAmount(g->timer().GetTimeleftPercent());
}

}  // namespace velmora
