// TurnTimer: the per-turn countdown. Nothing switches it on (`enabled` stays false), so
// in play each turn start only refills it and the timer display stays full.
#pragma once

#include "engine/Event.h"

namespace velmora {

class TurnTimer {
public:
    // Below this many seconds left the level plays its ticking warning.
    static constexpr float WARNING_SECONDS = 1.8f;

    TurnTimer() = default;
    explicit TurnTimer(float durationSeconds);

    void Reset();
    void Start();
    void Stop();
    // Game time, so a paused match freezes the countdown.
    void Update(float deltaTime);

    bool timeOut() const { return timeleft <= 0.0f; }
    float GetTimeleftPercent() const;

    static inline Event<> OnTimeOut;

    bool enabled = false;
    float durationTurnSeconds = 4.0f;
    float timeleft = 0.0f;
    bool isTimerOn = false;
};

}  // namespace velmora
