/*
 * Stores the fill amount, replacing NaN before the clamp because comparisons can't order it.
 */
#include "engine/Image.h"

#include <cmath>

namespace velmora {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) amount = 0.0f;
    fillAmount_ = Clamp01(amount);
}

}  // namespace velmora
