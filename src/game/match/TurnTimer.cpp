/*
 * Counts a turn down through Update and raises OnTimeOut when time runs out; Reset refills without
 * running, Start does both.
 */
#include "game/match/TurnTimer.h"

#include "game/match/MatchAudio.h"

namespace velmora {

TurnTimer::TurnTimer(float durationSeconds) : durationTurnSeconds(durationSeconds) {}

void TurnTimer::Reset() { timeleft = durationTurnSeconds; }

void TurnTimer::Start() {
    if (!enabled) return;
    isTimerOn = true;
    timeleft = durationTurnSeconds;
}

void TurnTimer::Stop() { isTimerOn = false; }

void TurnTimer::Update(float deltaTime) {
    if (!isTimerOn) return;
    timeleft -= deltaTime;
    if (timeleft <= WARNING_SECONDS) MatchAudio::SndTimer(true);
    if (timeleft < 0.0f) {
        timeleft = 0.0f;
        // Switched off before the handlers run, so one that calls Start() keeps its new countdown.
        isTimerOn = false;
        MatchAudio::SndTimer(false);
        if (OnTimeOut.HasHandlers()) {
            MatchAudio::SndTimer(false);
            OnTimeOut.Invoke();
        }
    }
}

// A zero duration gives 0 instead of dividing by zero.
float TurnTimer::GetTimeleftPercent() const {
    return durationTurnSeconds > 0.0f ? timeleft / durationTurnSeconds : 0.0f;
}

}  // namespace velmora
