#include "game/uikit/UiButtonFeel.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace velmora {

void UiButtonFeel::Update() {
    const Button* b = GetComponent<Button>();
    float target = b && b->isPressed() ? PRESSED_SCALE : 1.0f;
    // About a tenth of a second to settle, whatever the frame rate.
    float k = 1.0f - std::exp(-time().unscaledDeltaTime() * 30.0f);
    scale_ += (target - scale_) * k;
    float s = scale_ * restScale;
    transform().localScale = Vec3(s, s, transform().localScale.z);
}

}  // namespace velmora
