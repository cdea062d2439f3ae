// The physics layer as components see it: poses written back, contacts and
// trigger entries delivered after the step to both sides, switched-off colliders
// out of the world, transform-driven colliders, ignored pairs, forces and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/CapsuleCollider.h"
#include "engine/Collision.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MeshCollider.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"

namespace velmora {
namespace {

// Records what the physics world tells its object.
class Recorder : public Behaviour<Recorder> {
public:
    // The tag is copied as text, so a hit stays readable after the other object is destroyed.
    // Trigger entries carry a speed of 0; only contacts have a measured one.
    struct Hit {
        std::string otherTag;
        float speed;
        bool trigger;
        double time;
    };
    std::vector<Hit> hits;
    void OnCollisionEnter(const Collision& c) override {
        hits.push_back({c.tag(), c.relativeSpeed(), false, time().time()});
    }
    void OnTriggerEnter(Collider& other) override {
        hits.push_back({other.gameObject().tag, 0.0f, true, time().time()});
    }
    // Count(true) gives trigger entries and Count(false) gives solid contacts. Each comparison
    // adds 0 or 1. Only enter events are logged, so a contact that merely lasts does not raise the
    // count.
    int Count(bool trigger) const {
        int n = 0;
        for (const Hit& h : hits) n += h.trigger == trigger;
        return n;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test starts with its own engine, and
    // colliders or ignored pairs do not carry over.
    Engine engine;
    Scene& scene() { return engine.scene(); }
    PhysicsWorld& world() { return PhysicsWorld::Of(engine); }

    // The slab is 1 thick and centred half a unit below topY, which puts its upper face exactly at
    // topY: for topY 0 the centre is at -0.5. The resting heights expected below rely on this.
    GameObject* Ground(float topY = 0.0f) {
        GameObject* g = scene().CreateObject("Ground");
        g->tag = "ground";
        g->transform().localPosition = Vec3(0, topY - 0.5f, 0);
        g->AddComponent<BoxCollider>(Vec3(100, 1, 100));
        g->AddComponent<Recorder>();
        return g;
    }
    // A ball at rest on ground at height 0 has its centre at its radius, hence the 0.11 in many
    // checks. The collider is added before the body, so the body has to pick up a collider that
    // already exists.
    GameObject* Ball(const Vec3& at, float radius = 0.11f) {
        GameObject* b = scene().CreateObject("Ball");
        b->tag = "ball";
        b->transform().localPosition = at;
        b->AddComponent<SphereCollider>(radius);
        auto* rb = b->AddComponent<Rigidbody>();
        rb->SetMass(0.5f);
        b->AddComponent<Recorder>();
        return b;
    }
    // Dereferences without a check, so the object must have a Rigidbody. Objects made by Ball()
    // do; those made by Ground() do not.
    static Rigidbody& Body(GameObject* o) { return *o->GetComponent<Rigidbody>(); }
    static Recorder& Rec(GameObject* o) { return *o->GetComponent<Recorder>(); }
};

TEST_F(PhysicsTest, FallingBallLandsAndBothSidesHearTheContactOnce) {
    GameObject* ground = Ground();
    GameObject* ball = Ball(Vec3(0, 2, 0));
    // The fall takes about 0.6 s of these two seconds. The rest gives the ball time to settle and
    // would expose contacts reported again while it lies still.
    engine.RunFrames(120);

    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.02f);
    ASSERT_FALSE(Rec(ball).hits.empty());
    EXPECT_EQ(Rec(ball).hits[0].otherTag, "ground");
    EXPECT_EQ(Rec(ground).hits[0].otherTag, "ball");
    // Dropped from 1.89 m above its resting height: about sqrt(2 g h) = 6.1 on impact.
    EXPECT_NEAR(Rec(ball).hits[0].speed, 6.1f, 0.4f);
    EXPECT_FLOAT_EQ(Rec(ball).hits[0].speed, Rec(ground).hits[0].speed);
    // Resting on the ground is one contact, not one per step.
    EXPECT_EQ(Rec(ball).Count(false), 1);
    EXPECT_EQ(Rec(ground).Count(false), 1);
}

TEST_F(PhysicsTest, TimeScaleZeroStopsTheWorld) {
    Ground();
    GameObject* ball = Ball(Vec3(0, 2, 0));
    engine.time().timeScale = 0.0f;
    engine.RunFrames(60);
    // Compared without slack: with time stopped, not even one step of gravity may reach the body.
    EXPECT_FLOAT_EQ(ball->transform().position().y, 2.0f);
    engine.time().timeScale = 1.0f;
    engine.RunFrames(6);
    EXPECT_LT(ball->transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, TriggerReportsToBothSidesAndNeverPushes) {
    GameObject* zone = scene().CreateObject("Zone");
    zone->tag = "goaltrigger";
    zone->transform().localPosition = Vec3(0, 1, 0);
    // Centred at height 1, the zone spans 0.75 to 1.25, and there is no ground below. One second
    // of free fall takes the ball from 3 to about -1.9, well under the -1 checked below.
    zone->AddComponent<BoxCollider>(Vec3(2, 0.5f, 2))->SetTrigger(true);
    zone->AddComponent<Recorder>();
    GameObject* ball = Ball(Vec3(0, 3, 0));
    engine.RunFrames(60);  // one second of free fall: through the zone and on

    EXPECT_LT(ball->transform().position().y, -1.0f);  // not stopped by the zone
    // Stops the test on failure, because the next line reads hits[0].
    ASSERT_EQ(Rec(ball).Count(true), 1);
    EXPECT_EQ(Rec(ball).hits[0].otherTag, "goaltrigger");
    EXPECT_EQ(Rec(zone).Count(true), 1);
    EXPECT_EQ(Rec(zone).Count(false), 0);
}

TEST_F(PhysicsTest, SwitchedOffCollidersAreOutOfTheWorld) {
    // Each way of switching off is paired with its reverse, so one body of checks covers both. The
    // lambdas capture nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* name;
        void (*off)(GameObject* ground);
        void (*on)(GameObject* ground);
    };
    const Case cases[] = {
        {"disabled collider", [](GameObject* g) { g->GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject* g) { g->GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"inactive object", [](GameObject* g) { g->SetActive(false); }, [](GameObject* g) { g->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own engine instead of the fixture's, so the counts and the ball's
        // motion start afresh.
        Engine e;
        GameObject* ground = e.scene().CreateObject("Ground");
        ground->transform().localPosition = Vec3(0, -0.5f, 0);
        ground->AddComponent<BoxCollider>(Vec3(100, 1, 100));
        GameObject* ball = e.scene().CreateObject("Ball");
        ball->transform().localPosition = Vec3(0, 1, 0);
        ball->AddComponent<SphereCollider>(0.11f);
        ball->AddComponent<Rigidbody>();
        c.off(ground);
        // Counted before any frame has run: switching off must take the collider out at once,
        // leaving only the ball's.
        EXPECT_EQ(PhysicsWorld::Of(e).colliderCount(), 1u);
        e.RunFrames(30);
        EXPECT_LT(ball->transform().position().y, 0.0f);  // fell through where the ground was

        // Back on, it stops a ball dropped onto it again.
        c.on(ground);
        ball->transform().localPosition = Vec3(0, 1, 0);
        // Moving the transform keeps the velocity, and after half a second of falling the ball
        // does about 5 m/s. Clearing it makes the second drop start from rest.
        ball->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f));
        e.RunFrames(90);
        EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.02f);
    }
}

TEST_F(PhysicsTest, StaticCollidersFollowTheirTransforms) {
    // A wall moved by game code after it registered blocks the ball where it stands now.
    GameObject* wall = scene().CreateObject("Wall");
    wall->tag = "wall";
    // The wall registers at the origin and is moved only after a frame has run, so a collider left
    // at its first pose would not be at z -3 to stop the ball.
    wall->AddComponent<BoxCollider>(Vec3(4, 4, 0.2f));
    wall->AddComponent<Recorder>();
    GameObject* ball = Ball(Vec3(0, 1, 0));
    Body(ball).SetUseGravity(false);
    engine.RunFrames(1);
    wall->transform().localPosition = Vec3(0, 1, -3);
    Body(ball).SetVelocity(Vec3(0, 0, -5));
    engine.RunFrames(60);
    // Unhindered, the ball would reach z -5 in this second. The wall's near face is at -2.9, so
    // the ball's centre can get to about -2.79.
    EXPECT_GT(ball->transform().position().z, -3.0f);
    ASSERT_EQ(Rec(ball).Count(false), 1);
    EXPECT_EQ(Rec(ball).hits[0].otherTag, "wall");
}

TEST_F(PhysicsTest, MovingKinematicBodyPushesWithItsSpeed) {
    // Animated in the fixed step, as keepers and defenders are.
    class Slide : public Behaviour<Slide> {
    public:
        float speed = 0.0f;
        // Only the transform is changed and no velocity is set. The contact speed of about 3
        // expected below must therefore come from how far the pose moves per step.
        void FixedUpdate() override { transform().localPosition.z -= speed * time().deltaTime(); }
    };
    Ground();
    GameObject* ball = Ball(Vec3(0, 0.11f, 0));
    GameObject* paddle = scene().CreateObject("Paddle");
    paddle->tag = "goaliebody";
    paddle->transform().localPosition = Vec3(0, 0.5f, 1.0f);
    paddle->AddComponent<BoxCollider>(Vec3(2, 1, 0.2f));
    paddle->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* slide = paddle->AddComponent<Slide>();
    // The paddle stands still at first, so that the ball's contact with the ground is logged
    // before the paddle arrives. That is why at least two hits are required and the last one is
    // examined.
    engine.RunFrames(10);
    slide->speed = 3.0f;
    // The paddle covers about 2 m in this time. Its front face starts at z 0.9, meets the ball at
    // 0.11 after roughly 0.26 s and ends near -1.1, carrying the ball past -0.3.
    engine.RunFrames(40);
    EXPECT_LT(ball->transform().position().z, -0.3f);
    ASSERT_GE(Rec(ball).hits.size(), 2u);
    EXPECT_EQ(Rec(ball).hits.back().otherTag, "goaliebody");
    EXPECT_NEAR(Rec(ball).hits.back().speed, 3.0f, 0.5f);
}

TEST_F(PhysicsTest, IgnoredPairsPassThroughUntilRestored) {
    GameObject* ground = Ground();
    GameObject* ball = Ball(Vec3(0, 1, 0));
    auto& g = *ground->GetComponent<BoxCollider>();
    auto& b = *ball->GetComponent<SphereCollider>();
    world().IgnoreCollision(g, b);
    // Asked with the arguments swapped: the order in which a pair is named must not matter.
    EXPECT_TRUE(world().GetIgnoreCollision(b, g));
    engine.RunFrames(30);
    EXPECT_LT(ball->transform().position().y, 0.0f);
    EXPECT_TRUE(Rec(ball).hits.empty());

    world().IgnoreCollision(g, b, false);
    // By now the ball is inside the ground slab. It is lifted out before the next step, so the
    // restored pair first meets in a proper landing, which gives the single contact counted below.
    ball->transform().localPosition = Vec3(0, 1, 0);
    Body(ball).SetVelocity(Vec3(0.0f));
    engine.RunFrames(90);
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.02f);
    EXPECT_EQ(Rec(ball).Count(false), 1);
}

TEST_F(PhysicsTest, IgnoringSurvivesSwitchingOffAndEndsWithDestruction) {
    GameObject* ground = Ground();
    GameObject* ball = Ball(Vec3(0, 1, 0));
    world().IgnoreCollision(*ground->GetComponent<BoxCollider>(), *ball->GetComponent<SphereCollider>());
    // Goes out of the world for a frame and comes back. The ignored pair has to outlast that, or
    // the ball would land on the ground instead of falling through.
    ground->SetActive(false);
    engine.RunFrames(1);
    ground->SetActive(true);
    engine.RunFrames(30);
    EXPECT_LT(ball->transform().position().y, 0.0f);

    // A new collider that reuses nothing of the old one starts colliding.
    Collider* old = ground->GetComponent<BoxCollider>();
    scene().Destroy(ground);
    engine.RunFrames(1);
    GameObject* again = Ground();
    // The ball is the same and the new ground has the same shape and place, yet the pair must
    // count as new: ignoring belongs to the destroyed collider, not to its object's name or
    // position.
    EXPECT_FALSE(world().GetIgnoreCollision(*again->GetComponent<BoxCollider>(), *ball->GetComponent<SphereCollider>()));
    (void)old;
}

TEST_F(PhysicsTest, ForceModes) {
    struct Case {
        ForceMode mode;
        // Force and Acceleration are spread over the step, while Impulse and VelocityChange act in
        // full; Force and Impulse are divided by the mass. That gives 0.04, 0.08, 2 and 4.
        float expectedDv;  // for a push of 4 on a mass of 2, one step of 0.02 s
    } cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Engine e;
        GameObject* o = e.scene().CreateObject("Body");
        o->AddComponent<SphereCollider>(0.5f);
        auto* rb = o->AddComponent<Rigidbody>();
        rb->SetMass(2.0f);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0.0f);
        rb->AddForce(Vec3(4, 0, 0), c.mode);
        e.Frame(Time::FIXED_DELTA_TIME);  // exactly one step
        EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4f);
        // The position moves with the velocity already changed in this same step: an impulse
        // giving 2 m/s shifts the body by 0.04. With the old velocity it would still be at 0.
        EXPECT_NEAR(o->transform().position().x, c.expectedDv * 0.02f, 1e-4f);
    }
}

TEST_F(PhysicsTest, TorquesTurnBodiesWithAndWithoutASolidCollider) {
    // A push of 2 about y for one step: 0.04 of angular impulse.
    struct Case {
        const char* name;
        int shape;  // 0: a solid sphere, 1: only a trigger box, 2: no collider at all
        float expected;
    };
    // Solid sphere of radius 0.5 and mass 2: inertia 0.4 m r^2 = 0.2. Without a solid shape: unit inertia.
    for (Case c : {Case{"solid sphere", 0, 0.04f / 0.2f}, Case{"trigger only", 1, 0.04f}, Case{"no collider", 2, 0.04f}}) {
        SCOPED_TRACE(c.name);
        Engine e;
        GameObject* o = e.scene().CreateObject("Body");
        if (c.shape == 0) o->AddComponent<SphereCollider>(0.5f);
        // The tall box makes a wrong inertia show. Were the trigger counted, inertia about y would
        // be 2 / 12 * (1 + 1) = 0.33 and the spin 0.12 instead of 0.04.
        if (c.shape == 1) o->AddComponent<BoxCollider>(Vec3(1.0f, 16.0f, 1.0f))->SetTrigger(true);
        auto* rb = o->AddComponent<Rigidbody>();
        rb->SetMass(2.0f);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0.0f);
        rb->AddTorque(Vec3(0, 2, 0), ForceMode::Force);
        e.Frame(Time::FIXED_DELTA_TIME);  // exactly one step
        EXPECT_NEAR(rb->angularVelocity().y, c.expected, 1e-4f);
        e.RunFrames(10, Time::FIXED_DELTA_TIME);
        EXPECT_GT(o->transform().eulerAngles().y, 0.0f) << "the object turns with its body";
    }
}

TEST_F(PhysicsTest, SpinIsClampedToTheMaximumAngularSpeed) {
    GameObject* ball = Ball(Vec3(0, 5, 0));
    Rigidbody& rb = Body(ball);
    rb.SetUseGravity(false);
    rb.AddTorque(Vec3(0, -1, 0), ForceMode::Impulse);  // far beyond any limit for a small ball
    // Read before any frame, so AddTorque itself must apply the limit. The ball's inertia is 0.4 *
    // 0.5 * 0.11^2 = 0.00242, so the impulse of 1 alone would give about 413 rad/s.
    EXPECT_NEAR(glm::length(rb.angularVelocity()), Rigidbody::DEFAULT_MAX_ANGULAR_VELOCITY, 1e-3f);
    rb.SetMaxAngularVelocity(70.0f);
    rb.AddTorque(Vec3(0, -1, 0), ForceMode::Impulse);
    engine.RunFrames(3);
    // The sign shows that clamping shortens the spin without turning it. The tolerance of 1 leaves
    // room for a small loss over the three frames.
    EXPECT_NEAR(rb.angularVelocity().y, -70.0f, 1.0f);
}

TEST_F(PhysicsTest, ContinuousCollisionStopsAFastBallAtAThinPost) {
    GameObject* post = scene().CreateObject("Post");
    post->tag = "goal";
    post->AddComponent<CapsuleCollider>(0.06f, 3.0f);
    GameObject* ball = Ball(Vec3(0, 0, 5));
    Rigidbody& rb = Body(ball);
    rb.SetUseGravity(false);
    // Without the sweep the post would be stepped over: six steps of 0.8 bring the ball from 5 to
    // 0.2, just outside the touching distance of 0.11 + 0.06 = 0.17, and the seventh puts it at
    // -0.6.
    rb.SetContinuousCollision(true);
    rb.SetVelocity(Vec3(0, 0, -40));  // 0.8 m per step, several times the ball and post together
    engine.RunFrames(30);
    EXPECT_GT(ball->transform().position().z, 0.0f);
    ASSERT_EQ(Rec(ball).Count(false), 1);
    EXPECT_EQ(Rec(ball).hits[0].otherTag, "goal");
    // The reported speed must be that of the approach, close to 40, and not what is left after the
    // sweep has held the ball back.
    EXPECT_GT(Rec(ball).hits[0].speed, 36.0f);
}

// Both sides' materials make the bounce: a dead surface (the net) kills it whatever the ball.
TEST_F(PhysicsTest, BounceComesFromBothMaterials) {
    struct Case {
        // The expected share is the product of the two bounciness values: 0.8 on 0.75 gives 0.6,
        // and a zero on either side gives no rebound.
        float ball, ground, rebound;  // rebound: share of the landing speed that comes back
    };
    for (Case c : {Case{0.8f, 1.0f, 0.8f}, Case{0.8f, 0.75f, 0.6f}, Case{0.8f, 0.0f, 0.0f}, Case{0.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.ball << " on " << c.ground);
        Engine e;
        GameObject* g = e.scene().CreateObject("Ground");
        g->transform().localPosition = Vec3(0, -0.5f, 0);
        g->AddComponent<BoxCollider>(Vec3(10, 1, 10))->SetMaterial({c.ground, 0.5f, 0.0f});
        GameObject* b = e.scene().CreateObject("Ball");
        b->transform().localPosition = Vec3(0, 0.5f, 0);
        b->AddComponent<SphereCollider>(0.11f)->SetMaterial({c.ball, 0.5f, 0.0f});
        auto* rb = b->AddComponent<Rigidbody>();
        // Without gravity the ball arrives at exactly 3 and does not slow down after the bounce,
        // so the highest upward speed is the rebound itself.
        rb->SetUseGravity(false);
        rb->SetVelocity(Vec3(0, -3, 0));
        float up = 0.0f;
        for (int i = 0; i < 30; ++i) {
            e.RunFrames(1);
            // Starting from 0 and keeping the largest value, this stays 0 for a dead surface even
            // though the ball's velocity is negative on the way down.
            up = std::max(up, rb->velocity().y);
        }
        EXPECT_NEAR(up, 3.0f * c.rebound, 0.25f);
    }
}

// The sweep must stop a fast ball without killing its bounce: a shot off the post or
// the bar comes back out, however fast it came.
TEST_F(PhysicsTest, SweptBallKeepsItsBounceAtAnySpeed) {
    GameObject* wall = scene().CreateObject("Board");
    wall->transform().localPosition = Vec3(0, 0, -0.5f);
    wall->AddComponent<BoxCollider>(Vec3(4, 4, 0.1f))->SetMaterial({1.0f, 0.5f, 0.0f});
    // At 3 the ball moves 0.06 per step, less than its radius; at 45 it moves 0.9, far more than
    // ball and board together. The range thus covers ordinary contacts as well as swept ones.
    for (float speed : {3.0f, 8.0f, 15.0f, 30.0f, 45.0f}) {
        SCOPED_TRACE(speed);
        GameObject* ball = Ball(Vec3(0, 0, 1.5f));
        ball->GetComponent<SphereCollider>()->SetMaterial({0.8f, 0.5f, 0.0f});
        Rigidbody& rb = Body(ball);
        rb.SetUseGravity(false);
        rb.SetContinuousCollision(true);
        rb.SetVelocity(Vec3(0, 0, -speed));
        // Time to travel 3 m plus ten frames. The ball touches after about 1.84 m, so the bounce
        // falls well inside the run at each speed.
        engine.RunFrames(static_cast<int>(3.0f / speed / Engine::HEADLESS_FRAME_TIME) + 10);
        ASSERT_EQ(Rec(ball).Count(false), 1);
        EXPECT_NEAR(Rec(ball).hits[0].speed, speed, speed * 0.05f);
        // The board's front face is at -0.45, so a touching ball has its centre at -0.34; beyond
        // -0.4 it would be sinking in.
        EXPECT_GT(ball->transform().position().z, -0.4f) << "never through the board";
        // Bounciness 0.8 x 1; a swept meeting gives a little less than a touching one.
        EXPECT_GT(rb.velocity().z, 0.6f * speed);
        EXPECT_LT(rb.velocity().z, 0.9f * speed) << "no speed from nowhere";
        // The rebounding ball flies back along the line on which the next one starts, so it is
        // removed, and a frame run, before the next speed.
        scene().Destroy(ball);
        engine.RunFrames(1);
    }
}

TEST_F(PhysicsTest, ColliderAddedBeforeItsBodyRidesTheBody) {
    GameObject* o = scene().CreateObject("Pin");
    o->transform().localPosition = Vec3(0, 3, 0);
    o->AddComponent<CapsuleCollider>(0.1f, 0.6f);
    EXPECT_EQ(o->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    auto* rb = o->AddComponent<Rigidbody>();
    // The link must exist as soon as the body is added, before any frame runs.
    EXPECT_EQ(o->GetComponent<Collider>()->attachedRigidbody(), rb);
    Ground();
    engine.RunFrames(120);
    // The pin's centre rests at about 0.3 if it stays upright and 0.1 if it topples, so either
    // outcome passes.
    EXPECT_LT(o->transform().position().y, 0.5f);
    // The ground has a collider but no Rigidbody, so it adds to the collider count only.
    EXPECT_EQ(world().bodyCount(), 1u);
    EXPECT_EQ(world().colliderCount(), 2u);

    scene().Destroy(o);
    engine.RunFrames(1);
    EXPECT_EQ(world().bodyCount(), 0u);
    EXPECT_EQ(world().colliderCount(), 1u);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyKeepingItsVelocity) {
    GameObject* ball = Ball(Vec3(0, 10, 0));
    Rigidbody& rb = Body(ball);
    rb.SetUseGravity(false);
    rb.SetVelocity(Vec3(1, 0, 0));
    engine.RunFrames(30);
    ball->transform().localPosition = Vec3(-5, 10, 2);
    engine.RunFrames(30);
    EXPECT_NEAR(ball->transform().position().x, -4.5f, 0.02f);
    // The jump must not turn into speed: if the move of 2 along z were read as motion, the ball
    // would keep drifting in z.
    EXPECT_NEAR(ball->transform().position().z, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, ShapesFollowTheObjectsScale) {
    Ground();
    GameObject* ball = Ball(Vec3(0, 0.11f, 0));
    engine.RunFrames(30);
    // The radius becomes 0.33 while the centre is still at 0.11, so the ball suddenly reaches 0.22
    // into the ground and has to be pushed up to its new resting height.
    ball->transform().localScale = Vec3(3.0f);
    engine.RunFrames(60);
    EXPECT_NEAR(ball->transform().position().y, 0.33f, 0.02f);
}

TEST_F(PhysicsTest, TriangleMeshFloorHoldsABallAndBadMeshesAreRefused) {
    GameObject* floor = scene().CreateObject("Floor");
    floor->tag = "ground";
    auto* mesh = floor->AddComponent<MeshCollider>();
    // Two triangles share the diagonal of a 10 by 10 square, both wound so that their normals
    // point up. The ball's x and z differ, so its centre comes down inside one triangle, not on
    // the shared edge.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    GameObject* ball = Ball(Vec3(0.3f, 1, 0.2f));
    engine.RunFrames(90);
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.02f);

    LogCapture log;
    auto* bad = scene().CreateObject("Bad")->AddComponent<MeshCollider>();
    // With a single vertex, indices 1 and 2 point past the end. The whole mesh is refused, which
    // leaves the index list empty and writes a message to the log.
    bad->SetMesh({{0, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(bad->indices().empty());
    EXPECT_TRUE(log.Contains("MeshCollider"));
    engine.RunFrames(2);  // an empty mesh in the world is harmless
}

TEST_F(PhysicsTest, HandlersMaySwitchCollidersOffWhileEventsAreDelivered) {
    // Both balls land in the same step; the first handler switches the other ball off.
    class Switcher : public Behaviour<Switcher> {
    public:
        GameObject* target = nullptr;
        void OnCollisionEnter(const Collision&) override {
            if (target) target->SetActive(false);
            // Cleared after the first contact, so each handler acts at most once.
            target = nullptr;
        }
    };
    Ground();
    GameObject* a = Ball(Vec3(-1, 1, 0));
    GameObject* b = Ball(Vec3(1, 1, 0));
    a->AddComponent<Switcher>()->target = b;
    b->AddComponent<Switcher>()->target = a;
    engine.RunFrames(60);
    int active = a->activeSelf() + b->activeSelf();
    // Which ball is told first does not matter, so only the sum is checked. A result of 0 would
    // mean the ball just switched off still received its queued contact and switched off the other
    // one.
    EXPECT_EQ(active, 1);
    EXPECT_EQ(world().bodyCount(), 1u);
}

}  // namespace
}  // namespace velmora
