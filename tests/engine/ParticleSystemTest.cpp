// Particle effects simulated headless: bursts, rates, lifetimes, real-time effects during
// a pause, stop behaviours, over-lifetime modules and children.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"

namespace velmora {
namespace {

// Effects are configured through their public fields, stepped by engine frames or directly by
// Simulate, and judged by particle counts and the state of single particles. Settings are made
// before the first frame, since that frame may already start an effect and fire its burst.
// Durations and lifetimes are picked so that the checks fall clearly before or after the moment a
// particle dies or emission ends.
class Particles : public ::testing::Test {
protected:
    ParticleSystem* Make(const char* name = "Fx", Transform* parent = nullptr) {
        auto* ps = scene.CreateObject(name, parent)->AddComponent<ParticleSystem>();
        // With no steady emission by default, a test gets only the particles it asks for through
        // bursts, Emit or a rate of its own.
        ps->rateOverTime = 0.0f;
        ps->startLifetime = 1.0f;
        return ps;
    }
    Engine engine;
    // Bound from engine, so it has to be declared after it.
    Scene& scene = engine.scene();
};

TEST_F(Particles, BurstAndRateEmitWhatTheyPromise) {
    ParticleSystem* ps = Make();
    ps->bursts = {{0.0f, 25}};
    ps->rateOverTime = 30.0f;
    // Ten seconds of life and duration keep particles from dying and the effect from looping
    // during the second being counted.
    ps->startLifetime = 10.0f;
    ps->duration = 10.0f;
    engine.Frame(1.0f / 60.0f);
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    EXPECT_EQ(ps->particleCount(), 25) << "the burst at 0 s fires on the first frame";
    // With the frame above this makes 60 frames, or one second. The tolerance of 1 allows for a
    // particle due right at the end.
    engine.RunFrames(59);
    EXPECT_NEAR(ps->particleCount(), 25 + 30, 1) << "one second at 30 per second on top of the burst";
}

TEST_F(Particles, ParticlesDieAtTheirLifetimeAndOneShotEffectsStop) {
    ParticleSystem* ps = Make();
    ps->looping = false;
    ps->duration = 0.1f;
    ps->bursts = {{0.0f, 10}};
    ps->startLifetime = 0.5f;
    // 20 frames are about 0.33 s, past the 0.1 s duration but short of the 0.5 s lifetime; 40
    // frames, about 0.67 s, are past both.
    engine.RunFrames(20);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_FALSE(ps->isEmitting()) << "past its duration a non-looping effect stops emitting";
    engine.RunFrames(20);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(ps->particleCount(), 10) << "it can be played again";
}

TEST_F(Particles, RealTimeEffectsRunWhileTheGameIsPaused) {
    ParticleSystem* scaled = Make("Scaled");
    ParticleSystem* real = Make("Real");
    real->useUnscaledTime = true;
    for (ParticleSystem* ps : {scaled, real}) {
        ps->startSpeed = 2.0f;
        ps->shape = ParticleShape::Box;
        // A box of no size puts the particle exactly at the origin, so its z is purely the
        // distance travelled.
        ps->shapeBoxSize = Vec3(0.0f);
        ps->bursts = {{0.0f, 1}};
    }
    // This frame runs at normal speed so that both bursts fire; otherwise the frozen system would
    // have no particle 0 to read.
    engine.Frame(1.0f / 60.0f);
    engine.time().timeScale = 0.0f;
    // 30 frames are about 0.5 s of real time, which at speed 2 gives a z of about 1.
    engine.RunFrames(30);
    EXPECT_NEAR(scaled->particles()[0].position.z, 0.0f, 1e-4f) << "game-time effects freeze at time scale 0";
    EXPECT_NEAR(real->particles()[0].position.z, 1.0f, 0.05f) << "real-time effects keep moving";
}

TEST_F(Particles, StopKeepsOrClearsParticlesAndReachesChildren) {
    ParticleSystem* parent = Make("Confetti");
    ParticleSystem* child = Make("Sparks", &parent->transform());
    for (ParticleSystem* ps : {parent, child}) {
        ps->rateOverTime = 60.0f;
        ps->startLifetime = 5.0f;
        ps->playOnAwake = false;
    }
    engine.RunFrames(5);
    EXPECT_EQ(parent->particleCount() + child->particleCount(), 0) << "not playing on awake";
    parent->Play();
    // Half a second at 60 per second gives about 30 particles, comfortably above 20.
    engine.RunFrames(30);
    EXPECT_GT(child->particleCount(), 20) << "Play reaches child systems";
    int before = child->particleCount();
    parent->Stop();
    // With a lifetime of 5 s nothing can expire here, so any change in the count would mean
    // emission went on.
    engine.RunFrames(10);
    EXPECT_FALSE(child->isEmitting());
    EXPECT_EQ(child->particleCount(), before) << "a plain stop lets the particles live out their time";
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // No frame runs in between, so the clearing has to be immediate and include the child.
    EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);
}

TEST_F(Particles, OverLifetimeModulesAndGravityShapeWhatIsDrawn) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 1.0f;
    // With no speed of its own the particle is moved by gravity alone.
    ps->startSpeed = 0.0f;
    ps->startSize = 2.0f;
    ps->gravityModifier = 1.0f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime = ColorGradient(Color::White(), Color::White().WithAlpha(0.0f));
    ps->sizeOverLifetimeEnabled = true;
    ps->sizeOverLifetimeStart = 1.0f;
    ps->sizeOverLifetimeEnd = 0.0f;
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->shape = ParticleShape::Box;
    ps->shapeBoxSize = Vec3(0.0f);
    ps->transform().SetPosition(Vec3(0, 5, 0));
    ps->Emit(1);
    // Steps the effect directly, without an engine frame. At 0.5 s of a 1 s life, alpha has gone
    // from 1 to 0.5 and size is 2 * 0.5 = 1.
    ps->Simulate(0.5f);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f) << "half-way through its life it is half faded";
    EXPECT_NEAR(p.size, 1.0f, 0.05f);
    EXPECT_LT(p.position.y, 5.0f - 1.0f) << "gravity pulls it down about g t^2 / 2";
    EXPECT_NEAR(ps->WorldPosition(p).y, p.position.y, 1e-5f) << "world-space particles are stored in world space";
}

TEST_F(Particles, SameSeedSameEffectAndMaxParticlesCaps) {
    ParticleSystem* a = Make("A");
    ParticleSystem* b = Make("B");
    for (ParticleSystem* ps : {a, b}) {
        ps->shape = ParticleShape::Sphere;
        ps->maxParticles = 8;
        // The cap of 8 is reached and the other 12 are not created.
        ps->Emit(20);
    }
    ASSERT_EQ(a->particleCount(), 8);
    // A sphere gives particles varied directions, so matching velocities show that both systems
    // drew the same random sequence.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
}

}  // namespace
}  // namespace velmora
