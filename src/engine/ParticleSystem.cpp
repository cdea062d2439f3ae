/*
 * Simulates particles on the CPU: Step ages and moves the live ones, then emits new ones from
 * bursts and a steady rate. Update drives Step with frame time and Simulate drives it with short
 * fixed slices. The control calls only set flags or empty the list, and Step reads those flags
 * next time it runs. Emission runs after ageing, so a new particle is first moved in the following
 * step.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace velmora {
namespace {

constexpr float GRAVITY = 9.81f;
constexpr float PI = 3.14159265358979f;

}  // namespace

// Keys must be in ascending order; times outside them take the nearest end colour. With keys at 0,
// 0.5 and 1, t = 0.75 blends the last two with f = 0.5. Two keys at the same time make a hard
// colour change.
Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            float f = span > 0.0f ? (t - keys[i - 1].first) / span : 1.0f;
            return Color::Lerp(keys[i - 1].second, keys[i].second, f);
        }
    }
    return keys.back().second;
}

void ParticleSystem::Awake() {
    // A xorshift state of zero would stay zero for good, so a zero seed becomes 1.
    rng_ = randomSeed ? randomSeed : 1u;
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::Start() {
    // started_ is also set by an explicit Play or Stop, so neither is overridden here.
    if (playOnAwake && !started_) DoPlay();
}

void ParticleSystem::ForEach(bool withChildren, void (ParticleSystem::*fn)()) {
    if (!withChildren) {
        (this->*fn)();
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) (ps->*fn)();
}

void ParticleSystem::Play(bool withChildren) { ForEach(withChildren, &ParticleSystem::DoPlay); }
void ParticleSystem::Pause(bool withChildren) { ForEach(withChildren, &ParticleSystem::DoPause); }
void ParticleSystem::Clear(bool withChildren) { ForEach(withChildren, &ParticleSystem::DoClear); }
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(withChildren, behavior == ParticleStopBehavior::StopEmitting ? &ParticleSystem::DoStop
                                                                         : &ParticleSystem::DoStopAndClear);
}

// Resumes a paused system, ignores one already playing, and otherwise starts a new cycle.
// Particles left from an earlier run stay, and the random stream carries on without being
// reseeded.
void ParticleSystem::DoPlay() {
    started_ = true;
    if (paused_) {  // resuming keeps the cycle where it was
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    finishedEmitting_ = false;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    delayLeft_ = startDelay;
    if (particles_.capacity() < static_cast<size_t>(std::max(maxParticles, 0)))
        particles_.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::DoStop() {
    started_ = true;  // an explicit stop before the first frame wins over playOnAwake
    playing_ = false;
    paused_ = false;
}

void ParticleSystem::DoStopAndClear() {
    DoStop();
    particles_.clear();
}

void ParticleSystem::DoPause() {
    // Only a playing system can pause; after a stop, the remaining particles go on fading.
    if (playing_) paused_ = true;
}

void ParticleSystem::DoClear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::Rand01() {
    // xorshift32: the effects' own stream, so showing an effect never shifts the draws the
    // game's rules make from the shared random source.
    if (rng_ == 0) rng_ = randomSeed ? randomSeed : 1u;
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result reaches 0 but never 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec3 localPos(0.0f), localDir(0.0f, 0.0f, 1.0f);
    switch (shape) {
        case ParticleShape::Point:
            // The small z offset keeps normalize from dividing by zero when all three draws are
            // 0.5.
            localDir = glm::normalize(Vec3(Rand01() - 0.5f, Rand01() - 0.5f, Rand01() - 0.5f) + Vec3(0, 0, 1e-4f));
            break;
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            // A uniform z with a uniform angle spreads directions evenly over the sphere; the
            // hemisphere folds negative z upwards.
            float z = Rand01() * 2.0f - 1.0f;
            if (shape == ParticleShape::Hemisphere) z = std::abs(z);
            float a = Rand01() * 2.0f * PI;
            float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            localDir = Vec3(r * std::cos(a), r * std::sin(a), z);
            // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which
            // encloses an eighth of the volume.
            localPos = localDir * (shapeRadius * std::cbrt(Rand01()));
            break;
        }
        case ParticleShape::Cone: {
            float a = Rand01() * 2.0f * PI;
            float spread = Rand01() * shapeAngle * DEG2RAD;
            // The square root fills the disc evenly: a draw of 0.25 gives half the radius.
            // Position and direction share the angle, so particles lean outwards.
            float d = std::sqrt(Rand01()) * shapeRadius;
            localPos = Vec3(d * std::cos(a), d * std::sin(a), 0.0f);
            localDir = Vec3(std::sin(spread) * std::cos(a), std::sin(spread) * std::sin(a), std::cos(spread));
            break;
        }
        case ParticleShape::Box:
            localPos = (Vec3(Rand01(), Rand01(), Rand01()) - Vec3(0.5f)) * shapeBoxSize;
            localDir = VEC3_FORWARD;
            break;
    }
    Vec3 velocity = localDir * Rand(startSpeed);
    // World particles take the object's pose once, at birth. Velocity is only rotated, so the
    // object's scale does not change the speed.
    if (simulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(localPos);
        p.velocity = t.rotation() * velocity;
    } else {
        p.position = localPos;
        p.velocity = velocity;
    }
    // The floor keeps the age fraction from dividing by zero.
    p.lifetime = std::max(Rand(startLifetime), 1e-3f);
    p.startSize = Rand(startSize);
    p.startColor = startColorMax.a >= 0.0f ? Color::Lerp(startColor, startColorMax, Rand01()) : startColor;
    p.rotation = Rand(startRotation);
    p.angularVelocity = Rand(angularVelocity);
    // Size and colour are filled in now because the particle can be drawn before its first step.
    p.size = p.startSize * (sizeOverLifetimeEnabled ? sizeOverLifetimeStart : 1.0f);
    p.color = p.startColor * (colorOverLifetimeEnabled ? colorOverLifetime.Evaluate(0.0f) : Color::White());
    particles_.push_back(p);
}

void ParticleSystem::FireBursts(float from, float to) {
    // The range is half-open, so a burst on the boundary between two steps fires once, in the
    // later one.
    for (const Burst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
}

void ParticleSystem::Update() {
    if (!started_ && playOnAwake) DoPlay();
    const Time& t = time();
    Step(useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    // Fixed sub-steps keep a long simulation close to what frames would have shown.
    const float step = 1.0f / 60.0f;
    while (seconds > 0.0f) {
        float dt = std::min(step, seconds);
        // For 0.04 seconds this runs two full steps and one of about 0.0067.
        Step(dt);
        seconds -= dt;
    }
}

void ParticleSystem::Step(float dt) {
    if (paused_ || dt <= 0.0f) return;
    dt *= simulationSpeed;

    // Age, move and fade what is alive; swap-remove the dead (no allocation).
    const float fall = GRAVITY * gravityModifier * dt;
    // Drag 2 over 0.1 seconds keeps 0.8 of the speed. The clamp makes a long step stop the
    // particle instead of reversing it.
    const float keep = drag > 0.0f ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle takes this slot and i stays put, so it is processed too. List
            // order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Gravity pulls along y of the simulation space, so local particles fall along the
        // object's own y axis.
        p.velocity.y -= fall;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        float n = p.normalizedAge();
        p.size = p.startSize * (sizeOverLifetimeEnabled ? Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, n) : 1.0f);
        p.color = p.startColor * (colorOverLifetimeEnabled ? colorOverLifetime.Evaluate(n) : Color::White());
        ++i;
    }

    if (!playing_ || finishedEmitting_) {
        if (playing_ && particles_.empty()) playing_ = false;  // a one-shot effect has run its course
        return;
    }
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // Only the time past the delay emits: 0.05 left and a step of 0.08 leave 0.03.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }

    float from = time_;
    float to = time_ + dt;
    const float cycle = std::max(duration, 1e-3f);
    float emitTime = dt;
    // With a cycle of 5, going from 4.99 to 5.01 fires bursts in [4.99, 5) and, when looping, in
    // [0, 0.01). A one-shot system emits for the first 0.01 only.
    if (to >= cycle) {
        FireBursts(from, cycle);
        if (looping) {
            to = std::fmod(to, cycle);
            FireBursts(0.0f, to);
        } else {
            emitTime = cycle - from;
            finishedEmitting_ = true;
            to = cycle;
        }
    } else {
        FireBursts(from, to);
    }
    time_ = to;

    // The fraction carries over: a rate of 10 at 60 steps a second adds about 0.167 each time, so
    // roughly every sixth step emits one.
    emitCarry_ += rateOverTime * emitTime;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

}  // namespace velmora
