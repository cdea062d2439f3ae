// TextKeys: the text keys the scene gives the worlds' names, by world number.
#pragma once

#include <string>
#include <vector>

#include "game/common/Singleton.h"

namespace velmora {

class TextKeys : public Singleton<TextKeys> {
public:
    std::vector<std::string> worldNames;

    // The localized name of a world (0-based); empty, with an error, for a world without one.
    std::string GetWorldName(int world) const;
};

}  // namespace velmora
