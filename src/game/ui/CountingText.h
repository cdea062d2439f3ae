// CountingText: a number on screen that counts to a new value instead of jumping (the
// header's coins, gold balls, trophies and stars). It runs on real time.
#pragma once

#include "engine/Component.h"

namespace velmora {

class Text;

class CountingText : public Behaviour<CountingText> {
public:
    static constexpr float COUNT_SECONDS = 0.8f;

    Handle<Text> text;  // unset: the label on this object

    // Shows `value` at once.
    void SetValue(int value);
    // Counts from what is shown to `value`.
    void CountTo(int value);
    int shown() const { return shown_; }
    int target() const { return target_; }
    bool counting() const { return shown_ != target_; }

    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void Show(int value);
    int from_ = 0;
    int shown_ = 0;
    int target_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace velmora
