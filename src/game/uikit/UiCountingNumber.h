// UiCountingNumber: a number label that counts up (or down) to its value instead of
// jumping, the way scores and coins arrive on a result screen. Runs on game time unless
// `realTime` is set.
#pragma once

#include <string>

#include "engine/Component.h"

namespace velmora {

class UiCountingNumber : public Behaviour<UiCountingNumber> {
public:
    float seconds = 0.8f;  // the time one count takes, whatever the distance
    bool realTime = false;
    std::string prefix;

    // Counts from what it shows now to `value`.
    void CountTo(int value);
    // Shows `value` at once.
    void Set(int value);
    int target() const { return target_; }
    int shown() const { return shown_; }
    bool counting() const { return elapsed_ < seconds && from_ != target_; }

    void Update() override;

private:
    void Write();
    int from_ = 0, target_ = 0, shown_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace velmora
