// A steady physics step allocates nothing: neither our layer (counted through
// operator new) nor Bullet (counted through its allocator hook).
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/BoxCollider.h"
#include "engine/CapsuleCollider.h"
#include "engine/Engine.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"

namespace {
// Shared by operator new and both Bullet hooks, so a single number covers both layers. Being
// atomic, it loses no increments made from different threads.
std::atomic<long> g_allocations{0};
bool g_counting = false;

// malloc may return null for zero bytes, but operator new must return a usable pointer, so at
// least one byte is requested. Failure throws, as callers of new expect.
void* CountedAlloc(size_t size) {
    if (g_counting) ++g_allocations;
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void* BulletAlloc(size_t size) {
    if (g_counting) ++g_allocations;
    return std::malloc(size);
}
void* BulletAlignedAlloc(size_t size, int alignment) {
    if (g_counting) ++g_allocations;
    // The size is rounded up to a multiple of the alignment, as aligned_alloc requires: 100 bytes
    // at alignment 16 become (100 + 15) / 16 * 16 = 112.
    return std::aligned_alloc(static_cast<size_t>(alignment), (size + alignment - 1) / alignment * alignment);
}
}  // namespace

// Replaces operator new for the whole program. The delete forms must be replaced with it, since
// the memory comes from malloc and has to go back through free.
void* operator new(size_t size) { return CountedAlloc(size); }
void* operator new[](size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace velmora {
namespace {

class Sway : public Behaviour<Sway> {
public:
    void FixedUpdate() override {
        // One swing between -1 and 1 takes about 2.1 s. The zone begins at x 1 and the defender is
        // 0.25 wide to each side, so it reaches in whenever x exceeds 0.75.
        transform().localPosition.x = std::sin(static_cast<float>(time().time()) * 3.0f);
    }
};

TEST(SteadyStep, AllocatesNothing) {
    // Installed before the engine exists and removed after the inner block has destroyed it, so
    // Bullet's memory is released by the partner of the function that allocated it.
    btAlignedAllocSetCustom(BulletAlloc, std::free);
    btAlignedAllocSetCustomAligned(BulletAlignedAlloc, std::free);
    {
        Engine engine;
        Scene& s = engine.scene();
        // A steady scene that keeps meeting things: a ball bouncing for ever, forty pins
        // standing on the grass, and a defender swaying in and out of a trigger.
        PhysicsMaterial lively{1.0f, 0.5f, 0.0f};
        GameObject* ground = s.CreateObject("Ground");
        ground->transform().localPosition = Vec3(0, -0.5f, 0);
        ground->AddComponent<BoxCollider>(Vec3(60, 1, 60))->SetMaterial(lively);
        GameObject* ball = s.CreateObject("Ball");
        ball->transform().localPosition = Vec3(0, 1.0f, 8);
        ball->AddComponent<SphereCollider>(0.11f)->SetMaterial(lively);
        auto* rb = ball->AddComponent<Rigidbody>();
        rb->SetContinuousCollision(true);
        rb->SetDrag(0.0f);
        for (int i = 0; i < 40; ++i) {
            GameObject* pin = s.CreateObject("Pin");
            // Eight columns and five rows, one unit apart: pin 13 stands at x 5 - 4 = 1 and z -1.
            // Half its height of 0.6 puts its foot on the ground.
            pin->transform().localPosition = Vec3((i % 8) - 4.0f, 0.3f, -(i / 8) * 1.0f);
            pin->AddComponent<CapsuleCollider>(0.08f, 0.6f);
            pin->AddComponent<Rigidbody>()->SetMass(0.3f);
        }
        GameObject* defender = s.CreateObject("Defender");
        defender->transform().localPosition = Vec3(0, 1, 4);
        defender->AddComponent<BoxCollider>(Vec3(0.5f, 2, 0.3f));
        defender->AddComponent<Sway>();
        GameObject* zone = s.CreateObject("Zone");
        zone->transform().localPosition = Vec3(1.5f, 1, 4);
        zone->AddComponent<BoxCollider>(Vec3(1, 1, 1))->SetTrigger(true);

        // A few cycles of every meeting let Bullet's pools grow to fit.
        engine.RunFrames(900);

        g_counting = true;
        g_allocations = 0;
        PhysicsWorld& world = PhysicsWorld::Of(engine);
        // The phases are called directly instead of through RunFrames, so only fixed updates, the
        // step and event delivery are measured, not other work of a frame.
        for (int i = 0; i < 100; ++i) {
            engine.scene().FixedUpdate();
            world.Step(Time::FIXED_DELTA_TIME);
            world.DeliverEvents();
        }
        // Switched off before the check, so allocations by gtest or by the engine's teardown are
        // not counted.
        g_counting = false;
        EXPECT_EQ(g_allocations.load(), 0);
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
    btAlignedAllocSetCustomAligned(nullptr, nullptr);
}

}  // namespace
}  // namespace velmora
