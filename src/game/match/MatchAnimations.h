// The match's own animation controllers: the main camera's fly-in to the kicking view
// and the kicker's state machine ("shooting", "posing").
#pragma once

#include "engine/EngineMath.h"

namespace velmora {

struct MatchAnimations {
    static constexpr const char* MAIN_CAMERA = "MatchMainCamera";
    static constexpr const char* KICKER = "Kicker";
    // Sent by the fly-in when it has arrived.
    static constexpr const char* EVENT_CAMERA_READY = "OnCameraReady";
    static constexpr float INTRO_SECONDS = 1.2f;

    // The kicking view, in the shooting spot's space: behind and above the ball, facing the goal.
    static Vec3 KickViewPosition() { return Vec3(0.0f, 1.8f, 4.5f); }
    static Vec3 KickViewAngles() { return Vec3(8.0f, 180.0f, 0.0f); }
    // Where the fly-in starts: high over the stand behind the spot, looking down the pitch.
    static Vec3 IntroStartPosition() { return Vec3(7.0f, 9.0f, 16.0f); }
    static Vec3 IntroStartAngles() { return Vec3(24.0f, 205.0f, 0.0f); }
};

}  // namespace velmora
