// The pitch of every level scene, at real scale: the ground, the goal frame on the
// goal line z = 0 (posts and crossbar tagged "goal"), a net that catches the ball,
// the goal's trigger volume, the shooting spot and the ball on it, and the level's
// collision manager. Other builders add what plays on it (the match objects, the
// stadium) by finding these objects by name.
#pragma once

#include "engine/EngineMath.h"

namespace velmora {

class BallController;
class GameObject;
class Scene;
class WindController;

// Real football sizes, metres.
struct PitchSize {
    static constexpr float GOAL_WIDTH = 7.32f;   // between the posts' inner edges
    static constexpr float GOAL_HEIGHT = 2.44f;  // ground to the crossbar's underside
    static constexpr float POST_RADIUS = 0.06f;
    static constexpr float NET_DEPTH = 2.0f;
    static constexpr float BALL_RADIUS = 0.11f;
};

// The ball's physics, tuned against real free kicks (see the README's physics section).
struct BallTuning {
    static constexpr float MASS = 0.84f;
    static constexpr float DRAG = 0.2f;
    static constexpr float ANGULAR_DRAG = 0.3f;
    static constexpr float BOUNCINESS = 0.8f;
    static constexpr float FRICTION = 0.6f;
    static constexpr float ROLLING_FRICTION = 0.004f;
};

struct PitchObjects {
    GameObject* root = nullptr;          // "Pitch": carries the CollisionManager
    GameObject* ground = nullptr;        // "Ground", tag "ground"
    GameObject* goal = nullptr;          // "Goal": posts, crossbar, net
    GameObject* goalTrigger = nullptr;   // "GoalTrigger": the volume behind the line, a trigger
    GameObject* shootPosition = nullptr; // "ShootPosition"
    BallController* ball = nullptr;      // "Ball" on the spot, tag "ball"
};

// The ball template's resource path.
inline constexpr const char* BALL_TEMPLATE = "Ball";
// The effect the ball leaves where it strikes the wall, the keeper or the frame.
inline constexpr const char* BALL_HIT_EFFECT = "Effects/BallHit";

PitchObjects BuildPitch(Scene& scene, const Vec3& spot = Vec3(0.0f, 0.0f, 20.0f));

// The wind over the pitch ("Wind") and its meter ("WindMeter"), wired to the scene's
// shot controller; call after the match objects are built.
WindController* BuildWind(Scene& scene);

}  // namespace velmora
