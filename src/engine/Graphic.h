// Graphic: the base of interface nodes that draw something (images, texts). Only
// graphics with `raycastTarget` set catch pointer presses.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace velmora {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The colour with the alpha of every canvas group above applied, for drawing.
    Color EffectiveColor() const;
};

}  // namespace velmora
