// The coached first match: the coach walks in and waits for a tap, then four practice
// kicks with a tip each and a finger drawing the gesture (a plain swipe, a long one, a
// curved one, and one against a strong wind); then the training is stored as done and
// the real match starts with its start dialog. CoachController moves the coach figure,
// TutorialLoadPointer the finger.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/common/BoostType.h"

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

// The finger that draws each step's gesture; its animator int "state" picks the gesture
// (1 swipe, 2 long swipe, 3 curve, 4 swipe into the wind, 5 a tap).
class TutorialLoadPointer : public Behaviour<TutorialLoadPointer> {
public:
    Handle<Image> imagePointer;
    Handle<Image> imageClicker;  // the ring under the fingertip while it presses
    bool alwaysUseHand = true;
    int state = 1;

    void SetPointer(bool mouse);
    void SetEnabled(bool enable);
    void OnClickDown();
    void OnClickUp();
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    float clock_ = 0.0f;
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

}  // namespace velmora
