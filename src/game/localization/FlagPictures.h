// FlagPictures: the country flags the game draws in code, one texture per two-letter code
// under "flags/<CODE>" ("flags/DE"), plus "flags/DEF" for a player with no country. They
// are small (48 x 32) pictures for name plates and leaderboard rows, simplified where a
// real flag carries an emblem.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace velmora {

class FlagPictures {
public:
    static constexpr int WIDTH = 48;
    static constexpr int HEIGHT = 32;
    static constexpr const char* PATH_PREFIX = "flags/";

    // Upper-case codes of every flag drawn, "DEF" among them.
    static std::vector<std::string> Codes();
    // "flags/<CODE>" for every code, ready for FlagsLoader::flagSprites.
    static std::vector<std::string> SpritePaths();
    // The flag of an upper-case code; an empty texture for a code without one.
    static Texture Draw(std::string_view code);
    // Puts every flag in the texture registry (once; later calls do nothing).
    static void Register();
};

}  // namespace velmora
