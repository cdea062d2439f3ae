// A pitch with its ball, stepped by hand one physics step per frame.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Rigidbody.h"
#include "engine/SilentAudioBackend.h"
#include "game/kick/BallController.h"
#include "game/scenes/Pitch.h"

namespace velmora {

class KickFixture : public ::testing::Test {
protected:
    static constexpr float DT = Time::FIXED_DELTA_TIME;

    Engine engine;
    PitchObjects pitch;

    void SetUp() override {
        {
            Scene::BuildScope scope(engine.scene());
            pitch = BuildPitch(engine.scene());
        }
        ASSERT_NE(pitch.ball, nullptr) << "the pitch must put a ball on the spot";
        Steps(5);  // let it settle on the grass
    }

    // Frames of exactly one physics step each.
    void Steps(int n) { engine.RunFrames(n, DT); }

    BallController& ball() { return *pitch.ball; }
    Rigidbody& body() { return *pitch.ball->body(); }
    Vec3 ballPos() { return pitch.ball->transform().position(); }
    SilentAudioBackend& audio() { return dynamic_cast<SilentAudioBackend&>(engine.audio()); }

    // The kick as the shot controller gives it, from the spot straight at the goal.
    void Kick(float dx, float height, float curve, float power = 21.0f) {
        ball().AddSpin(curve);
        ball().AddTopspin(height);
        ball().EnableSpin(true);
        ball().AddImpulse(glm::normalize(Vec3(dx, height, -1.0f)) * power);
        ball().AddTorque(Vec3(0.0f, -curve, 0.0f));
    }
};

}  // namespace velmora
