#include "game/scenes/KickSimulation.h"

#include "engine/Collision.h"
#include "engine/Engine.h"
#include "engine/Rigidbody.h"
#include "game/kick/BallController.h"
#include "game/kick/MultiBallController.h"
#include "game/scenes/Pitch.h"

namespace velmora {
namespace {

// Hears the ball's contacts and pushes it with the wind while it flies.
class KickProbe : public Behaviour<KickProbe> {
public:
    KickProbe() = default;
    // The copies of a multiball split carry a copy of the probe: it stays idle, as the
    // wind pushes only the kicked ball and the result lists only that ball's contacts.
    KickProbe(const KickProbe& o) : Behaviour<KickProbe>(o) {}
    std::vector<KickResult::Contact>* contacts = nullptr;
    double kickTime = -1.0;
    Vec3 windForce{0.0f};
    void FixedUpdate() override {
        if (kickTime < 0.0) return;
        if (auto* ball = GetComponent<BallController>()) ball->AddForce(windForce);
    }
    void OnCollisionEnter(const Collision& c) override {
        if (kickTime >= 0.0 && contacts)
            contacts->push_back({static_cast<float>(time().time() - kickTime), c.tag()});
    }
};

}  // namespace

bool InsideGoal(const Vec3& c, float r) {
    return std::abs(c.x) < PitchSize::GOAL_WIDTH * 0.5f - r && c.y < PitchSize::GOAL_HEIGHT - r && c.y > 0.0f;
}

KickResult SimulateKick(const KickRequest& q) {
    KickResult out;
    Engine engine;
    PitchObjects pitch;
    {
        Scene::BuildScope scope(engine.scene());
        pitch = BuildPitch(engine.scene(), q.spot);
        pitch.shootPosition->transform().localRotation = Euler(0.0f, q.spotYaw, 0.0f);
    }
    BallController* ball = pitch.ball;
    auto* probe = ball->gameObject().AddComponent<KickProbe>();
    probe->contacts = &out.contacts;
    const float dt = Time::FIXED_DELTA_TIME;
    // Settle on the spot (and grow, for the giant ball) before the kick.
    if (q.giant) ball->EnableGrowBall(true);
    if (q.fire) ball->EnableFire(true);
    if (q.multiballTapMs) ball->EnableMultiball(true, true);
    engine.RunFrames(60, dt);

    float power = q.power, height = q.height;
    if (q.fire) {
        power *= 1.6f;
        height *= 0.6f;
    }
    ball->AddSpin(q.curve);
    ball->AddTopspin(height);
    ball->EnableSpin(true);
    Vec3 dir = RotateYaw(glm::normalize(Vec3(q.directionX, height, -1.0f)),
                         Yaw(pitch.shootPosition->transform().rotation()));
    ball->AddImpulse(dir * power);
    ball->AddTorque(Vec3(0.0f, -q.curve, 0.0f));
    out.launchSpeed = glm::length(ball->body()->velocity());
    // The ball is a unit sphere scaled to its width.
    out.ballRadius = ball->transform().localScale.x * 0.5f;
    probe->kickTime = engine.time().fixedTime;
    probe->windForce = Vec3(q.propellor ? q.wind * 0.5f : q.wind, 0.0f, 0.0f);

    const int steps = static_cast<int>(q.seconds / dt + 0.5f);
    const int tapStep = q.multiballTapMs ? static_cast<int>(*q.multiballTapMs / 1000.0f / dt + 0.5f) : -1;
    Vec3 prev = ball->transform().position();
    out.trajectory.reserve(static_cast<size_t>(steps) + 1);
    out.trajectory.push_back({0.0f, prev});
    for (int i = 1; i <= steps; ++i) {
        if (i - 1 == tapStep) out.split = ball->AddControlTap(Vec2(0.0f));
        engine.Frame(dt);  // exactly one physics step
        Vec3 p = ball->transform().position();
        float t = static_cast<float>(i) * dt;
        out.trajectory.push_back({t, p});
        if (!out.crossing && prev.z > 0.0f && p.z <= 0.0f) {
            float f = prev.z / (prev.z - p.z);
            out.crossing = KickResult::Sample{t - dt + f * dt, prev + (p - prev) * f};
        }
        prev = p;
    }
    return out;
}

}  // namespace velmora
