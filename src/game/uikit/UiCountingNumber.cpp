/*
 * Moves the shown number from from_ to target_ along an ease-out curve and rewrites the label on
 * each step; a new count starts from the number on show.
 */
#include "game/uikit/UiCountingNumber.h"

#include <cmath>

#include "engine/Text.h"
#include "engine/Time.h"
#include "game/uikit/UiEasing.h"

namespace velmora {

void UiCountingNumber::CountTo(int value) {
    from_ = shown_;
    target_ = value;
    elapsed_ = 0.0f;
    if (seconds <= 0.0f) Set(value);
}

void UiCountingNumber::Set(int value) {
    from_ = target_ = shown_ = value;
    elapsed_ = seconds;
    Write();
}

void UiCountingNumber::Update() {
    if (shown_ == target_) return;
    elapsed_ += realTime ? time().unscaledDeltaTime() : time().deltaTime();
    // Fast at first, slow at the end: halfway through a count from 0 to 200, k is 0.875 and 175
    // shows.
    float k = UiEasing::OutCubic(elapsed_ / seconds);
    shown_ = from_ + static_cast<int>(std::lround(static_cast<float>(target_ - from_) * k));
    if (elapsed_ >= seconds) shown_ = target_;
    Write();
}

void UiCountingNumber::Write() {
    if (Text* t = GetComponent<Text>()) t->text = prefix + std::to_string(shown_);
}

}  // namespace velmora
