// ShareService: sharing a level score, a multiplayer result or a player picture through
// the share sheet. The desktop has none, so a share is logged and goes no further.
#pragma once

#include <string>
#include <string_view>

#include "game/common/Level.h"

namespace velmora {

class ShareService {
public:
    // Whether this build can share at all (the result screen hides its share button otherwise).
    static bool IsEnabled() { return false; }
    static void ShareScore(Level level, int highScore, std::string_view context);
    static inline int sharesRequested = 0;
};

}  // namespace velmora
