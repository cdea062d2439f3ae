// FlagsLoader: country flags by two-letter code. `flagSprites` are sprite paths whose file
// names are the upper-cased codes ("flags/DE.png" is the flag "DE"); "DEF" is the flag
// shown for a player with no country.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Singleton.h"

namespace velmora {

class FlagsLoader : public Singleton<FlagsLoader> {
public:
    static constexpr const char* DEFAULT_FLAG = "DEF";

    std::vector<std::string> flagSprites;
    std::map<std::string, std::string, std::less<>> flags;  // sprite name -> sprite

    // The flag of `code` (any case); none, with an error, when there is no such flag: the
    // flag image then keeps its previous sprite.
    std::optional<std::string> GetSprite(std::string_view code) const;

    // "flags/DE.png" -> "DE".
    static std::string SpriteName(std::string_view sprite);

protected:
    void OnSingletonCreate() override;
};

}  // namespace velmora
