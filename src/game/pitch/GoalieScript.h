// GoalieScript: the keeper's body. At every kick it decides, from the kick's horizontal
// direction and height alone, which of six saves to make, how far to dive and how long
// to wait; curl, wind and power play no part. Its skill only changes the side reach.
#pragma once

#include <array>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Animator;
class GoalieModifier;
class GoalieRootMotionController;

class GoalieScript : public Behaviour<GoalieScript> {
public:
    enum class HorizontalMovement { Left = -1, Middle = 0, Right = 1 };

    // Noise floor of the side reach per skill level (weak, medium, top).
    static constexpr std::array<float, 3> goalieNoiceLevels{0.4f, 0.7f, 1.0f};
    // The shooting distance at which the keeper neither waits longer nor dives further.
    static constexpr float DISTANCE_REFERENCE_Z = 16.73f;
    static constexpr Color FROZEN_TINT{0.56f, 1.0f, 1.0f, 1.0f};

    Handle<GoalieModifier> outlook;
    Handle<Animator> animator;
    Handle<GoalieRootMotionController> rootMotionController;

    HorizontalMovement horizMovement = HorizontalMovement::Middle;
    bool animIsUp = false;
    bool animIsClose = false;
    bool animIsDown = false;
    bool isKicked = false;
    float kickDirectionX = 0.0f;
    float kickDirectionY = 0.0f;
    float distanceShootPosZ = 0.0f;
    Vec3 originalPosition{0.0f};
    bool frozen = false;
    int level = 2;
    float userPowerShotLevel = 4.0f;

    bool isActive() const;
    bool isFrozen() const { return frozen; }
    void SetGoalieLevel(int level);
    void EnableFreeze(bool enable);

    // Decides the save for a kick and returns the reaction delay in seconds.
    float StartSave(float directionX, float directionY);
    // Picks one of the six saves from kickDirectionX/Y; returns its base delay.
    float CalculateAISave();
    float MakeSaveLongUp(bool isLeft);
    float MakeSaveLongDown(bool isLeft);
    float MakeSaveMiddleUp();
    float MakeSaveMiddleDown();
    float MakeSaveCloseSideDown(bool isLeft);
    float MakeSaveCloseSideUp(bool isLeft);
    void AddNoice();
    static float GetDistanceScaleValue(float distance) { return (distance - DISTANCE_REFERENCE_Z) * 0.072f; }
    float GetShotPowerScaleValue(float value) const { return value - 0.022f * userPowerShotLevel; }

    void RunSaveAnimation();
    void ResetGoalie();
    void ResetPosition();

    // Runs when the body first becomes active.
    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    GoalieRootMotionController& motion();
    void SetSide(bool isLeft);
};

}  // namespace velmora
