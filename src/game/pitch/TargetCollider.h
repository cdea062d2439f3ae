// TargetCollider: on the part of a target the ball hits; hands a ball's trigger entry
// or solid contact to the owning target.
#pragma once

#include "engine/Component.h"

namespace velmora {

class TargetController;

class TargetCollider : public Behaviour<TargetCollider> {
public:
    Handle<TargetController> parent;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
