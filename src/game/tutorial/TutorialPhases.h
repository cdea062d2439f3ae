// The coached first match: the coach walks in and waits for a tap, then four practice
// kicks with a tip each and a finger drawing the gesture (a plain swipe, a long one, a
// curved one, and one against a strong wind); then the training is stored as done and
// the real match starts with its start dialog. CoachController moves the coach figure,
// TutorialLoadPointer the finger.
//
// The boost lesson (TutorialBoostPhase): in the first turn after a boost was claimed the
// coach stops the game, a tap uses the boost, then the player kicks with it; the
// multiball's flight stops once more for the splitting tap.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Routine.h"
#include "game/common/BoostType.h"
#include "game/match/BoostLesson.h"

namespace velmora {

class Animator;
class GameObject;
class Image;
class Text;

class ITutorialPhase {
public:
    virtual ~ITutorialPhase() = default;
    // True: the tutorial is over, and this turn is not the tutorial's.
    virtual bool StartTurn(int step) = 0;
    virtual void StartSwipe() = 0;
    virtual void StartTap() = 0;
    virtual void EndTurn(int step) = 0;
    virtual void BoostButtonClicked(BoostType boostType) = 0;
};

// The coach: in or out of the picture, speaking or not (animator bools "isOut", "speaking").
class CoachController : public Behaviour<CoachController> {
public:
    Handle<Animator> animator;
    Handle<GameObject> figure;  // shown while in

    void SetSpeaking(bool speaking);
    void SetIn();
    void SetOut();
    bool isIn() const { return in_; }
    void RemapReferences(const ReferenceMap& map) override;

private:
    bool in_ = false;
};

// The coach beside a match dialog's tip (the extra balls, the coins multiplier): he comes in
// and talks while a tip is written into `textField`, and leaves when the tip is cleared.
class Coach : public Behaviour<Coach> {
public:
    Handle<Text> textField;
    Handle<CoachController> coachController;

    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    std::string said_;
    float talkLeft_ = 0.0f;
};

// The finger that draws each step's gesture; its animator int "state" picks the gesture
// (1 swipe, 2 long swipe, 3 curve, 4 swipe into the wind, 5 a tap).
class TutorialLoadPointer : public Behaviour<TutorialLoadPointer> {
public:
    Handle<Image> imagePointer;
    Handle<Image> imageClicker;  // the ring under the fingertip while it presses
    bool alwaysUseHand = true;
    int state = 1;

    // Puts the fingertip on a screen point (pixels), or back at the ball where it starts.
    void PointAt(Vec2 screen);
    void PointAtBall();
    void SetPointer(bool mouse);
    void SetEnabled(bool enable);
    void OnClickDown();
    void OnClickUp();
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    float clock_ = 0.0f;
    bool moved_ = false;
    Vec2 homeAnchorMin_{0.0f}, homeAnchorMax_{0.0f}, homePivot_{0.0f}, homePosition_{0.0f};
};

class TutorialStartGame : public Behaviour<TutorialStartGame>, public ITutorialPhase {
public:
    static constexpr std::array<const char*, 4> TIPS = {"Tutorial.Step1", "Tutorial.Step2", "Tutorial.Step3",
                                                        "Tutorial.Step4"};
    static constexpr std::array<const char*, 5> ANAL_STEP_IDS = {"Start", "Swipe", "SwipeLong", "SwipeCurve",
                                                                 "SwipeWind"};
    static constexpr float STRONG_WIND = -8.0f;

    Handle<Text> textTip;
    Handle<Text> textTap;
    Handle<TutorialLoadPointer> imageFinger;
    Handle<CoachController> coachController;
    Handle<GameObject> speechBubble;
    bool waitForTap = false;

    // What happened, in order ("coach", "tap", "step 0", "kick 0", "complete", "game intro").
    std::vector<std::string> log;

    bool StartTurn(int step) override;
    void StartSwipe() override;
    void StartTap() override {}
    void EndTurn(int step) override;
    void BoostButtonClicked(BoostType) override {}

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine CoachEntrance();
    Routine DoStartStep();
    Routine ShowPromptLater();
    Routine GoalSoundLater();
    void ShowTip(const std::string& key);
    void ShowMatchParts(bool show);
    void CompleteTraining();

    RoutineHandle startStep_;
    bool tipWritten_ = false;
    int kicks_ = 0;
};

class TutorialBoostPhase : public Behaviour<TutorialBoostPhase>, public ITutorialPhase {
public:
    // Analytics step names by boost value - 1; "_START" and "_END" follow.
    static constexpr std::array<const char*, 5> ANAL_STEP_IDS = {
        "BoostIntroWind", "BoostIntroPowershot", "BoostIntroAfterControl", "BoostIntroMultiball", "BoostIntroGiantball"};
    // The freeze lesson's target slides sideways high in the goal until it is frozen.
    static constexpr Vec2 FREEZE_TARGET_SPEED{0.8f, 0.0f};
    static constexpr float FREEZE_TARGET_HEIGHT = 2.9f;
    // The stop-wind lesson blows a wind to stop and puts the target out on the left.
    static constexpr float STOP_WIND_WIND = 3.0f;
    static constexpr Vec2 STOP_WIND_TARGET{-1.4f, 1.7f};
    static constexpr float STEP_DELAY = 0.5f;
    static constexpr float SPLIT_PAUSE_DELAY = 0.6f;
    static constexpr float FINISH_DELAY = 0.8f;
    static constexpr int TAP_GESTURE = 5;
    // Screen units the coach's bubble stands higher, and is shorter, than in the first match.
    static constexpr float BUBBLE_RAISE = 80.0f;
    static constexpr float BUBBLE_SHRINK = 30.0f;

    Handle<Text> textTip;
    Handle<Text> textTap;
    Handle<TutorialLoadPointer> finger;
    Handle<CoachController> coachController;
    Handle<GameObject> speechBubble;
    BoostType boostType = BoostType::KBoostStopWind;
    bool waitForTap = false;
    bool startWaitForTap = false;

    // What happened, in order ("coach", "tip 0", "boost used", "kick", "split pause",
    // "split tap", "end", or "skipped").
    std::vector<std::string> log;

    // The tip key of each boost and tip step (0 the tap, 1 the kick, 2 the multiball's split).
    static const char* TipKey(BoostType type, int step);
    // The finger's gesture for the kick with the boost.
    static int KickGesture(BoostType type);

    bool StartTurn(int step) override;
    void StartSwipe() override;
    void StartTap() override;
    void EndTurn(int step) override;
    void BoostButtonClicked(BoostType type) override;

    void CoachIn();
    void StartStep();
    void UpdateTip(int step);
    void StartWaitForTap();
    void HandleOnTextWrite(bool start);
    void SendEventTutorialFinished();
    void PauseGame(bool pause);
    void RePause();
    void Freeze();
    void SetFixedTargetPosition(float x, float y);
    void SetFixedTargetSpeed(Vec2 speed, float posy);

    IBoostLesson::State LessonState() const;
    // Leaves the lesson for a scripted kick: the game runs, touch is on, the coach goes.
    void Skip();

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoStartStep();
    Routine DoStartStepLater();
    Routine WriteTip();
    Routine StartAfterControlTap();
    Routine FinishLater();
    void ShowTip(bool show);
    void ShowFinger(bool show);
    void RestoreMatchParts();
    void CoachOut();
    void BallEffectsOnRealTime(bool on);

    RoutineHandle startStep_, doStartStep_, splitPause_, writing_;
    bool boostUsed_ = false;
    bool kicked_ = false;
    bool holdPause_ = false;
    bool splitWait_ = false;
    bool ended_ = false;
    float levelWind_ = 0.0f;
    Vec3 levelTargetAt_{0.0f};
    Vec3 levelTargetSpeed_{0.0f};
};

}  // namespace velmora
