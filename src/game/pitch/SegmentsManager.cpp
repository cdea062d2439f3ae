/*
 * Collects the colliders below it at start and turns them all off when a segment reports a hit;
 * each segment turns its own back on at a turn start.
 */
#include "game/pitch/SegmentsManager.h"

#include <cassert>

#include "engine/Collider.h"
#include "game/pitch/SegmentController.h"

namespace velmora {

void SegmentsManager::Start() {
    segmentColliders.clear();
    for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true)) {
        assert(c->GetComponent<SegmentController>() &&
               "Every collider under a segments row needs a SegmentController beside it");
        segmentColliders.push_back(c);
    }
    Listen(SegmentController::OnSegmentHit, this, &SegmentsManager::HandleOnSegmentHit);
}

void SegmentsManager::HandleOnSegmentHit() { EnableColliders(false); }

void SegmentsManager::EnableColliders(bool enable) {
    for (const Handle<Collider>& h : segmentColliders) {
        Collider* c = h.Get();
        if (!c) continue;
        c->SetEnabled(enable);
        // The delay setting reaches the segments only here, inside the hit event, so changing it
        // between hits takes effect at the next one.
        if (SegmentController* s = c->GetComponent<SegmentController>()) s->delaySpawn = delay;
    }
}

void SegmentsManager::RemapReferences(const ReferenceMap& map) {
    for (Handle<Collider>& h : segmentColliders) map.Remap(h);
}

}  // namespace velmora
