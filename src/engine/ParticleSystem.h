// ParticleSystem: a particle effect (goal confetti, flames, dust, sparks). It simulates
// its own particles in Update, so what a player would see is readable headless. It can
// run on real time, so effects keep moving while the game is paused.
//
// Shapes emit around the object: a cone opens along local +z, a sphere all round, a
// hemisphere towards local +z. Play/Stop/Clear also reach particle systems on children.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora {

// Colour keys over 0..1, blended linearly; no keys reads white.
struct ColorGradient {
    std::vector<std::pair<float, Color>> keys;
    ColorGradient() = default;
    ColorGradient(Color from, Color to) : keys{{0.0f, from}, {1.0f, to}} {}
    Color Evaluate(float t) const;
};

// A value drawn between two bounds (both included) for each new particle.
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}  // NOLINT: a constant is a range
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    struct Particle {
        Vec3 position{0.0f};  // in the simulation space
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        Color startColor;
        float rotation = 0.0f;  // degrees, about the view axis
        float angularVelocity = 0.0f;
        // What the renderer draws, after the over-lifetime modules.
        float size = 1.0f;
        Color color;
        float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    };

    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 10;
    };

    // Main.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    ParticleRange startLifetime{1.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    ParticleRange startRotation{0.0f};
    ParticleRange angularVelocity{0.0f};
    Color startColor;
    Color startColorMax{-1.0f, -1.0f, -1.0f, -1.0f};  // a colour with alpha >= 0 makes each start colour random between the two
    float gravityModifier = 0.0f;
    float drag = 0.0f;  // fraction of speed lost per second
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
    uint32_t randomSeed = 0x9e3779b9u;

    // Emission.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;

    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;  // cone half-angle, degrees
    Vec3 shapeBoxSize{1.0f};

    // Over lifetime.
    bool colorOverLifetimeEnabled = false;
    ColorGradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    float sizeOverLifetimeStart = 1.0f;
    float sizeOverLifetimeEnd = 1.0f;

    // Rendering: camera-facing quads.
    std::string texture;  // empty: a soft round dot
    bool additive = false;
    int sortingOrder = 0;

    // Control.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whether or not the system is playing.
    void Emit(int count);
    // Advances the simulation by `seconds` (tests, pre-warming).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !finishedEmitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Still playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float playbackTime() const { return time_; }

    // A particle's position in world space.
    Vec3 WorldPosition(const Particle& p) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ForEach(bool withChildren, void (ParticleSystem::*fn)());
    void DoPlay();
    void DoStop();
    void DoStopAndClear();
    void DoPause();
    void DoClear();
    void Step(float dt);
    void FireBursts(float from, float to);
    void EmitOne();
    float Rand01();
    float Rand(const ParticleRange& r) { return r.min + (r.max - r.min) * Rand01(); }

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool finishedEmitting_ = false;
    bool started_ = false;
    float time_ = 0.0f;   // into the current cycle
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    uint32_t rng_ = 0;
};

}  // namespace velmora
