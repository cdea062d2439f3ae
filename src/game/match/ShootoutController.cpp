/*
 * Drives a match turn as a chain of timed routines. DoStartTurn waits and calls StartTurn, which
 * opens swiping; a swipe goes through SwipeEnd to MakeSwipeShot, DoKickRoutine waits out the
 * run-up, ShootBall sends the ball off and queues DoEndTurn, which queues the next DoStartTurn
 * unless the match is over. Timeouts and lost targets join the chain at DoEndTurn. kickPending_
 * and isShooting together span the time from accepted swipe to turn end, and routineStartCancelled
 * lets a tap replace a queued turn start. Start has to run first, since it finds the touch input
 * and subscribes the handlers.
 */
#include "game/match/ShootoutController.h"

#include <cstdio>

#include "game/boosts/BoostEngine.h"
#include "game/common/TolvaneLogger.h"
#include "game/kick/BallController.h"
#include "game/match/CameraFollowBall.h"
#include "game/match/CameraManager.h"
#include "game/match/GameEngineScript.h"
#include "game/match/InputModeController.h"
#include "game/match/LevelController.h"
#include "game/match/MatchAudio.h"
#include "game/match/PlayerController.h"
#include "game/match/ShootPositionController.h"
#include "game/match/UIManager.h"
#include "game/multiplayer/MatchRecorder.h"

namespace velmora {

namespace {
// Kick values the swipe hands over are scaled into the ball's impulse here.
constexpr float POWER_SCALE = 40.0f;
// A power shot is harder and flatter: a power of 21 becomes 33.6, and an already scaled height of
// 0.6 drops to 0.36.
constexpr float POWER_SHOT_POWER = 1.6f;
constexpr float POWER_SHOT_HEIGHT = 0.6f;
// A turn without a pose still yields a frame before the next one starts.
constexpr float NO_POSE_DELAY = 0.01f;
// Shorter than FIRST_TURN_DELAY, so the multiplayer input mode is on half a second before the
// first turn starts.
constexpr float INPUT_MODE_DELAY = 1.0f;
constexpr float TIMER_START_DELAY = 0.7f;
// Shorter than the pop-up delay below: the turn start resets the ball at 0.7 s, and its pop-up
// animation follows at 0.8 s.
constexpr float CONTINUE_TURN_DELAY = 0.7f;
constexpr float CONTINUE_POPUP_DELAY = 0.8f;

// %g drops trailing zeros, so 21.0f is logged as 21, and its short output always fits the buffer.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

// A rules engine on the same object wins over the global instance. The result is null when neither
// exists, so test it before use.
GameEngineScript* ShootoutController::rules() const {
    if (GameEngineScript* g = GetComponent<GameEngineScript>()) return g;
    return GameEngineScript::instance();
}

void ShootoutController::Start() {
    TolvaneLogger::Log("START SHOOTOUTCONTROLLER");
    if (GameObject* spot = shootPosition.Get()) {
        // References that are already set are kept. The input mode controller is looked for on the
        // kick spot first and then on this object.
        if (!shootposController) shootposController = spot->GetComponent<ShootPositionController>();
        if (!inputModeController) inputModeController = spot->GetComponent<InputModeController>();
    }
    if (!inputModeController) inputModeController = GetComponent<InputModeController>();
    kickForce = CalculatePower();
    // The coached first match opens with the coach, not the start dialog.
    const LevelController* level = GetComponent<LevelController>();
    if (!(level && level->runTutorial)) {
        if (UIManager* ui = UIManager::instance()) ui->StartGameIntro();
    }
    if (!touch) touch = scene().FindObjectOfType<TouchController>();
    if (TouchController* t = touch.Get()) {
        Listen(t->OnSwipe(), this, &ShootoutController::HandleOnSwipe);
        Listen(t->OnSwipeMove(), this, &ShootoutController::SwipeMove);
        Listen(t->OnTap(), this, &ShootoutController::Touched);
    }
    // Has to follow the touch lookup, because SetTouchState passes the state on only to a touch
    // input that is already known.
    SetTouchState(TouchState::IgnoreAllTouches);
    Listen(TurnTimer::OnTimeOut, this, &ShootoutController::HandleTimeout);
    Listen(GameEngineScript::OnTargetOut, this, &ShootoutController::HandleOnTargetOut);
    Listen(GameEngineScript::OnContinueGame, this, &ShootoutController::HandleContinueShooting);
}

// Adds the first four of the eleven increases to the start value. With the defaults that is 0.4 +
// 0.04 + 0.035 + 0.03 + 0.02 = 0.525, which POWER_SCALE later turns into an impulse of 21.
float ShootoutController::CalculatePower() const {
    float p = configPowerStartValue;
    for (size_t i = 0; i < 4; ++i) p += configPowerIncrease[i];
    return p;
}

int ShootoutController::GetAIState() const {
    if (matchOver_) return -1;
    GameEngineScript* g = rules();
    return g ? g->player().aiLevel : 0;
}

void ShootoutController::OnStartGame() {
    if (UIManager* ui = UIManager::instance()) ui->StartGame();
    StartGame();
}

void ShootoutController::StartGame() {
    if (GameEngineScript* g = rules(); g && g->isMultiplayer()) {
        // The lambda captures nothing and takes the controller as a parameter, because parameters
        // are copied into the coroutine's frame. A captured this would sit in the temporary
        // closure, which is gone by the time the wait ends.
        StartRoutine([](ShootoutController* self) -> Routine {
            co_await WaitForSeconds{INPUT_MODE_DELAY};
            if (InputModeController* im = self->inputModeController.Get()) im->SetEnabled(true);
        }(this));
    }
    if (CameraManager* cam = cameraManager.Get()) cam->MainCameraStart();
    StartRoutine(DoStartTurn(FIRST_TURN_DELAY, false));
}

Routine ShootoutController::DoStartTurn(float delay, bool reset) {
    if (delay > 0.0f) {
        co_await WaitForSeconds{delay};
        // Sent before the cancel test below, so the game start is announced even if that test then
        // drops the turn.
        if (!reset) OnStartGameEvent.Invoke();
    }
    if (routineStartCancelled) {
        // A tap already started the turn this routine was waiting for.
        routineStartCancelled = false;
        co_return;
    }
    StartTurn(reset);
}

// With reset false this is the match's first turn: the ball stays as placed and OnStartTurn is not
// sent. With reset true the ball is put back and, in an endless match, the kick spot moves on. The
// camera and the kicker return to their starting state either way.
void ShootoutController::StartTurn(bool reset) {
    GameEngineScript* g = rules();
    // A tutorial that is over at this turn start closes, and the match's own turn does not start.
    bool turnStarted = false;
    bool coachingOver = false;
    // Listeners get the flag by reference and may set it to true. The scene is still reset below
    // in that case, but touches stay ignored and no timer is started.
    onCoachStartTurn_.Raise(coachingOver);
    if (!coachingOver && g) {
        g->StartTurn();
        turnStarted = true;
    }
    if (reset) {
        OnStartTurn.Invoke();
        if (PlayerController* pc = shooter.Get())
            if (BallController* ball = pc->GetBall()) ball->ResetBall();
        if (g && g->isEndless()) UpdateShootPosition();
    }
    if (CameraManager* cam = cameraManager.Get()) cam->SwitchToMainCamera();
    SetTouchState(TouchState::IgnoreAllTouches);
    if (PlayerController* pc = shooter.Get()) {
        pc->SetIdle();
        pc->ResetPositionLate();
    }
    // Also guards the pointer: turnStarted is true only if the rules engine exists, so g needs no
    // further test from here on.
    if (!turnStarted) return;
    g->timer().Reset();
    StartRoutine(StartTimerAfter());
    if (UIManager* ui = UIManager::instance()) ui->StartTurn();
    SetTouchState(TouchState::DetectSwipes);
    // Cleared for the timer routine queued above, which reads it only after its 0.7 s wait. A
    // swipe within that time sets it again, and the countdown then does not start during the kick.
    cancelTimerStart = false;
}

Routine ShootoutController::StartTimerAfter() {
    co_await WaitForSeconds{TIMER_START_DELAY};
    if (!cancelTimerStart)
        if (GameEngineScript* g = rules()) g->timer().Start();
}

// Keeps the controller's own copy and the touch input's copy equal, so change the state only
// through here.
void ShootoutController::SetTouchState(TouchState state) {
    touchState_ = state;
    if (TouchController* t = touch.Get()) t->touchState = state;
}

// Swipes from the touch input carry no power of their own, so the local kickForce is added. A
// caller of SwipeEnd brings its own value instead.
void ShootoutController::HandleOnSwipe(float directionX, float height, float curve) {
    SwipeEnd(directionX, height, curve, kickPower());
}

void ShootoutController::SwipeEnd(float directionX, float height, float curve, float kickpower) {
    // One kick per turn: a swipe during the run-up or the flight is not a second kick.
    if (isShooting || kickPending_) return;
    MakeSwipeShot(directionX, height, curve, kickpower);
}

// Turns the accepted swipe into a queued kick. The recorder gets the raw values, before any
// scaling, so a recorded kick passed back through SwipeEnd is scaled once and not twice.
void ShootoutController::MakeSwipeShot(float directionX, float height, float curve, float kickpower) {
    if (MatchRecorder* rec = MatchRecorder::instance(); rec && rec->IsActive())
        rec->RecordKick(directionX, height, curve, kickpower);
    onCoachSwipe_.Raise();
    SetTouchState(TouchState::IgnoreAllTouches);
    if (PlayerController* pc = shooter.Get()) pc->SetShooting();
    cancelTimerStart = true;
    GameEngineScript* g = rules();
    if (g) g->timer().Stop();

    float power = kickpower * POWER_SCALE;
    height *= HEIGHT_SCALE;
    BoostEngine* boosts = g ? g->boostEngine() : nullptr;
    // The boost is applied on top of the normal scaling: a swipe of power 0.525 and height 0.5
    // gives 21 and 0.6, or 33.6 and 0.36 with the power shot.
    if (boosts && boosts->IsUsingBoost(BoostType::KBoostPowerShot)) {
        power *= POWER_SHOT_POWER;
        height *= POWER_SHOT_HEIGHT;
    }
    kickPending_ = true;
    StartRoutine(DoKickRoutine(power, directionX, height, curve));
    OnStartKick.Invoke(directionX, height);
}

Routine ShootoutController::DoKickRoutine(float power, float directionX, float height, float spin) {
    co_await WaitForSeconds{RUN_UP_SECONDS};
    GameEngineScript* g = rules();
    // Touches open during the flight only when a boost allows a second touch; otherwise they stay
    // ignored, as MakeSwipeShot left them.
    if (BoostEngine* boosts = g ? g->boostEngine() : nullptr; boosts && boosts->AllowSecondTouch())
        SetTouchState(TouchState::DetectTouches);
    ShootBall(power, directionX, height, spin);
}

// Launches the ball and starts the wait for the turn end. If the kicker or the ball is missing,
// the impulse is skipped but the turn still ends on time.
void ShootoutController::ShootBall(float power, float directionX, float height, float spin) {
    TolvaneLogger::Log("ShootoutController - SHOOT: Power: " + Num(power) + " Height: " + Num(height));
    // isShooting takes over further down with no wait in between, so SwipeEnd finds no gap in
    // which a second kick could slip through.
    kickPending_ = false;
    BallController* ball = nullptr;
    if (PlayerController* pc = shooter.Get()) ball = pc->GetBall();
    GameObject* spot = shootPosition.Get();
    float yaw = spot ? Yaw(spot->transform().rotation()) : 0.0f;
    if (ball) {
        ball->AddSpin(spin);
        ball->AddTopspin(height);
        ball->EnableSpin(true);
        // Goal direction is negative z before turning by the spot's yaw. The fixed -1 keeps the
        // vector from having zero length, so it can be normalized. After that, height and
        // directionX set only the angle, while power alone sets the strength.
        Vec3 direction = RotateYaw(Vec3(directionX, height, -1.0f), yaw);
        ball->AddImpulse(glm::normalize(direction) * power);
        ball->AddTorque(Vec3(0.0f, -spin, 0.0f));
    }
    // Far spots give the ball one more second to arrive.
    float spotZ = spot ? spot->transform().position().z : 0.0f;
    // The comparison is strict: with the default of 3 s, a spot at z 24 waits 3 s and one at z 25
    // waits 4 s.
    float wait = spotZ > FAR_SPOT_Z ? configWaitSecondsAfterKick + 1.0f : configWaitSecondsAfterKick;
    StartRoutine(DoEndTurn(wait));
    isShooting = true;
    if (CameraManager* cam = cameraManager.Get()) {
        // In a two-player match the ball in play is the kicker's own, so the view follows that one.
        if (CameraFollowBall* follow = cam->followScript.Get(); follow && ball) follow->target = &ball->gameObject();
        cam->MainCameraFollowBall();
    }
    MatchAudio::SndKick();
}

// A tap has two meanings. During a flight with a second-touch boost it steers the ball; otherwise
// it skips the waiting and starts the next turn at once.
void ShootoutController::Touched(Vec2 pos) {
    onCoachTap_.Raise();
    GameEngineScript* g = rules();
    BoostEngine* boosts = g ? g->boostEngine() : nullptr;
    bool multiball = boosts && boosts->AllowSecondTouch();
    if (!isShooting || !multiball) {
        StartTurn(true);
        // The DoStartTurn that is still waiting sees this flag when it wakes, clears it and
        // leaves, so the turn is not started twice.
        routineStartCancelled = true;
        if (UIManager* ui = UIManager::instance()) ui->DisableSkipTipForEver();
        return;
    }
    BallController* ball = shooter ? shooter->GetBall() : nullptr;
    // Only a tap that the ball accepts is recorded, so a replay holds no taps that had no effect.
    if (ball && ball->AddControlTap(pos))
        if (MatchRecorder* rec = MatchRecorder::instance(); rec && rec->IsActive()) rec->RecordTap(pos);
}

// Closes the turn after the flight, or at once for a timeout or lost target, then leads either to
// the match end or to the next turn.
Routine ShootoutController::DoEndTurn(float delay) {
    // Cleared before the wait, so only time asked for during this wait counts and none is left
    // over from an earlier turn.
    additionalWaitEndTurnDelay = 0.0f;
    co_await WaitForSeconds{delay};
    // A duck hit in flight asks for more time before the turn ends.
    if (additionalWaitEndTurnDelay > 0.0f) co_await WaitForSeconds{additionalWaitEndTurnDelay};

    SetTouchState(TouchState::IgnoreAllTouches);
    GameEngineScript* g = rules();
    if (!g) co_return;
    // Read before EndTurn, so it describes the player whose turn is ending whatever EndTurn
    // changes.
    bool myshot = g->player().isMe();
    g->EndTurn();
    OnEndTurn.Invoke();

    bool completed = g->targetCompleted;
    bool over = g->IsGameOver();
    bool success = completed;
    if (over) {
        g->EndGame();
        success = g->IsWin();
    }
    UIManager* ui = UIManager::instance();
    // The pose is shown on a timeout, at the match end, or when a lost target asked for it through
    // runPoseFaceNext.
    bool posePhase = g->timer().timeOut() || over || (ui && ui->runPoseFaceNext);
    if (ui) ui->EndTurn(posePhase, myshot);
    onCoachEndTurn_.Raise();

    PlayerController* pc = shooter.Get();
    CameraManager* cam = cameraManager.Get();
    // Touches stay ignored throughout this branch, so the final pose cannot be skipped. No new
    // turn is queued; play resumes only through HandleContinueShooting.
    if (over) {
        matchOver_ = true;
        if (pc) {
            if (g->isMultiplayer()) pc->SwitchPlayer(1);
            pc->ResetPositionImmediate();
            pc->SetPosing(success);
        }
        if (cam) cam->SwitchToPoseCamera();
        co_await WaitForSeconds{configWaitSecondsPose};
        if (ui) {
            if (g->ContinueAvailable()) {
                ui->ShowBallsDialog();
            } else {
                ui->ShowAfterMatch();
            }
        }
        if (pc)
            if (BallController* ball = pc->GetBall()) ball->EnableSpin(false);
        isShooting = false;
        co_return;
    }

    float nextDelay = NO_POSE_DELAY;
    if (posePhase) {
        if (pc) pc->SetPosing(success);
        if (cam) cam->SwitchToPoseCamera();
        nextDelay = configWaitSecondsPose;
        if (ui) ui->runPoseFaceNext = false;
    } else if (pc) {
        pc->SetPosingIdle();
    }
    // The next turn is queued before taps are let in, so a tap during the pose has a waiting start
    // to cancel.
    StartRoutine(DoStartTurn(nextDelay, true));
    SetTouchState(TouchState::DetectTouches);
    if (pc)
        if (BallController* ball = pc->GetBall()) ball->EnableSpin(false);
    isShooting = false;
}

void ShootoutController::UpdateShootPosition() {
    if (ShootPositionController* sp = shootposController.Get()) sp->UpdateNextShootPosition();
}

void ShootoutController::RunPopupAnimations() {
    if (PlayerController* pc = shooter.Get())
        if (BallController* ball = pc->GetBall()) ball->RunPopupAnimation();
}

void ShootoutController::HandleTimeout() {
    TolvaneLogger::Log("ShootoutController - TIMEOUT ");
    SetTouchState(TouchState::IgnoreAllTouches);
    StartRoutine(DoEndTurn(0.0f));
}

void ShootoutController::HandleOnTargetOut() {
    TolvaneLogger::Log("ShootoutController - TARGET OUT ");
    // Once the kick is on its way the flight decides the turn.
    if (isShooting || kickPending_) return;
    // Makes DoEndTurn show the pose even though the timer has not run out; DoEndTurn clears the
    // flag again.
    if (UIManager* ui = UIManager::instance()) ui->runPoseFaceNext = true;
    SetTouchState(TouchState::IgnoreAllTouches);
    StartRoutine(DoEndTurn(0.0f));
}

// Reopens a match that had ended. The ball is hidden at scale zero until its pop-up, and a tap may
// start the turn before the 0.7 s are over.
void ShootoutController::HandleContinueShooting() {
    matchOver_ = false;
    if (PlayerController* pc = shooter.Get()) {
        if (BallController* ball = pc->GetBall()) ball->SetScaleZero();
        pc->SetPosingIdle();
    }
    StartRoutine(DoContinueShooting());
    StartRoutine(DoStartTurn(CONTINUE_TURN_DELAY, true));
    SetTouchState(TouchState::DetectTouches);
}

Routine ShootoutController::DoContinueShooting() {
    co_await WaitForSeconds{CONTINUE_POPUP_DELAY};
    RunPopupAnimations();
}

}  // namespace velmora
