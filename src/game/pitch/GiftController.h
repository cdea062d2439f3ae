// GiftController: the match display's gift icon, shown once a gift was collected.
#pragma once

#include "engine/Component.h"

namespace velmora {

class GiftController : public Behaviour<GiftController> {
public:
    Handle<GameObject> giftIcon;

    void HandleOnCollectedGift();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override { map.Remap(giftIcon); }
};

}  // namespace velmora
