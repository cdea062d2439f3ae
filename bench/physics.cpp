// One physics step of a level's pitch with the ball and 40 bodies: 20 pins standing
// on the grass, 10 defenders swaying (kinematic), 10 targets sliding (static colliders
// that follow their transforms). The same bodies are then stepped by a bare Bullet
// world, and the ratio of the two medians is our layer's overhead over the raw engine:
// poses synced both ways, contacts collected and delivered, components' fixed updates.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/CapsuleCollider.h"
#include "engine/Engine.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "game/kick/BallController.h"
#include "game/scenes/Pitch.h"

namespace velmora {
namespace {

// DT is the step length for both worlds, so each timed Step advances the same span of game time.
constexpr float DT = Time::FIXED_DELTA_TIME;
constexpr int PINS = 20, DEFENDERS = 10, TARGETS = 10;
// The ball is kicked again from the spot this often, so it keeps meeting things.
constexpr int KICK_EVERY_STEPS = 150;

// Two rows of ten: i % 10 picks the column and the integer division i / 10 the row, so pin 13
// stands at x = -0.8, z = 8.5. The height 0.3 is half the pin's 0.6, which puts its foot on the
// ground at y = 0.
Vec3 PinPlace(int i) { return Vec3(-2.0f + 0.4f * static_cast<float>(i % 10), 0.3f, 8.0f + 0.5f * (i / 10)); }
Vec3 DefenderPlace(int i) { return Vec3(-2.25f + 0.5f * static_cast<float>(i), 0.9f, 11.0f); }
Vec3 TargetPlace(int i) { return Vec3(-3.0f + 0.6f * static_cast<float>(i), 1.2f, 0.5f); }
// Where the movers stand after `step` steps: a sway across, as a keeper or a target moves.
float Sway(int step, int i) { return 0.6f * std::sin(0.05f * static_cast<float>(step) + static_cast<float>(i)); }

// Works out each place from home instead of adding to the last one, so rounding can't build up and
// the path depends on the step count alone. The count is raised before use: the first call asks
// for Sway(1, index), as the first step of the bare world does.
class Sway_ : public Behaviour<Sway_> {
public:
    Vec3 home{0.0f};
    int index = 0;
    int step = 0;
    void Start() override { home = transform().localPosition; }
    void FixedUpdate() override { transform().localPosition = home + Vec3(Sway(++step, index), 0.0f, 0.0f); }
};

// At every kick the pins stand up again where they started: otherwise the kicks scatter
// them, some off the edge of the pitch, and a long run would time an emptier and emptier
// scene (the bare world below does the same).
class Repin : public Behaviour<Repin> {
public:
    Vec3 home{0.0f};
    int step = 0;
    void Start() override { home = transform().localPosition; }
    void FixedUpdate() override {
        // The test sees the old count, so the first call acts at step 0 and later ones at 150, 300
        // and so on, the same steps on which BarePitch kicks.
        if (step++ % KICK_EVERY_STEPS) return;
        transform().localPosition = home;
        transform().localRotation = QuatIdentity();
        auto* rb = GetComponent<Rigidbody>();
        // A new pose alone would leave the pin with the speed and spin of its last knock.
        rb->SetVelocity(Vec3(0.0f));
        rb->SetAngularVelocity(Vec3(0.0f));
    }
};

class Rekick : public Behaviour<Rekick> {
public:
    int step = 0;
    void FixedUpdate() override {
        if (step++ % KICK_EVERY_STEPS) return;
        auto* ball = GetComponent<BallController>();
        ball->ResetBall();
        ball->AddSpin(0.5f);
        ball->EnableSpin(true);
        // The direction is normalized before it is scaled, so the impulse has length 21: about
        // (1.02, 4.89, -20.4), from the spot towards the goal with some lift. BarePitch must use
        // the same vector for the two worlds to stay comparable.
        ball->AddImpulse(glm::normalize(Vec3(0.05f, 0.24f, -1.0f)) * 21.0f);
    }
};

struct OurPitch {
    Engine engine;
    PhysicsWorld* world = nullptr;
    OurPitch() {
        Scene& s = engine.scene();
        {
            Scene::BuildScope scope(s);
            PitchObjects p = BuildPitch(s);
            p.ball->gameObject().AddComponent<Rekick>();
            for (int i = 0; i < PINS; ++i) {
                GameObject* pin = s.CreateObject("Pin");
                pin->transform().localPosition = PinPlace(i);
                pin->AddComponent<CapsuleCollider>(0.08f, 0.6f);
                pin->AddComponent<Rigidbody>()->SetMass(0.3f);
                pin->AddComponent<Repin>();
            }
            for (int i = 0; i < DEFENDERS; ++i) {
                GameObject* d = s.CreateObject("Defender");
                d->transform().localPosition = DefenderPlace(i);
                // Full sizes here; Bullet's own box takes half sizes, so BarePitch passes 0.225,
                // 0.9, 0.15 for the same defender. A change to one must be made to the other.
                d->AddComponent<BoxCollider>(Vec3(0.45f, 1.8f, 0.3f));
                d->AddComponent<Rigidbody>()->SetKinematic(true);
                d->AddComponent<Sway_>()->index = i;
            }
            for (int i = 0; i < TARGETS; ++i) {
                GameObject* t = s.CreateObject("Target");
                t->transform().localPosition = TargetPlace(i);
                t->AddComponent<BoxCollider>(Vec3(0.5f, 0.5f, 0.1f));
                t->AddComponent<Sway_>()->index = i;
            }
        }
        world = &PhysicsWorld::Of(engine);
        engine.RunFrames(300, DT);  // pins settled, pools grown, a few kicks made
    }
    // Calls the fixed-step work directly instead of running a whole engine frame, so the rest of a
    // frame stays out of the timing. Components move their transforms first, the simulation then
    // works from those poses, and events go out last because they come from the contacts of that
    // step.
    void Step() {
        engine.scene().FixedUpdate();
        world->Step(DT);
        world->DeliverEvents();
    }
};

// The same bodies straight on Bullet: no components, no events, no syncing.
struct BarePitch {
    // The world keeps pointers to these four helpers, so they must be declared before it: members
    // are built in order and destroyed in reverse.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // These three lists and ball only point at objects that bodies and statics own. Growing those
    // vectors moves the unique_ptrs, not the objects, so the pointers stay valid.
    std::vector<btRigidBody*> pins;
    std::vector<btRigidBody*> defenders;
    std::vector<btCollisionObject*> targets;
    btRigidBody* ball = nullptr;
    int step = 0;

    // Takes ownership of a newly made shape. Bullet doesn't delete shapes, and one shape may serve
    // many objects, as the single pin shape serves all 20 pins.
    btCollisionShape* Shape(btCollisionShape* s) {
        shapes.emplace_back(s);
        return s;
    }
    btCollisionObject* Static(btCollisionShape* shape, const btVector3& at, const btQuaternion& q = btQuaternion::getIdentity(),
                              bool trigger = false) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(q, at));
        // A trigger still produces contacts, but the solver doesn't push anything away from it, so
        // the ball flies through.
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(o.get());
        statics.push_back(std::move(o));
        return statics.back().get();
    }
    btRigidBody* Body(btCollisionShape* shape, float mass, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        // Bullet treats mass 0 as immovable, for which the inertia stays zero. The defenders are
        // made this way and turned kinematic afterwards.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }
    static btVector3 Bt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }

    BarePitch() {
        world.setGravity(btVector3(0, PhysicsWorld::GRAVITY, 0));
        // Bullet boxes take half sizes: this one is 1 thick and centred at y = -0.5, so its top
        // face lies at y = 0.
        Static(Shape(new btBoxShape(btVector3(60, 0.5f, 80))), btVector3(0, -0.5f, 20));
        // half and barY are the centre lines of the posts and the bar. Adding the radius keeps the
        // clear opening at exactly GOAL_WIDTH by GOAL_HEIGHT.
        const float r = PitchSize::POST_RADIUS, half = PitchSize::GOAL_WIDTH * 0.5f + r, barY = PitchSize::GOAL_HEIGHT + r;
        // A Bullet capsule's height runs between the centres of its round ends, so 2 * r is taken
        // off to give a total length of barY + r.
        btCollisionShape* post = Shape(new btCapsuleShape(r, barY + r - 2 * r));
        Static(post, btVector3(half, barY * 0.5f, 0));
        Static(post, btVector3(-half, barY * 0.5f, 0));
        // Capsules stand along y, so a quarter turn about z lays the bar along x. Its length of 2
        // * half puts the centres of its ends on the post lines.
        Static(Shape(new btCapsuleShape(r, 2 * half)), btVector3(0, barY, 0), btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI));
        const float d = PitchSize::NET_DEPTH, h = PitchSize::GOAL_HEIGHT + 2 * r;
        // The panels are 0.05 thick and shifted outwards by half of that, so the inner face of the
        // back net lies at z = -d.
        Static(Shape(new btBoxShape(btVector3(half + 0.1f, h * 0.5f, 0.025f))), btVector3(0, h * 0.5f, -d - 0.025f));
        btCollisionShape* side = Shape(new btBoxShape(btVector3(0.025f, h * 0.5f, d * 0.5f)));
        Static(side, btVector3(half + r + 0.025f, h * 0.5f, -d * 0.5f));
        Static(side, btVector3(-half - r - 0.025f, h * 0.5f, -d * 0.5f));
        Static(Shape(new btBoxShape(btVector3(half + 0.1f, 0.025f, d * 0.5f))), btVector3(0, h + 0.025f, -d * 0.5f - r));
        // The goal trigger reaches from z = -1.0 to -0.2, which is 0.6 behind the line plus or
        // minus 0.4, so the ball is already past the line when it touches it.
        Static(Shape(new btBoxShape(btVector3(PitchSize::GOAL_WIDTH * 0.5f, PitchSize::GOAL_HEIGHT * 0.5f, 0.4f))),
               btVector3(0, PitchSize::GOAL_HEIGHT * 0.5f, -0.6f), btQuaternion::getIdentity(), true);

        ball = Body(Shape(new btSphereShape(PitchSize::BALL_RADIUS)), BallTuning::MASS, btVector3(0, 0.11f, 20));
        ball->setDamping(BallTuning::DRAG, BallTuning::ANGULAR_DRAG);
        ball->setRestitution(BallTuning::BOUNCINESS);
        // A move longer than half a radius in one step is swept along its path; otherwise a hard
        // kick could jump through a thin net panel between two steps.
        ball->setCcdMotionThreshold(PitchSize::BALL_RADIUS * 0.5f);
        ball->setCcdSweptSphereRadius(PitchSize::BALL_RADIUS * 0.5f);
        // Bullet puts resting bodies to sleep, and applying an impulse or a force doesn't wake
        // them, so the ball must never sleep.
        ball->setActivationState(DISABLE_DEACTIVATION);

        // 0.44 between the end centres plus two radii of 0.08 makes the 0.6 height of the pins in
        // OurPitch.
        btCollisionShape* pin = Shape(new btCapsuleShape(0.08f, 0.6f - 0.16f));
        for (int i = 0; i < PINS; ++i) pins.push_back(Body(pin, 0.3f, Bt(PinPlace(i))));
        btCollisionShape* defender = Shape(new btBoxShape(btVector3(0.225f, 0.9f, 0.15f)));
        for (int i = 0; i < DEFENDERS; ++i) {
            btRigidBody* b = Body(defender, 0.0f, Bt(DefenderPlace(i)));
            b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body is moved by hand and has no velocity of its own to keep it awake,
            // so sleep is switched off.
            b->setActivationState(DISABLE_DEACTIVATION);
            defenders.push_back(b);
        }
        btCollisionShape* target = Shape(new btBoxShape(btVector3(0.25f, 0.25f, 0.05f)));
        for (int i = 0; i < TARGETS; ++i) targets.push_back(Static(target, Bt(TargetPlace(i))));
        // Warms up as long as OurPitch does. Kicks fall on steps 0 and 150, and since 300 is a
        // multiple of 150 the first timed step kicks again.
        for (int i = 0; i < 300; ++i) Step();
    }
    // Bodies and statics are declared after world and so are freed before it. They must be taken
    // out first, or the world's destructor would meet dangling pointers.
    ~BarePitch() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }
    void Step() {
        if (step % KICK_EVERY_STEPS == 0) {
            ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.11f, 20)));
            ball->setLinearVelocity(btVector3(0, 0, 0));
            ball->setAngularVelocity(btVector3(0, 0, 0));
            ball->applyCentralImpulse(Bt(glm::normalize(Vec3(0.05f, 0.24f, -1.0f)) * 21.0f));
            for (int i = 0; i < PINS; ++i) {
                btTransform home(btQuaternion::getIdentity(), Bt(PinPlace(i)));
                pins[i]->setWorldTransform(home);
                // The interpolation pose is kept apart from the world pose, so it is reset too and
                // no trace of the old place remains.
                pins[i]->setInterpolationWorldTransform(home);
                pins[i]->setLinearVelocity(btVector3(0, 0, 0));
                pins[i]->setAngularVelocity(btVector3(0, 0, 0));
                // A pin that has come to rest may be asleep, and setting its pose or velocity
                // doesn't wake it.
                pins[i]->activate(true);
            }
        }
        // Bullet clears forces after each step, so this has to be applied again every time.
        ball->applyCentralForce(btVector3(4.0f, 0, 0));  // the curl
        ++step;
        for (int i = 0; i < DEFENDERS; ++i) {
            btTransform t = defenders[i]->getWorldTransform();
            t.setOrigin(Bt(DefenderPlace(i) + Vec3(Sway(step, i), 0.0f, 0.0f)));
            defenders[i]->setWorldTransform(t);
        }
        for (int i = 0; i < TARGETS; ++i) {
            btTransform t = targets[i]->getWorldTransform();
            t.setOrigin(Bt(TargetPlace(i) + Vec3(Sway(step, i), 0.0f, 0.0f)));
            targets[i]->setWorldTransform(t);
            // Brings the moved target's broadphase box to its new place before the step looks for
            // overlapping pairs.
            world.updateSingleAabb(targets[i]);
        }
        // With 0 substeps allowed, Bullet takes one step of exactly the time given and keeps no
        // remainder, so one call is always one step.
        world.stepSimulation(DT, 0, DT);
    }
};

// The pitch is built and warmed up before the loop, so none of that is timed.
void BM_PitchStep(benchmark::State& state) {
    OurPitch pitch;
    for (auto _ : state) pitch.Step();
    state.counters["bodies"] = static_cast<double>(pitch.world->bodyCount());
}
BENCHMARK(BM_PitchStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_BareBulletStep(benchmark::State& state) {
    BarePitch pitch;
    for (auto _ : state) pitch.Step();
    // Counts the ball, 20 pins and 10 defenders, 31 in all. The targets are kept in statics and
    // aren't included.
    state.counters["bodies"] = static_cast<double>(pitch.bodies.size());
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Prints as usual and keeps the medians, for the ratio at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by the bare function name, without the suffix for repetitions, which is why main can
    // look them up by that name. Times are in each benchmark's own unit, microseconds for both.
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    velmora::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ours = reporter.medians.find("BM_PitchStep");
    auto bare = reporter.medians.find("BM_BareBulletStep");
    // A filter on the command line can leave out either benchmark, and then there is no ratio to
    // print. The last test keeps the division from meeting zero.
    if (ours != reporter.medians.end() && bare != reporter.medians.end() && bare->second > 0.0) {
        std::printf("median step: ours %.2f us, bare Bullet %.2f us, overhead ratio %.2f\n", ours->second,
                    bare->second, ours->second / bare->second);
    }
    benchmark::Shutdown();
    return 0;
}
