// SmartAudioPlayer: a repeat limiter. A sound behind it plays only when more than `delay`
// seconds of game time have passed since it last played, so five pins falling at once
// make one crash, not five.
#pragma once

#include <limits>

namespace velmora {

class SmartAudioPlayer {
public:
    explicit SmartAudioPlayer(float delaySeconds = 0.5f) : delay(delaySeconds) {}

    float delay;
    double lastPlayed = -std::numeric_limits<double>::infinity();

    bool ShouldPlay(double now) const { return now - lastPlayed > static_cast<double>(delay); }
    void MarkPlayed(double now) { lastPlayed = now; }
    // ShouldPlay, and if so marks the play.
    bool TryPlay(double now) {
        if (!ShouldPlay(now)) return false;
        MarkPlayed(now);
        return true;
    }
};

}  // namespace velmora
