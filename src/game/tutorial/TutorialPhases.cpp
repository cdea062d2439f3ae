/*
 * Plays the two coached lessons of a level scene and moves their helpers, the coach and the
 * pointing finger. TutorialController forwards the turn moments to the current phase: StartTurn,
 * StartSwipe, StartTap, EndTurn and the boost click. The first-match phase runs four practice
 * steps, then restores the match and stores that the training is done. The boost phase stops the
 * clock, waits for a tap to use the boost, then for the kick, and for multiball a second tap.
 * Delays run as routines, some of them stopped through their handles when the player acts first.
 */
#include "game/tutorial/TutorialPhases.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/boosts/BoostButtonIngame.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/BoostPanel.h"
#include "game/common/TolvaneLogger.h"
#include "game/kick/BallController.h"
#include "game/kick/TouchController.h"
#include "game/localization/LanguageController.h"
#include "game/localization/RichTextLocalizer.h"
#include "game/match/GameEngineScript.h"
#include "game/match/Hud.h"
#include "game/match/HudWidgets.h"
#include "game/match/LevelController.h"
#include "game/match/PlayerController.h"
#include "game/match/ShootoutController.h"
#include "game/match/UIManager.h"
#include "game/online/SyncService.h"
#include "game/pitch/CoinController.h"
#include "game/pitch/DuckController.h"
#include "game/pitch/HumanWallScript.h"
#include "game/pitch/TargetController.h"
#include "game/progression/GameData.h"
#include "game/services/IAnalytics.h"
#include "game/tutorial/TutorialController.h"
#include "game/wind/WindController.h"
#include "game/wind/WindMeter.h"

namespace velmora {

namespace {
// The strings write a line break as backslash-n.
std::string Tr(const std::string& key) {
    // A key with no translation is shown as the key itself, so the tip is not left blank.
    return RichTextLocalizer::WithLineBreaks(LanguageController::GetString(key).value_or(key));
}
void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
template <class T>
void ShowOf(const Handle<T>& c, bool on) {
    if (T* t = c.Get()) t->gameObject().SetActive(on);
}
AudioManagerLevels* Audio() { return AudioManagerLevels::instance(); }
// A tutorial step goes to the analytics and to the log.
void ReportStep(const std::string& step) {
    TolvaneLogger::Log("Tutorial step " + step);
    if (IAnalytics* a = IAnalytics::Current()) a->LogTutorialStep(step);
}
// The coach takes this long to say a tip; he talks meanwhile.
constexpr float TIP_WRITING_SECONDS = 0.8f;
// The hand picture's fingertip stands this far above its centre.
constexpr Vec2 FINGERTIP{0.0f, 40.0f};
WindController* Wind() { return Engine::Current() ? Engine::Current()->scene().FindObjectOfType<WindController>() : nullptr; }
}  // namespace

// ---------------------------------------------------------------- coach

void CoachController::SetSpeaking(bool speaking) {
    if (Animator* a = animator.Get()) a->SetBool("speaking", speaking);
}
void CoachController::SetIn() {
    in_ = true;
    Show(figure, true);
    if (Animator* a = animator.Get()) a->SetBool("isOut", false);
}
void CoachController::SetOut() {
    in_ = false;
    SetSpeaking(false);
    Show(figure, false);
    if (Animator* a = animator.Get()) a->SetBool("isOut", true);
}
void CoachController::RemapReferences(const ReferenceMap& map) {
    map.Remap(animator);
    map.Remap(figure);
}

// ---------------------------------------------------------------- the dialogs' coach

void Coach::Update() {
    // Nobody tells this coach to speak: he watches the dialog's text field. A changed text brings
    // him in and restarts the 0.8 s of talking, even if he was still on the last one; an emptied
    // text sends him out; the same text set again does nothing.
    CoachController* c = coachController.Get();
    Text* t = textField.Get();
    if (!c || !t) return;
    if (t->text != said_) {
        said_ = t->text;
        if (said_.empty()) {
            c->SetOut();
            talkLeft_ = 0.0f;
        } else {
            c->SetIn();
            c->SetSpeaking(true);
            talkLeft_ = TIP_WRITING_SECONDS;
        }
    }
    // The dialogs stand over a paused game: he talks on real time.
    if (talkLeft_ > 0.0f) {
        talkLeft_ -= Engine::Current() ? Engine::Current()->time().unscaledDeltaTime() : 0.0f;
        if (talkLeft_ <= 0.0f) c->SetSpeaking(false);
    }
}

void Coach::RemapReferences(const ReferenceMap& map) {
    map.Remap(textField);
    map.Remap(coachController);
}

// ---------------------------------------------------------------- finger

void TutorialLoadPointer::PointAt(Vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    Transform* parent = transform().parent();
    if (!rt || !parent) return;
    // The scene's own place is stored on the first move only. A later call would otherwise store a
    // spot chosen here, and PointAtBall would bring the finger back to the wrong one.
    if (!moved_) {
        homeAnchorMin_ = rt->anchorMin;
        homeAnchorMax_ = rt->anchorMax;
        homePivot_ = rt->pivot;
        homePosition_ = rt->anchoredPosition;
        moved_ = true;
    }
    const UILayout layout = RectTransform::LayoutOf(parent->gameObject());
    // With anchors and pivot all at the parent's centre, anchoredPosition is simply the offset
    // from that centre. FINGERTIP is taken off so that the tip, not the middle of the picture,
    // lands on the point: a target 100 right and 50 up from the centre gives (100, 10).
    rt->anchorMin = rt->anchorMax = rt->pivot = Vec2(0.5f);
    rt->anchoredPosition = layout.ToLocal(screen) - layout.rect.center() - FINGERTIP;
}

void TutorialLoadPointer::PointAtBall() {
    auto* rt = GetComponent<RectTransform>();
    // A finger that PointAt has not moved still stands at home, and no home values have been
    // stored yet, so there is nothing to put back.
    if (!rt || !moved_) return;
    rt->anchorMin = homeAnchorMin_;
    rt->anchorMax = homeAnchorMax_;
    rt->pivot = homePivot_;
    rt->anchoredPosition = homePosition_;
}

void TutorialLoadPointer::SetPointer(bool /*mouse*/) {
    if (Image* i = imagePointer.Get()) i->sprite = "Tutorial-hand";
}
void TutorialLoadPointer::SetEnabled(bool enable) {
    gameObject().SetActive(enable);
    clock_ = 0.0f;
}
void TutorialLoadPointer::OnClickDown() {
    if (Image* c = imageClicker.Get()) c->color = Color(1.0f, 1.0f, 1.0f, 1.0f);
}
void TutorialLoadPointer::OnClickUp() {
    if (Image* c = imageClicker.Get()) c->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
}

// The gesture of the state, drawn again every 1.6 s of real time: press at the ball, move
// along the stroke, let go. Positions are the pointer's offsets from where it stands.
void TutorialLoadPointer::Update() {
    const float dt = Engine::Current() ? Engine::Current()->time().unscaledDeltaTime() : 0.0f;
    clock_ = std::fmod(clock_ + dt, 1.6f);
    // The stroke waits 0.25 s, runs for 0.8 s and rests at its end until the clock wraps. At 0.65
    // s t is 0.5, so state 1 stands 90 up and state 3 is at its widest bend, about (-90, 130).
    const float t = std::clamp((clock_ - 0.25f) / 0.8f, 0.0f, 1.0f);
    Vec2 at{0.0f};
    switch (state) {
        case 1: at = {0.0f, 180.0f * t}; break;                                    // a plain swipe up
        case 2: at = {0.0f, 330.0f * t}; break;                                    // a long one
        case 3: at = {-90.0f * std::sin(t * 3.14159f), 260.0f * t}; break;        // bent to curl
        case 4: at = {-60.0f * t, 280.0f * t}; break;                             // aimed left, into the wind that blows right
        default: at = {0.0f, clock_ < 0.5f ? 0.0f : 0.0f}; break;                  // a tap in place
    }
    if (auto* r = imagePointer.Get() ? imagePointer->GetComponent<RectTransform>() : nullptr) r->anchoredPosition = at;
    if (clock_ > 0.2f && clock_ < 1.1f)
        OnClickDown();
    else
        OnClickUp();
}

void TutorialLoadPointer::RemapReferences(const ReferenceMap& map) {
    map.Remap(imagePointer);
    map.Remap(imageClicker);
}

// ---------------------------------------------------------------- first match

void TutorialStartGame::ShowMatchParts(bool show) {
    UIManager* ui = UIManager::instance();
    if (ui) {
        if (Hud* h = ui->hudSingle.Get()) {
            Show(h->ballsObject, show);
            Show(h->scoreMeterObject, show);
            Show(h->scoreNumberObject, show);
        }
        if (Button* p = ui->pauseButton.Get()) p->gameObject().SetActive(show);
        ui->enableShootText = show;
    }
}

void TutorialStartGame::Start() {
    WindController* wind = Wind();
    if (wind) {
        wind->disableWind = true;
        wind->SetWind(0.0f);
        if (WindMeter* m = wind->windMeter.Get()) m->SetDisabled();
    }
    if (TutorialLoadPointer* f = imageFinger.Get()) {
        f->SetPointer(false);
        f->SetEnabled(false);
    }
    ShowMatchParts(false);
    GameEngineScript* g = GameEngineScript::instance();
    if (g) g->AddBalls(4);
    if (LevelController* lc = g ? g->levelController() : nullptr)
        for (auto& o : lc->extraObjectsPl1) Show(o, false);
    for (CoinController* c : scene().FindObjectsOfType<CoinController>()) c->gameObject().SetActive(false);
    for (DuckController* d : scene().FindObjectsOfType<DuckController>()) d->gameObject().SetActive(false);
    ReportStep(ANAL_STEP_IDS[0]);
    // Touch stays off until DoStartStep, so no kick can be made while the coach is still coming
    // in.
    TouchController::touchEnabled = false;
    ShowOf(textTip, false);
    ShowOf(textTap, false);
    Show(speechBubble, false);
    StartRoutine(CoachEntrance());
}

Routine TutorialStartGame::CoachEntrance() {
    // The waits are in real time: the coach comes in after 0.6 s and the first tip after 1.6 s. If
    // no tap comes, the prompt follows at 3.4 s, once ShowPromptLater's 0.8 s and 1 s have passed.
    co_await WaitForSecondsRealtime{0.6f};
    if (CoachController* c = coachController.Get()) c->SetIn();
    Show(speechBubble, true);
    if (AudioManagerLevels* a = Audio()) a->SndWistle();
    log.push_back("coach");
    co_await WaitForSecondsRealtime{1.0f};
    waitForTap = true;
    ShowTip("Tutorial.Step0");
    StartRoutine(ShowPromptLater());
}

// The tip writes itself out; the coach talks meanwhile and the prompt follows a second later.
void TutorialStartGame::ShowTip(const std::string& key) {
    if (Text* t = textTip.Get()) {
        t->text = Tr(key);
        t->gameObject().SetActive(true);
    }
    if (CoachController* c = coachController.Get()) c->SetSpeaking(true);
    tipWritten_ = false;
}

Routine TutorialStartGame::ShowPromptLater() {
    co_await WaitForSecondsRealtime{TIP_WRITING_SECONDS};
    tipWritten_ = true;
    if (CoachController* c = coachController.Get()) c->SetSpeaking(false);
    co_await WaitForSecondsRealtime{1.0f};
    // The tap does not stop this routine. Without the check the prompt would still appear for a
    // player who tapped early and is already in the first step.
    if (!waitForTap) co_return;
    if (Text* t = textTap.Get()) {
        t->text = Tr("Screen.Tap");
        t->gameObject().SetActive(true);
    }
}

void TutorialStartGame::Update() {
    if (!waitForTap || !TouchController::IsTapping()) return;
    // Cleared at once so that one tap starts the shootout a single time, though Update keeps
    // running. From here the turns reach this phase through StartTurn.
    waitForTap = false;
    log.push_back("tap");
    ShowOf(textTip, false);
    ShowOf(textTap, false);
    if (CoachController* c = coachController.Get()) c->SetSpeaking(false);
    if (ShootoutController* s = scene().FindObjectOfType<ShootoutController>()) s->StartGame();
}

// The step is the number of turns already ended, since the controller raises its counter just
// before EndTurn. Steps 0 to 3 are practice kicks and return false; step 4 starts the match's own
// intro and returns true, on which the controller finishes the tutorial.
bool TutorialStartGame::StartTurn(int step) {
    TolvaneLogger::Log("TUTOR " + std::to_string(step));
    ShowOf(textTap, false);
    if (step >= 4) {
        TolvaneLogger::Log("GAME INTRO");
        log.push_back("game intro");
        if (UIManager* ui = UIManager::instance()) ui->StartGameIntro();
        return true;
    }
    log.push_back("step " + std::to_string(step));
    ShowTip(TIPS[static_cast<size_t>(step)]);
    if (WindController* wind = Wind()) {
        wind->changeWindAfterShot = false;
        if (step == 3) {
            // The last practice kick goes against a strong, fixed wind.
            wind->disableWind = false;
            wind->SetWind(STRONG_WIND);
            if (WindMeter* m = wind->windMeter.Get()) m->gameObject().SetActive(true);
            if (UIManager* ui = UIManager::instance()) ui->runPoseFaceNext = true;
        }
    }
    ShowOf(textTip, false);
    startStep_ = StartRoutine(DoStartStep());
    return false;
}

Routine TutorialStartGame::DoStartStep() {
    co_await WaitForSeconds{0.5f};
    if (TutorialLoadPointer* f = imageFinger.Get()) f->SetEnabled(true);
    ShowOf(textTip, true);
    TouchController::touchEnabled = true;
}

void TutorialStartGame::StartSwipe() {
    engine().time().timeScale = 1.0f;
    ShowOf(textTip, false);
    if (TutorialLoadPointer* f = imageFinger.Get()) f->SetEnabled(false);
    if (GameEngineScript* g = GameEngineScript::instance()) g->SetTargetCompleted();
    // A step still waiting out its half second must not bring the finger and the tip back over a
    // ball already kicked.
    StopRoutine(startStep_);
    log.push_back("kick " + std::to_string(kicks_++));
    StartRoutine(GoalSoundLater());
}

Routine TutorialStartGame::GoalSoundLater() {
    co_await WaitForSeconds{0.5f};
    if (AudioManagerLevels* a = Audio()) a->SndGoal();
}

void TutorialStartGame::EndTurn(int step) {
    // Each finished turn moves the finger on to the next gesture. 5 is the ceiling and falls to
    // the plain tap in TutorialLoadPointer::Update.
    if (TutorialLoadPointer* f = imageFinger.Get()) f->state = std::min(f->state + 1, 5);
    if (step >= 4) {
        if (WindController* wind = Wind()) {
            wind->RestartWind();
            wind->changeWindAfterShot = true;
        }
        CompleteTraining();
    }
    if (step >= 1 && step <= 4) ReportStep(ANAL_STEP_IDS[static_cast<size_t>(step)]);
}

// Brings back the match parts, extra objects and coins that Start hid, and stores the result. It
// runs at the end of the fourth turn, before StartTurn starts the match intro.
void TutorialStartGame::CompleteTraining() {
    GameEngineScript* g = GameEngineScript::instance();
    if (g) g->ResetTurn();
    ShowMatchParts(true);
    WindController* wind = Wind();
    if (LevelController* lc = g ? g->levelController() : nullptr)
        for (auto& o : lc->extraObjectsPl1) Show(o, true);
    if (wind) {
        wind->SetWind(0.0f);
        wind->RestartWind();
    }
    // Start deactivated the coins, so this search passes true to take in inactive objects.
    for (CoinController* c : scene().FindObjectsOfType<CoinController>(true)) c->gameObject().SetActive(true);
    if (AudioManagerLevels* a = Audio()) a->SndGoal();
    if (UIManager* ui = UIManager::instance())
        if (Text* t = ui->textComplete.Get()) {
            t->text = Tr("Tutorial.TrainingComplete");
            t->gameObject().SetActive(true);
        }
    // Stored at once: a player who quits now never sees the training again.
    GameData::SetTutorialComplete(true);
    GameData::Flush();
    if (CoachController* c = coachController.Get()) c->SetOut();
    Show(speechBubble, false);
    if (SyncService* s = SyncService::instance()) s->RequestSync(true);
    log.push_back("complete");
}

void TutorialStartGame::RemapReferences(const ReferenceMap& map) {
    map.Remap(textTip);
    map.Remap(textTap);
    map.Remap(imageFinger);
    map.Remap(coachController);
    map.Remap(speechBubble);
}

// ---------------------------------------------------------------- boost lesson

namespace {
BallController* LessonBall() {
    PlayerController* pc = PlayerController::instance();
    return pc ? pc->GetBall() : nullptr;
}
TargetController* LessonTarget(Scene& scene) {
    GameObject* o = scene.FindWithTag("target");
    return o ? o->GetComponent<TargetController>() : nullptr;
}
// The claimed boost's button, where the finger shows the tap; the middle of the screen
// when the panel has none.
Vec2 BoostButtonPoint(Scene& scene, BoostType type) {
    BoostPanel* panel = scene.FindObjectOfType<BoostPanel>();
    BoostButtonIngame* b = panel ? panel->ButtonFor(type) : nullptr;
    if (auto* rt = b ? b->GetComponent<RectTransform>() : nullptr) return rt->GetScreenRect().center();
    return Engine::Current()->input().screenSize() * 0.5f;
}
}  // namespace

// Step 0 is the shared invitation to use the boost, step 1 the advice for the kick after its use,
// and step 2 comes only from the multiball's split pause. For multiball, step 1 gives
// BoostMultiballStep2 and step 2 gives BoostMultiballStep3, so there the key runs one ahead.
const char* TutorialBoostPhase::TipKey(BoostType type, int step) {
    if (step <= 0) return "Tutorial.BoostStep1";
    switch (type) {
        case BoostType::KBoostStopWind: return "Tutorial.BoostWindStep2";
        case BoostType::KBoostPowerShot: return "Tutorial.BoostPowershotStep2";
        case BoostType::KBoostFreeze: return "Tutorial.BoostFreezeStep1";
        case BoostType::KBoostMultiball: return step == 1 ? "Tutorial.BoostMultiballStep2" : "Tutorial.BoostMultiballStep3";
        case BoostType::KBoostGiantball: return "Tutorial.BoostGiantBallStep2";
        default: break;
    }
    return "Tutorial.BoostStep1";
}

// The number returned is a TutorialLoadPointer state, so the values must match the cases in its
// Update.
int TutorialBoostPhase::KickGesture(BoostType type) {
    switch (type) {
        case BoostType::KBoostPowerShot: return 2;  // a long swipe: the power shot is about force
        case BoostType::KBoostFreeze: return 3;     // curl it at the frozen target
        // Stop wind, multiball and giant ball kick with a plain swipe (the tap gesture is
        // the multiball's split, and the into-the-wind one would point the wrong way there).
        default: return 1;
    }
}

void TutorialBoostPhase::Start() {
    // The lesson's target stands high, just over the crossbar: the coach's bubble moves up
    // and keeps to the lesson's short tips, leaving it in view.
    for (GameObject* o : {speechBubble.Get(), textTip.Get() ? &textTip->gameObject() : nullptr})
        if (auto* rt = o ? o->GetComponent<RectTransform>() : nullptr) {
            rt->anchoredPosition.y += BUBBLE_RAISE;
            rt->sizeDelta.y -= BUBBLE_SHRINK;
        }
    // His portrait stays level with the bubble's middle.
    if (CoachController* c = coachController.Get())
        if (auto* rt = c->GetComponent<RectTransform>()) rt->anchoredPosition.y += BUBBLE_RAISE - BUBBLE_SHRINK * 0.5f;
    if (Text* t = textTap.Get()) t->text = Tr("Tutorial.BoostStepTap");
    ShowOf(textTap, false);
    ShowOf(textTip, false);
    Show(speechBubble, false);
    if (TutorialLoadPointer* f = finger.Get()) {
        f->SetPointer(false);
        f->SetEnabled(false);
    }
    if (UIManager* ui = UIManager::instance()) {
        if (Button* p = ui->pauseButton.Get()) p->gameObject().SetActive(false);
        ui->enableShootText = false;
    }
    TouchController::touchEnabled = false;
    // The lesson holds timeScale at 0, where effects on game time would stand still;
    // RestoreMatchParts turns this off again.
    BallEffectsOnRealTime(true);
    // What the lesson changes on the pitch, for a skip to put back.
    if (WindController* wind = Wind()) levelWind_ = wind->wind.x;
    if (TargetController* t = LessonTarget(scene()); t && t->target.Get()) {
        levelTargetAt_ = t->target->transform().position();
        levelTargetSpeed_ = t->movedirection;
    }
    // These calls overwrite the wind and the target, so they must come after the level's values
    // are saved above. Only the freeze and stop wind lessons change them; the other boosts are
    // taught with the level's own wind and target.
    if (boostType == BoostType::KBoostFreeze) SetFixedTargetSpeed(FREEZE_TARGET_SPEED, FREEZE_TARGET_HEIGHT);
    if (boostType == BoostType::KBoostStopWind) {
        if (WindController* wind = Wind()) wind->SetWind(STOP_WIND_WIND);
        SetFixedTargetPosition(STOP_WIND_TARGET.x, STOP_WIND_TARGET.y);
    }
    for (DuckController* d : scene().FindObjectsOfType<DuckController>()) d->gameObject().SetActive(false);
    // Boost value 1 reads entry 0, so boostType must be at least 1 here. SendEventTutorialFinished
    // uses the same entry for the matching _END.
    ReportStep(std::string(ANAL_STEP_IDS[static_cast<size_t>(boostType) - 1]) + "_START");
}

void TutorialBoostPhase::SetFixedTargetPosition(float x, float y) {
    TargetController* t = LessonTarget(scene());
    GameObject* board = t ? t->target.Get() : nullptr;
    if (!board) return;
    const Vec3 p = board->transform().position();
    board->transform().SetPosition(Vec3(x, y, p.z));
    t->UpdateSpeed(Vec2(0.0f));  // it stands there for the lesson's kick
}

void TutorialBoostPhase::SetFixedTargetSpeed(Vec2 speed, float posy) {
    TargetController* t = LessonTarget(scene());
    GameObject* board = t ? t->target.Get() : nullptr;
    if (!board) return;
    t->UpdateSpeed(speed);
    const Vec3 p = board->transform().position();
    board->transform().SetPosition(Vec3(p.x, posy, p.z));
}

void TutorialBoostPhase::Freeze() {
    if (TargetController* t = LessonTarget(scene())) t->Freeze();
    for (GameObject* o : scene().FindGameObjectsWithTag("wall"))
        if (auto* wall = o->GetComponent<HumanWallScript>()) wall->EnableFreeze(true);
}

// Returns false on both paths: this lesson ends by direct calls to TutorialFinished, not by the
// answer the controller reads. Step 0 brings in the coach; a later step can only find a lesson to
// close.
bool TutorialBoostPhase::StartTurn(int step) {
    if (step > 0) {
        // The lesson is the first turn's. One still open now (the turn ran out before the
        // kick) closes, and this turn is played as usual.
        if (!ended_) {
            // Skip has to go with TutorialFinished: it puts touch, the clock and the match parts
            // back, while the controller's call only stops the signals and hides the objects.
            Skip();
            TutorialController::TutorialFinished();
        }
        return false;
    }
    CoachIn();
    if (UIManager* ui = UIManager::instance())
        if (Hud* h = ui->hudSingle.Get()) {
            h->ShowHatTrickControl();
            if (HudHattrickControl* meter = h->hattrick.Get()) meter->SetFull();
        }
    startStep_ = StartRoutine(DoStartStepLater());
    return false;
}

void TutorialBoostPhase::CoachIn() {
    if (CoachController* c = coachController.Get()) c->SetIn();
    Show(speechBubble, true);
    if (AudioManagerLevels* a = Audio()) a->SndWistle();
    log.push_back("coach");
}

Routine TutorialBoostPhase::DoStartStepLater() {
    // STEP_DELAY passes twice in game time: once here before the tip, and once in DoStartStep
    // before the pause and the finger. Both waits need a running clock.
    co_await WaitForSeconds{STEP_DELAY};
    StartStep();
}

void TutorialBoostPhase::StartStep() {
    UpdateTip(0);
    ShowTip(true);
    // Armed here and used up when WriteTip ends, so a tap counts only after the 0.8 s of writing.
    // The later tips start the same routine with the flag clear and so open no tap.
    startWaitForTap = true;
    StopRoutine(writing_);
    writing_ = StartRoutine(WriteTip());
    doStartStep_ = StartRoutine(DoStartStep());
    log.push_back("tip 0");
}

Routine TutorialBoostPhase::DoStartStep() {
    co_await WaitForSeconds{STEP_DELAY};
    // WriteTip counts real time, so the tip finishes and the tap opens even if this pause comes
    // first.
    PauseGame(true);
    if (TutorialLoadPointer* f = finger.Get()) {
        f->state = TAP_GESTURE;
        f->PointAt(BoostButtonPoint(scene(), boostType));
    }
    ShowFinger(true);
    ShowTip(true);
}

Routine TutorialBoostPhase::WriteTip() {
    HandleOnTextWrite(true);
    co_await WaitForSecondsRealtime{TIP_WRITING_SECONDS};
    HandleOnTextWrite(false);
}

void TutorialBoostPhase::HandleOnTextWrite(bool start) {
    if (CoachController* c = coachController.Get()) c->SetSpeaking(start);
    if (start || !startWaitForTap) return;
    startWaitForTap = false;
    StartWaitForTap();
}

void TutorialBoostPhase::StartWaitForTap() {
    waitForTap = true;
    ShowOf(textTap, true);
}

void TutorialBoostPhase::UpdateTip(int step) {
    ShowOf(textTap, false);
    if (Text* t = textTip.Get()) t->text = Tr(TipKey(boostType, step));
}

void TutorialBoostPhase::Update() {
    if (holdPause_) RePause();
    if (!waitForTap || !TouchController::IsTapping()) return;
    waitForTap = false;
    log.push_back("tap");
    BoostEngine* boosts = BoostEngine::instance();
    // The stock is checked before use, because if no OnUseBoost came back the lesson would stay
    // paused with touch off.
    if (!boosts || GameData::GetBoosts(boostType) <= 0) {
        // Nothing to use (the stock went elsewhere): the player kicks without the lesson.
        TolvaneLogger::Warning("Tutorial - no " + std::string(BoostTypeName(boostType)) + " left to use; the lesson ends");
        Skip();
        TutorialController::TutorialFinished();
        return;
    }
    // Raises OnUseBoost, which comes back here as BoostButtonClicked.
    boosts->UseBoost(boostType);
}

void TutorialBoostPhase::BoostButtonClicked(BoostType type) {
    // Reached by the tap in Update or by any other use of a boost. A different boost, a second use
    // and a lesson already closed are ignored.
    if (type != boostType || boostUsed_ || ended_) return;
    boostUsed_ = true;
    waitForTap = false;
    // An early use can come before the tip is written or before the pause. Clearing the flag keeps
    // tip 1 from opening another tap, and stopping both routines keeps them from pausing the game
    // again after it is released below.
    startWaitForTap = false;
    StopRoutine(startStep_);
    StopRoutine(doStartStep_);
    log.push_back("boost used");
    if (type == BoostType::KBoostFreeze) Freeze();
    ShowTip(false);
    UpdateTip(1);
    ShowTip(true);
    // The old writing routine must go first, or its end would silence the coach partway through
    // the new tip.
    StopRoutine(writing_);
    writing_ = StartRoutine(WriteTip());
    if (TutorialLoadPointer* f = finger.Get()) {
        f->state = KickGesture(type);
        f->PointAtBall();
    }
    ShowFinger(true);
    // The lesson has kept touch off since Start, so the boost is used before the player can swipe
    // the ball.
    TouchController::touchEnabled = true;
    PauseGame(false);
}

void TutorialBoostPhase::StartSwipe() {
    if (ended_) return;
    PauseGame(false);
    ShowTip(false);
    ShowFinger(false);
    StopRoutine(startStep_);
    StopRoutine(doStartStep_);
    kicked_ = true;
    log.push_back("kick");
    // Multiball has a second half, the split in flight, so its lesson stays open for StartTap. The
    // other boosts, and a multiball kicked without its boost, end here.
    if (boostType == BoostType::KBoostMultiball && boostUsed_)
        splitPause_ = StartRoutine(StartAfterControlTap());
    else
        SendEventTutorialFinished();
}

Routine TutorialBoostPhase::StartAfterControlTap() {
    // The ball flies for this long in game time before the clock stops, so the split is taught
    // after the kick is under way.
    co_await WaitForSeconds{SPLIT_PAUSE_DELAY};
    PauseGame(true);
    splitWait_ = true;
    if (TutorialLoadPointer* f = finger.Get()) {
        f->state = TAP_GESTURE;
        // Anywhere on the pitch splits the ball; the finger taps above the middle.
        const Vec2 screen = engine().input().screenSize();
        f->PointAt(Vec2(screen.x * 0.5f, screen.y * 0.6f));
    }
    ShowFinger(true);
    ShowTip(false);
    UpdateTip(2);
    ShowTip(true);
    StopRoutine(writing_);
    writing_ = StartRoutine(WriteTip());
    log.push_back("split pause");
}

void TutorialBoostPhase::StartTap() {
    if (boostType != BoostType::KBoostMultiball || !kicked_ || ended_) return;
    // A player may split before the pause arrives. Stopping the routine keeps the pause from
    // falling after a tap that has already been made.
    StopRoutine(splitPause_);
    splitWait_ = false;
    PauseGame(false);
    log.push_back("split tap");
    SendEventTutorialFinished();
}

// Runs from CoachOut and again from EndTurn. It sets fixed values instead of toggling, so the
// repeat changes nothing.
void TutorialBoostPhase::RestoreMatchParts() {
    if (UIManager* ui = UIManager::instance()) {
        if (Button* p = ui->pauseButton.Get()) p->gameObject().SetActive(true);
        ui->enableShootText = true;
    }
    BallEffectsOnRealTime(false);
}

// The lesson's things leave the screen and the match's come back.
void TutorialBoostPhase::CoachOut() {
    ShowFinger(false);
    ShowTip(false);
    ShowOf(textTap, false);
    RestoreMatchParts();
    if (CoachController* c = coachController.Get()) c->SetOut();
    Show(speechBubble, false);
}

void TutorialBoostPhase::SendEventTutorialFinished() {
    if (ended_) return;
    // Set before the rest, so a second call returns early and LessonState reports None during the
    // FinishLater delay.
    ended_ = true;
    CoachOut();
    ReportStep(std::string(ANAL_STEP_IDS[static_cast<size_t>(boostType) - 1]) + "_END");
    log.push_back("end");
    StartRoutine(FinishLater());
}

Routine TutorialBoostPhase::FinishLater() {
    // Counts game time, which is running because StartSwipe and StartTap release the pause first.
    // The controller's signals stay connected during the delay, so EndTurn may still arrive.
    co_await WaitForSeconds{FINISH_DELAY};
    TutorialController::TutorialFinished();
}

void TutorialBoostPhase::EndTurn(int /*step*/) {
    ShowFinger(false);
    RestoreMatchParts();
}

void TutorialBoostPhase::PauseGame(bool pause) {
    // Remembered as well as applied: while it is true, Update calls RePause each frame, so the
    // lesson's stop survives another part restarting the clock.
    holdPause_ = pause;
    engine().time().timeScale = pause ? 0.0f : 1.0f;
}

void TutorialBoostPhase::RePause() {
    // Closing the pause dialog starts the clock again; the lesson still holds the game.
    UIManager* ui = UIManager::instance();
    if (ui && ui->isPaused()) return;
    engine().time().timeScale = 0.0f;
}

void TutorialBoostPhase::Skip() {
    // Stopped even for an ended lesson, so no waiting step can pause the game or change the tip
    // afterwards.
    StopRoutine(startStep_);
    StopRoutine(doStartStep_);
    StopRoutine(splitPause_);
    StopRoutine(writing_);
    waitForTap = false;
    startWaitForTap = false;
    splitWait_ = false;
    if (ended_) return;
    ended_ = true;
    // Only the lesson's own pause is released; a clock stopped by something else is left as it is.
    if (holdPause_) PauseGame(false);
    TouchController::touchEnabled = true;
    if (!boostUsed_) {
        // The kick comes without the boost: the pitch goes back to the level's own.
        if (WindController* wind = Wind(); wind && boostType == BoostType::KBoostStopWind) wind->SetWind(levelWind_);
        // Position and direction go back together, from the values Start saved. Once the boost has
        // been used, the lesson's target stays for the kick.
        if (TargetController* t = LessonTarget(scene());
            t && t->target.Get() && (boostType == BoostType::KBoostStopWind || boostType == BoostType::KBoostFreeze)) {
            t->target->transform().SetPosition(levelTargetAt_);
            t->movedirection = levelTargetSpeed_;
        }
    }
    CoachOut();
    log.push_back("skipped");
}

IBoostLesson::State TutorialBoostPhase::LessonState() const {
    using State = IBoostLesson::State;
    // The order decides when several flags hold. A multiball lesson reads Coaching while the tip
    // is written, WaitingForTap after it, None once the boost is used, Coaching after the kick,
    // WaitingForSplit at the pause and None after the split.
    if (ended_) return State::None;
    if (splitWait_) return State::WaitingForSplit;
    if (waitForTap) return State::WaitingForTap;
    // Used and not yet kicked: the match simply wants the kick.
    if (boostUsed_ && !kicked_) return State::None;
    return State::Coaching;
}

void TutorialBoostPhase::ShowTip(bool show) { ShowOf(textTip, show); }

void TutorialBoostPhase::ShowFinger(bool show) {
    if (TutorialLoadPointer* f = finger.Get()) f->SetEnabled(show);
}

void TutorialBoostPhase::BallEffectsOnRealTime(bool on) {
    if (BallController* ball = LessonBall()) ball->EnableUnscaledTimeForParticles(on);
}

void TutorialBoostPhase::RemapReferences(const ReferenceMap& map) {
    map.Remap(textTip);
    map.Remap(textTap);
    map.Remap(finger);
    map.Remap(coachController);
    map.Remap(speechBubble);
}

}  // namespace velmora
