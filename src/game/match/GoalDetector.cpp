/*
 * Scores a goal when the ball enters the trigger and shows the points it paid. The first counted
 * entry sets a latch that makes later ones do nothing, until OnStartTurn runs OnResetSensor, which
 * clears the latch and hides the text. The amount shown is what AddGoal returns, not the 1 passed
 * in.
 */
#include "game/match/GoalDetector.h"

#include "game/localization/LanguageController.h"

#include "engine/Collider.h"
#include "engine/TextMesh.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"

namespace velmora {

void GoalDetector::Start() {
    textShown = false;
    if (GameObject* t = goalText.Get()) t->SetActive(false);
    Listen(ShootoutController::OnStartTurn, this, &GoalDetector::OnResetSensor);
}

void GoalDetector::OnTriggerEnter(Collider& other) { HandleTriggerEntry(other.gameObject()); }

void GoalDetector::OnResetSensor() {
    disableCollisionCheck = false;
    textShown = false;
    if (GameObject* t = goalText.Get()) t->SetActive(false);
}

void GoalDetector::HandleTriggerEntry(const GameObject& other) {
    if (!other.CompareTag("ball") || disableCollisionCheck) return;
    GameEngineScript* g = GameEngineScript::instance();
    // Leaving before the latch is set means an entry without an engine script does not use up the
    // turn's goal.
    if (!g) return;
    int points = g->AddGoal(1);
    // One goal per turn, even one the rules paid nothing for.
    disableCollisionCheck = true;
    if (points > 0) UpdatePointText(points);
}

void GoalDetector::UpdatePointText(int points) {
    text = LanguageController::FormatStringInt("Game.Goal", points);
    textShown = true;
    if (GameObject* t = goalText.Get()) {
        if (TextMesh* mesh = t->GetComponent<TextMesh>()) mesh->text = text;
        t->SetActive(true);
    }
}

}  // namespace velmora
