// TournamentService: the weekly coin competition. Coins earned in matches count toward
// it; they are kept under "TCOINS" until the next score upload reports them.
#pragma once

#include "game/common/Singleton.h"

namespace velmora {

class TournamentService : public Singleton<TournamentService> {
public:
    static constexpr const char* KEY_COINS = "TCOINS";

    // Adds to the stored, not yet reported competition coins (saved with the caller's save).
    static void AddCoins(int coins);
    static int GetUnreportedCoins();
};

}  // namespace velmora
