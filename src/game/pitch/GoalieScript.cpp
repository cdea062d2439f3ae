/*
 * Turns a kick's direction and height into one of six saves and plays it later. StartSave scales
 * the input, picks the save, stores its flags and reach, and returns the delay. When isKicked is
 * raised, Update sends the stored flags to the animator, while the reach factors act through
 * GoalieRootMotionController. ResetGoalie has to run between kicks, because the individual saves
 * do not write every flag.
 */
#include "game/pitch/GoalieScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/Random.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/GameEngineScript.h"
#include "game/pitch/GoalieModifier.h"
#include "game/pitch/GoalieRootMotionController.h"

namespace velmora {

namespace {
// Kicks whose height reads above this are saved with the arms up.
constexpr float UP_THRESHOLD = 0.45f;
// |x| below this is a kick at the keeper; below CLOSE_LIMIT a short step to the side.
constexpr float MIDDLE_LIMIT = 0.06f;
constexpr float CLOSE_LIMIT = 0.21f;
// A swipe this far to the side already aims at the post.
constexpr float FULL_SIDE_DIRECTION = 0.6f;
}  // namespace

bool GoalieScript::isActive() const { return gameObject().activeInHierarchy(); }

// Only stores the level. The shirt is chosen in Start, so a level set after that changes the reach
// but not the look.
void GoalieScript::SetGoalieLevel(int newLevel) {
    if (newLevel < 0 || newLevel >= static_cast<int>(goalieNoiceLevels.size())) {
        TolvaneLogger::Warning("Goalie level " + std::to_string(newLevel) + " out of range, using top");
        newLevel = static_cast<int>(goalieNoiceLevels.size()) - 1;
    }
    level = newLevel;
}

// Finds the component among the children or adds one to this object, so callers can use the result
// without a null test.
GoalieRootMotionController& GoalieScript::motion() {
    if (!rootMotionController) rootMotionController = GetComponentInChildren<GoalieRootMotionController>(true);
    if (!rootMotionController) rootMotionController = gameObject().AddComponent<GoalieRootMotionController>();
    return *rootMotionController;
}

float GoalieScript::StartSave(float directionX, float directionY) {
    kickDirectionX = directionX / FULL_SIDE_DIRECTION;
    kickDirectionY = 2.0f * directionY;
    // The side value is limited before the distance scaling, so it can end up beyond 1. A
    // directionX of 0.9 becomes 1.5, then 1, and with a at 0.15 it ends as 1.15.
    if (std::abs(kickDirectionX) > 1.0f) kickDirectionX = kickDirectionX < 0.0f ? -1.0f : 1.0f;
    // Far kicks give the keeper both more time and a longer dive.
    const float a = GetShotPowerScaleValue(GetDistanceScaleValue(distanceShootPosZ));
    // Has to precede CalculateAISave, which compares the scaled value with its limits and builds
    // the reach from it.
    kickDirectionX *= 1.0f + a;
    const float baseDelay = CalculateAISave();
    // Comes after the save is chosen, because the side saves assign factorMotionX and would
    // overwrite the noise.
    AddNoice();
    return a + baseDelay;
}

// With a at -0.088, a directionX of 0.03 scales to about 0.046 and gives a middle save, 0.1 to
// 0.152 and a close one, 0.3 to 0.456 and a long one. Height counts as up when directionY is above
// 0.225, since StartSave doubles it.
float GoalieScript::CalculateAISave() {
    const bool up = kickDirectionY > UP_THRESHOLD;
    const float ax = std::abs(kickDirectionX);
    const bool isLeft = kickDirectionX < 0.0f;
    if (ax < MIDDLE_LIMIT) return up ? MakeSaveMiddleUp() : MakeSaveMiddleDown();
    if (ax < CLOSE_LIMIT) return up ? MakeSaveCloseSideUp(isLeft) : MakeSaveCloseSideDown(isLeft);
    return up ? MakeSaveLongUp(isLeft) : MakeSaveLongDown(isLeft);
}

void GoalieScript::SetSide(bool isLeft) {
    horizMovement = isLeft ? HorizontalMovement::Left : HorizontalMovement::Right;
    motion().mirrored = !isLeft;
}

float GoalieScript::MakeSaveMiddleUp() {
    animIsUp = true;
    horizMovement = HorizontalMovement::Middle;
    return 0.15f;
}

float GoalieScript::MakeSaveMiddleDown() {
    // Only this save sets animIsDown; the low side saves are told apart by animIsUp being false.
    animIsDown = true;
    horizMovement = HorizontalMovement::Middle;
    return 0.2f;
}

float GoalieScript::MakeSaveCloseSideUp(bool isLeft) {
    animIsUp = true;
    animIsClose = true;
    motion().factorMotionX = std::abs(kickDirectionX) + 0.1f;
    SetSide(isLeft);
    return 0.12f;
}

float GoalieScript::MakeSaveCloseSideDown(bool isLeft) {
    animIsClose = true;
    animIsUp = false;
    motion().factorMotionX = std::abs(kickDirectionX) + 0.1f;
    SetSide(isLeft);
    return 0.15f;
}

float GoalieScript::MakeSaveLongUp(bool isLeft) {
    animIsUp = true;
    // The fixed extra is larger than for a close save: a side value of 0.456 gives a factor of
    // 0.656 before the noise.
    motion().factorMotionX = std::abs(kickDirectionX) + 0.2f;
    motion().factorMotionY = std::abs(kickDirectionY) + 0.35f;
    SetSide(isLeft);
    return 0.2f;
}

float GoalieScript::MakeSaveLongDown(bool isLeft) {
    animIsUp = false;
    motion().factorMotionX = std::abs(kickDirectionX) + 0.2f;
    motion().factorMotionY = std::abs(kickDirectionY) + 0.5f;
    SetSide(isLeft);
    return 0.15f;
}

// Level 0 keeps 0.4 to 0.7 of the reach and level 1 keeps 0.7 to 1. Level 2 draws between 1 and 1,
// so it dives the full distance.
void GoalieScript::AddNoice() {
    // Middle saves draw too: their factor keeps compounding until the next side save.
    const float n = goalieNoiceLevels[static_cast<size_t>(std::clamp(level, 0, 2))];
    motion().factorMotionX *= Random::Range(n, std::min(n + 0.3f, 1.0f));
}

void GoalieScript::Start() {
    userPowerShotLevel = 4.0f;
    if (GoalieModifier* look = outlook.Get()) look->SetLevel(level);
    if (!animator) animator = GetComponentInChildren<Animator>(true);
    motion();
    originalPosition = transform().position();
    if (GameEngineScript* rules = GameEngineScript::instance())
        distanceShootPosZ = rules->GetLevelConfig().shootPosition.z;
}

void GoalieScript::Update() {
    if (!isKicked) return;
    // Lowered at once so that one kick sends its parameters to the animator a single time.
    isKicked = false;
    RunSaveAnimation();
}

void GoalieScript::RunSaveAnimation() {
    Animator* a = animator.Get();
    if (!a) return;
    // A middle save sends 0, the same direction as the resting state, so isUp or isDown is what
    // sets it apart.
    a->SetInteger("direction", static_cast<int>(horizMovement));
    a->SetBool("isUp", animIsUp);
    a->SetBool("isClose", animIsClose);
    a->SetBool("isDown", animIsDown);
}

void GoalieScript::ResetGoalie() {
    if (Animator* a = animator.Get()) {
        a->SetInteger("direction", 0);
        a->SetBool("isUp", false);
        a->SetBool("isClose", false);
        a->SetBool("isDown", false);
    }
    animIsUp = animIsClose = animIsDown = false;
    horizMovement = HorizontalMovement::Middle;
}

void GoalieScript::ResetPosition() { transform().SetPosition(originalPosition); }

void GoalieScript::EnableFreeze(bool enable) {
    if (enable == frozen) return;
    frozen = enable;
    // Disabling the animator holds the current pose until the thaw.
    if (Animator* a = animator.Get()) a->SetEnabled(!enable);
    if (GoalieModifier* look = outlook.Get()) look->SetSkinColorTint(enable ? FROZEN_TINT : Color::White());
}

void GoalieScript::RemapReferences(const ReferenceMap& map) {
    map.Remap(outlook);
    map.Remap(animator);
    map.Remap(rootMotionController);
}

}  // namespace velmora
