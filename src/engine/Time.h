// Time: the frame clock. Scaled time drives the game (waits, physics, movement);
// unscaled time keeps running while the game is paused (timeScale 0).
#pragma once

#include <cstdint>

namespace velmora {

struct Time {
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    // A long hitch (a debugger break, a slow load) is never simulated as one huge step.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    float timeScale = 1.0f;
    float fixedDeltaTime = FIXED_DELTA_TIME;

    // Scaled frame time; inside FixedUpdate it reads fixedDeltaTime.
    float deltaTime() const { return inFixedStep ? fixedDeltaTime : frameDeltaTime; }
    float unscaledDeltaTime() const { return frameUnscaledDeltaTime; }
    // Scaled time since start; inside FixedUpdate it reads the fixed-step clock.
    double time() const { return inFixedStep ? fixedTime : scaledTime; }
    double unscaledTime() const { return realTime; }
    int64_t frameCount() const { return frames; }

    // Written by the engine's frame loop only.
    float frameDeltaTime = 0.0f;
    float frameUnscaledDeltaTime = 0.0f;
    double scaledTime = 0.0;
    double fixedTime = 0.0;
    double realTime = 0.0;
    double fixedAccumulator = 0.0;
    int64_t frames = 0;
    bool inFixedStep = false;
};

}  // namespace velmora
