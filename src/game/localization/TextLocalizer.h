// TextLocalizer: keeps the Text label on its object showing the text of `key` in the
// current language. The two characters \n stay as they are (plain labels).
#pragma once

#include <string>

#include "engine/Component.h"

namespace velmora {

class TextLocalizer : public Behaviour<TextLocalizer> {
public:
    std::string key;

    void Start() override;
    // Sets the label again from the current table; a key with no text leaves it as it was.
    void Localize();
};

}  // namespace velmora
