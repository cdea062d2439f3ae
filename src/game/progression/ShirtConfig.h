// ShirtConfig: one entry of the shirt catalogue.
#pragma once

#include <string>

namespace velmora {

enum class ShirtType : int { Standard = 0, ExtraCoins = 1 };
enum class ShirtGroup : int { Basic = 0, National = 1, Legends = 2 };

struct ShirtConfig {
    std::string texture;  // file name under "shirts/"
    ShirtType type = ShirtType::Standard;
    int extraCoins = 0;  // added to every match's coin reward while worn
    int price = 0;       // coins
    ShirtGroup group = ShirtGroup::Basic;
};

}  // namespace velmora
