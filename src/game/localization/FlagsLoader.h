// FlagsLoader: country flags by two-letter code. `flagSprites` are sprite paths whose file
// names are the upper-cased codes ("flags/DE" is the flag "DE"); "DEF" is the flag shown
// for a player with no country. Unless the scene sets its own, the flags are the ones the
// game draws itself (FlagPictures).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Singleton.h"
#include "game/localization/FlagPictures.h"

namespace velmora {

class FlagsLoader : public Singleton<FlagsLoader> {
public:
    static constexpr const char* DEFAULT_FLAG = "DEF";

    std::vector<std::string> flagSprites = FlagPictures::SpritePaths();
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
