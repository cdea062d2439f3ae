/*
 * Keeps one running coin total in the preferences, adding by read and rewrite; a missing key
 * counts as 0.
 */
#include "game/online/TournamentService.h"

#include "game/common/TolvanePrefs.h"

namespace velmora {

void TournamentService::AddCoins(int coins) {
    if (coins == 0) return;
    TolvanePrefs::SetInt(KEY_COINS, GetUnreportedCoins() + coins);
}

int TournamentService::GetUnreportedCoins() { return TolvanePrefs::GetInt(KEY_COINS, 0); }

}  // namespace velmora
