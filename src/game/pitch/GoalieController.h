// GoalieController: the root of "GoalieContainer". Brings the keeper in at its appear
// turn, hands each kick to the body's save decision, starts the save after the keeper's
// reaction delay, freezes it under the freeze boost and puts it back after each turn.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class GoalieScript;

class GoalieController : public Behaviour<GoalieController> {
public:
    // Where the freeze effect appears, from the controller's position.
    static constexpr Vec3 FREEZE_EFFECT_OFFSET{0.0f, 0.9f, 0.5f};

    Handle<GoalieScript> goalie;
    Handle<GameObject> particles;
    // The match turn from which the keeper is on the pitch; 0 is from the start.
    int appearTurn = 0;

    void SetGoalieLevel(int level);
    void MakeAppear();
    void Freeze(bool enable);
    void RunSave();

    void HandleOnStartTurn();
    void HandleOnStartKick(float directionX, float directionY);
    void HandleOnEndTurn();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoRunSave(float delay);
    Routine DoResetPosition();
    bool bodyActive() const;
};

}  // namespace velmora
