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
#include "game/common/TolvaneLogger.h"
#include "game/kick/TouchController.h"
#include "game/localization/LanguageController.h"
#include "game/localization/RichTextLocalizer.h"
#include "game/match/GameEngineScript.h"
#include "game/match/Hud.h"
#include "game/match/LevelController.h"
#include "game/match/ShootoutController.h"
#include "game/match/UIManager.h"
#include "game/online/SyncService.h"
#include "game/pitch/CoinController.h"
#include "game/pitch/DuckController.h"
#include "game/progression/GameData.h"
#include "game/wind/WindController.h"
#include "game/wind/WindMeter.h"

namespace velmora {

namespace {
// The strings write a line break as backslash-n.
std::string Tr(const std::string& key) {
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

// ---------------------------------------------------------------- finger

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
    const float t = std::clamp((clock_ - 0.25f) / 0.8f, 0.0f, 1.0f);
    Vec2 at{0.0f};
    switch (state) {
        case 1: at = {0.0f, 180.0f * t}; break;                                    // a plain swipe up
        case 2: at = {0.0f, 330.0f * t}; break;                                    // a long one
        case 3: at = {-90.0f * std::sin(t * 3.14159f), 260.0f * t}; break;        // bent to curl
        case 4: at = {60.0f * t, 280.0f * t}; break;                               // aimed into the wind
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
    TolvaneLogger::Log("Tutorial step " + std::string(ANAL_STEP_IDS[0]));
    TouchController::touchEnabled = false;
    ShowOf(textTip, false);
    ShowOf(textTap, false);
    Show(speechBubble, false);
    StartRoutine(CoachEntrance());
}

Routine TutorialStartGame::CoachEntrance() {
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
    co_await WaitForSecondsRealtime{0.8f};  // the tip's writing
    tipWritten_ = true;
    if (CoachController* c = coachController.Get()) c->SetSpeaking(false);
    co_await WaitForSecondsRealtime{1.0f};
    if (!waitForTap) co_return;
    if (Text* t = textTap.Get()) {
        t->text = Tr("Screen.Tap");
        t->gameObject().SetActive(true);
    }
}

void TutorialStartGame::Update() {
    if (!waitForTap || !TouchController::IsTapping()) return;
    waitForTap = false;
    log.push_back("tap");
    ShowOf(textTip, false);
    ShowOf(textTap, false);
    if (CoachController* c = coachController.Get()) c->SetSpeaking(false);
    if (ShootoutController* s = scene().FindObjectOfType<ShootoutController>()) s->StartGame();
}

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
    StopRoutine(startStep_);
    log.push_back("kick " + std::to_string(kicks_++));
    StartRoutine(GoalSoundLater());
}

Routine TutorialStartGame::GoalSoundLater() {
    co_await WaitForSeconds{0.5f};
    if (AudioManagerLevels* a = Audio()) a->SndGoal();
}

void TutorialStartGame::EndTurn(int step) {
    if (TutorialLoadPointer* f = imageFinger.Get()) f->state = std::min(f->state + 1, 5);
    if (step >= 4) {
        if (WindController* wind = Wind()) {
            wind->RestartWind();
            wind->changeWindAfterShot = true;
        }
        CompleteTraining();
    }
    if (step >= 1 && step <= 4) TolvaneLogger::Log("Tutorial step " + std::string(ANAL_STEP_IDS[static_cast<size_t>(step)]));
}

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

}  // namespace velmora
