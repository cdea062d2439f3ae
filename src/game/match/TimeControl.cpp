#include "game/match/TimeControl.h"

#include "game/match/GameEngineScript.h"

namespace velmora {

void TimeControl::Update() {
    if (GameEngineScript* g = GameEngineScript::instance()) fillAmount = g->timer().GetTimeleftPercent();
}

}  // namespace velmora
