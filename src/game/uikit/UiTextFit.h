// UiTextFit: keeps a one-line label inside its width — whenever its text changes (a new
// turn text, a language change) the font size is set to the largest that fits, up to
// `maxSize`. Labels fitted `together` (a row of tabs or buttons) all take the smallest of
// their sizes, so the row reads as one.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace velmora {

class Text;

class UiTextFit : public Behaviour<UiTextFit> {
public:
    int maxSize = 32;
    std::vector<Handle<Text>> together;  // this label among them

    // Fits the label (and the ones it goes with) now; also done on every text change
    // before it is drawn.
    void Fit();
    void LateUpdate() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    // The size this label's text alone would take.
    int OwnSize() const;

    std::string fitted_;
};

}  // namespace velmora
