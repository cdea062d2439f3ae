// UiTextFit: keeps a one-line label inside its width — whenever its text changes (a new
// turn text, a language change) the font size is set to the largest that fits, up to
// `maxSize`.
#pragma once

#include <string>

#include "engine/Component.h"

namespace velmora {

class UiTextFit : public Behaviour<UiTextFit> {
public:
    int maxSize = 32;

    // Fits the label now (also done on every text change before it is drawn).
    void Fit();
    void LateUpdate() override;

private:
    std::string fitted_;
};

}  // namespace velmora
