/*
 * Fades a copy of the colour, leaving the stored one unchanged.
 */
#include "engine/Graphic.h"

#include "engine/CanvasGroup.h"

namespace velmora {

Color Graphic::EffectiveColor() const {
    Color c = color;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

}  // namespace velmora
