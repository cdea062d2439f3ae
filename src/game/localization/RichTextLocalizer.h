// RichTextLocalizer: like TextLocalizer, for labels whose texts are written with the
// two characters \n where a line must break.
#pragma once

#include <string>

#include "engine/Component.h"

namespace velmora {

class RichTextLocalizer : public Behaviour<RichTextLocalizer> {
public:
    std::string key;

    void Start() override;
    void Localize();

    // Every backslash-n pair becomes a line break.
    static std::string WithLineBreaks(std::string_view text);
};

}  // namespace velmora
