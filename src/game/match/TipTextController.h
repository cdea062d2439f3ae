// TipTextController: the "tap to skip" tip under the kicker's pose. Once the player has
// skipped a pose the tip is retired for good on this device (a stored switch under `key`).
#pragma once

#include <string>

#include "engine/Component.h"

namespace velmora {

class TipTextController : public Behaviour<TipTextController> {
public:
    std::string key;
    bool disabled = false;
    // The node that shows the tip (this object's child); switched on and off.
    Handle<GameObject> tip;

    // Shows or hides the tip, unless it is retired.
    void ShowTip(bool show);
    void DisableForEver();
    bool isShowing() const;

    void Start() override;
};

}  // namespace velmora
