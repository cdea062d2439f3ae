// KickSimulation: one kick on an empty pitch, step by step, as the ball receives it
// from the shot controller. Used by `velmora-sim kick`, the ball-tuning tests and the
// physics benchmark; nothing here runs in a match.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineMath.h"

namespace velmora {

struct KickRequest {
    Vec3 spot{0.0f, 0.0f, 20.0f};
    float spotYaw = 0.0f;  // degrees about the vertical axis
    float directionX = 0.0f;
    float height = 0.24f;  // as the shot controller hands it on (the swipe's height x 1.2)
    float curve = 0.0f;
    float power = 21.0f;  // 0.525 x 40, the default kick
    float wind = 0.0f;
    bool propellor = false;
    bool fire = false;   // power shot: the shot controller's x1.6 power and x0.6 height
    bool giant = false;  // the giant ball, grown before the kick
    std::optional<int> multiballTapMs;
    float seconds = 4.0f;
};

struct KickResult {
    struct Sample {
        float t;
        Vec3 p;
    };
    struct Contact {
        float t;
        std::string tag;
    };
    float launchSpeed = 0.0f;
    std::optional<Sample> crossing;  // the first crossing of the goal line z = 0
    std::vector<Contact> contacts;
    std::vector<Sample> trajectory;  // every physics step, from the kick
    bool split = false;              // the multiball tap made copies
    float ballRadius = 0.0f;         // at the kick (a giant ball is three times the size)
};

KickResult SimulateKick(const KickRequest& request);

// Whether a crossing at (x, y) of a ball this size is a goal: the whole ball inside the frame.
bool InsideGoal(const Vec3& crossing, float ballRadius);

}  // namespace velmora
