// KickViewAim: turns the kicking view's rig (the main camera and the kicker, children of
// the shooting spot) about the ball so the view looks at the goal from any spot, with the
// kicker to its left as it is from straight in front. The ball and the kick stay in the
// spot's own frame, so aiming the view changes nothing of where a swipe sends the ball.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class KickViewAim : public Behaviour<KickViewAim> {
public:
    Vec3 goal{0.0f};  // the goal line's centre, world space

    void Start() override { Aim(); }
    // Every frame: the level moves the spot between turns on some levels.
    void Update() override { Aim(); }
    void Aim();
};

}  // namespace velmora
