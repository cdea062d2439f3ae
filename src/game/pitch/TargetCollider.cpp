/*
 * Filters contacts down to the ball's and sends triggers and solid hits to the same method of the
 * owning target, which deals with repeats from one touch.
 */
#include "game/pitch/TargetCollider.h"

#include "engine/Collider.h"
#include "engine/Collision.h"
#include "game/pitch/TargetController.h"

namespace velmora {

void TargetCollider::OnTriggerEnter(Collider& other) {
    if (TargetController* t = parent.Get(); t && other.gameObject().CompareTag("ball")) t->OnChildTriggerEnter(other);
}

void TargetCollider::OnCollisionEnter(const Collision& collision) {
    TargetController* t = parent.Get();
    // The collider is dereferenced below, so a contact without one is dropped.
    if (t && collision.collider && collision.gameObject && collision.gameObject->CompareTag("ball"))
        t->OnChildTriggerEnter(*collision.collider);
}

void TargetCollider::RemapReferences(const ReferenceMap& map) {
    map.Remap(parent);
}

}  // namespace velmora
