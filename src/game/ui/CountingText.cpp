/*
 * Moves a shown number toward its target on unscaled time, fast at first and slower near the end.
 */
#include "game/ui/CountingText.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/uikit/UiEasing.h"

namespace velmora {

void CountingText::Show(int value) {
    shown_ = value;
    Text* label = text.Get() ? text.Get() : GetComponent<Text>();
    if (label) label->text = std::to_string(value);
}

void CountingText::SetValue(int value) {
    // Start, target and shown value become equal, so counting() turns false and a running count
    // ends.
    from_ = target_ = value;
    Show(value);
}

void CountingText::CountTo(int value) {
    if (value == target_ && !counting()) return;
    from_ = shown_;
    target_ = value;
    elapsed_ = 0.0f;
}

void CountingText::Update() {
    if (!counting()) return;
    elapsed_ += time().unscaledDeltaTime();
    float t = std::min(elapsed_ / COUNT_SECONDS, 1.0f);
    float eased = UiEasing::OutCubic(t);
    // Counting from 100 to 180, 0.4 seconds in: t is 0.5, the out-cubic curve gives 0.875, and 170
    // is shown.
    Show(t >= 1.0f ? target_ : from_ + static_cast<int>(std::lround((target_ - from_) * eased)));
    // The number swells a little while it runs.
    transform().localScale = Vec3(t >= 1.0f ? 1.0f : 1.0f + 0.15f * std::sin(t * 3.14159265f));
}

void CountingText::RemapReferences(const ReferenceMap& map) { map.Remap(text); }

}  // namespace velmora
