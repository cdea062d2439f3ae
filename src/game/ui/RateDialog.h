// RateDialog: asks a player who keeps playing and doing well to rate the game. Its rule:
// always in the tuning's test mode; never again after "yes" or "never"; otherwise after
// a game of two or three stars once ten more single-player games were played since the
// dialog last came up.
#pragma once

#include "game/uikit/DialogHandler.h"

namespace velmora {

class RateDialog : public Behaviour<RateDialog, DialogHandler> {
public:
    static constexpr int GAMES_BETWEEN_ASKS = 10;

    // The rule, for single-player games played `gamesPlayed`, the previous game's stars
    // and the games-played count stored when the dialog last came up.
    static bool ShouldAsk(bool testMode, bool neverAgain, int gamesPlayed, int previousStars, int lastAsked);
    // The rule on the stored values.
    static bool ShouldAsk();

    void OnYes();
    void OnLater();
    void OnNever();

protected:
    void OnOpened() override;
};

}  // namespace velmora
