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
    // The kicker's shot: the run-up to the ball (as long as the match waits before the
    // ball is struck), then the follow-through.
    static constexpr float SHOOT_SECONDS = 0.9f;
    static constexpr float RUN_UP_SECONDS = 0.4f;
    // Where the kicker stands as it strikes, in the shooting spot's space (the ball lies at
    // the spot's origin): beside and just behind the ball, so the kicking foot meets it;
    // and where the follow-through carries it: on towards the goal and out to its left,
    // clear of the line from the view to a ball kicked left, as the view follows the ball.
    static Vec3 KickPlantPosition() { return Vec3(0.42f, 0.0f, 0.3f); }
    static Vec3 FollowThrough() { return Vec3(0.6f, 0.0f, -0.25f); }

    // The kicking view, in the shooting spot's space: low behind the ball and a little to
    // its right, turned so the goal sits right of centre and the kicker, at the left edge,
    // hides none of the goal mouth or the wall.
    static Vec3 KickViewPosition() { return Vec3(-0.6f, 1.5f, 4.5f); }
    static Vec3 KickViewAngles() { return Vec3(3.5f, 174.5f, 0.0f); }
    // The view's angles: at least this wide across (portrait), at least this tall (landscape).
    static constexpr float KICK_VIEW_WIDTH_DEGREES = 27.0f;
    static constexpr float KICK_VIEW_HEIGHT_DEGREES = 34.0f;
    // Where the fly-in starts: high over the stand behind the spot, looking down the pitch.
    static Vec3 IntroStartPosition() { return Vec3(7.0f, 9.0f, 16.0f); }
    static Vec3 IntroStartAngles() { return Vec3(24.0f, 205.0f, 0.0f); }
};

}  // namespace velmora
