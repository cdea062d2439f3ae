#include "game/kick/MultiBallController.h"

#include "engine/Collider.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "game/kick/BallController.h"

namespace velmora {

void MultiBallController::Start() {
    rigidBody = GetComponent<Rigidbody>();
    clones.clear();
}

void MultiBallController::Apply() {
    consumed = true;
    SplitTo3Balls();
}

void MultiBallController::SplitTo3Balls() {
    // The local scale is the ball's width (the ball is a unit sphere scaled to size),
    // so a giant ball's copies land one giant-ball width away.
    float s = transform().localScale.x;
    Vec3 p = transform().position();
    Vec3 velocity = rigidBody ? rigidBody->velocity() : Vec3(0.0f);
    // The three start touching; they must not knock each other about, nor end the
    // ball's curl with a contact at the split.
    PhysicsWorld& world = PhysicsWorld::Of(engine());
    Collider* mine = GetComponent<Collider>();
    Collider* first = nullptr;
    for (float side : {1.0f, -1.0f}) {
        BallController* copy = CloneBall(p + Vec3(side * s, 0.0f, 0.0f));
        if (!copy) continue;
        if (Collider* c = copy->GetComponent<Collider>()) {
            if (mine) world.IgnoreCollision(*mine, *c);
            if (first) world.IgnoreCollision(*first, *c);
            first = c;
        }
        if (Rigidbody* rb = copy->body()) {
            rb->SetVelocity(velocity);
            rb->AddForce(Vec3(side * SPLIT_IMPULSE, 0.0f, 0.0f), ForceMode::Impulse);
        }
        copy->EnableMultiball(false, false);
        clones.emplace_back(copy);
    }
}

BallController* MultiBallController::CloneBall(const Vec3& position) {
    GameObject* copy = scene().Instantiate(gameObject(), position, transform().rotation());
    return copy ? copy->GetComponent<BallController>() : nullptr;
}

void MultiBallController::Cleanup() {
    for (const Handle<BallController>& h : clones)
        if (BallController* b = h.Get()) scene().Destroy(&b->gameObject());
    clones.clear();
    consumed = false;
}

}  // namespace velmora
