// ShootoutController: runs the turn cycle of a match in time — the match start after
// the start dialog, each turn start, which touch input counts, the swipe that becomes
// a kick after the run-up, the flight, the turn end, the kicker's pose, and the hand-
// over to the match end. Scoring and the end test belong to GameEngineScript.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Event.h"
#include "game/kick/TouchController.h"

namespace velmora {

class CameraManager;
class GameEngineScript;
class InputModeController;
class PlayerController;
class ShootPositionController;

class ShootoutController : public Behaviour<ShootoutController> {
public:
    // The kicker's run-up between an accepted swipe and the kick.
    static constexpr float RUN_UP_SECONDS = 0.4f;
    // The swipe's height is raised by a fifth before it reaches the ball and the keeper.
    static constexpr float HEIGHT_SCALE = 1.2f;
    // The first turn starts this long after the match start.
    static constexpr float FIRST_TURN_DELAY = 1.5f;
    // Spots further out than this (world z) get one more second of flight.
    static constexpr float FAR_SPOT_Z = 24.0f;

    // Scene references.
    Handle<PlayerController> shooter;
    Handle<GameObject> shootPosition;
    Handle<CameraManager> cameraManager;
    Handle<ShootPositionController> shootposController;
    Handle<InputModeController> inputModeController;
    // The finger's input; found in the scene when not set.
    Handle<TouchController> touch;

    bool routineStartCancelled = false;
    bool isShooting = false;
    bool cancelTimerStart = false;
    float kickForce = 0.4f;
    float additionalWaitEndTurnDelay = 0.0f;
    float configWaitSecondsPose = 3.0f;
    float configWaitSecondsAfterKick = 3.0f;
    float configPowerStartValue = 0.4f;
    std::array<float, 11> configPowerIncrease{0.04f,  0.035f, 0.03f,  0.02f,  0.02f, 0.02f,
                                              0.02f,  0.015f, 0.012f, 0.012f, 0.012f};

    // The turn's moments.
    static inline Event<> OnStartGameEvent;  // once, just before the first turn starts
    static inline Event<> OnStartTurn;       // every turn start but the first, before the ball reset
    static inline Event<> OnEndTurn;         // right after the rules engine's EndTurn
    static inline Event<float, float> OnStartKick;  // directionX, scaled height; 0.4 s before the kick

    // A coach (the tutorial, which sits above the match) follows the turn cycle. At every
    // turn start it may close its coaching instead, by setting the flag: that turn then
    // does not start. It also hears each swipe kick, each tap and each turn end.
    static Sink<bool&> OnCoachStartTurn() { return onCoachStartTurn_; }
    static Sink<> OnCoachSwipe() { return onCoachSwipe_; }
    static Sink<> OnCoachTap() { return onCoachTap_; }
    static Sink<> OnCoachEndTurn() { return onCoachEndTurn_; }

    // The start dialog's play control.
    void OnStartGame();
    void StartGame();
    // A finished swipe or a replayed kick. Ignored while the ball is in flight.
    void SwipeEnd(float directionX, float height, float curve, float kickpower);
    void SwipeMove(Vec2 delta) { (void)delta; }
    // A tap in screen pixels, or the replayed opponent's tap.
    void Touched(Vec2 pos);

    bool IsShooting() const { return isShooting; }
    TouchState GetTouchState() const { return touchState_; }
    // Which input the turn takes now; the touch input follows at once.
    void SetTouchState(TouchState state);
    float kickPower() const { return kickForce; }
    void SetAdditionalWaitEndTurnDelay(float seconds) { additionalWaitEndTurnDelay = seconds; }
    // -1 once the match is over, else the current player's aiLevel (0 local, 1 opponent).
    int GetAIState() const;
    bool matchOver() const { return matchOver_; }

    void StartTurn(bool reset);
    void UpdateShootPosition();
    void RunPopupAnimations();

    void HandleTimeout();
    void HandleOnTargetOut();
    void HandleContinueShooting();

    Routine DoStartTurn(float delay, bool reset);
    Routine DoKickRoutine(float power, float directionX, float height, float spin);
    Routine DoEndTurn(float delay);
    Routine StartTimerAfter();

    float CalculatePower() const;
    void ShootBall(float power, float directionX, float height, float spin);

    void Start() override;

private:
    static inline Signal<bool&> onCoachStartTurn_;
    static inline Signal<> onCoachSwipe_;
    static inline Signal<> onCoachTap_;
    static inline Signal<> onCoachEndTurn_;

    void MakeSwipeShot(float directionX, float height, float curve, float kickpower);
    Routine DoContinueShooting();
    GameEngineScript* rules() const;

    void HandleOnSwipe(float directionX, float height, float curve);

    TouchState touchState_ = TouchState::IgnoreAllTouches;
    bool matchOver_ = false;
    // A swipe was accepted and the run-up is under way.
    bool kickPending_ = false;
};

}  // namespace velmora
