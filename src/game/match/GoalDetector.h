// GoalDetector: the goal mouth's trigger. The first ball through it in a turn is a
// goal (1 point times the combo); it re-arms at every turn start.
#pragma once

#include <string>

#include "engine/Component.h"

namespace velmora {

class GoalDetector : public Behaviour<GoalDetector> {
public:
    bool disableCollisionCheck = false;
    Handle<GameObject> goalText;
    // The goal text's words and whether it shows.
    std::string text;
    bool textShown = false;

    void OnResetSensor();
    void UpdatePointText(int points);
    // A trigger entry by `other`; only the ball counts.
    void HandleTriggerEntry(const GameObject& other);

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace velmora
