// SegmentsManager: the parent of a row of goal segments (tagged "segments"). Switches
// every segment off at the first segment hit of a kick, and passes on whether scored
// segments come back with a delay.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace velmora {

class SegmentsManager : public Behaviour<SegmentsManager> {
public:
    std::vector<Handle<Collider>> segmentColliders;
    // Scored segments skip one turn before they come back.
    bool delay = false;

    void EnableColliders(bool enable);
    void HandleOnSegmentHit();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
