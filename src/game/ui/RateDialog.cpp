/*
 * Decides when to ask for a rating and records the answer. The static rule works on plain values,
 * and the overload without parameters feeds it the stored ones. Opening the dialog stores the
 * current games count, which restarts the wait whatever the player answers; "yes" and "never" also
 * set the flag that ends the asking.
 */
#include "game/ui/RateDialog.h"

#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/MessageStore.h"
#include "game/progression/StatsCollector.h"
#include "game/common/TolvanePrefs.h"
#include "game/services/ExternalLinks.h"
#include "game/services/IAnalytics.h"

namespace velmora {
namespace {
void LogAction(const char* action) {
    if (IAnalytics* a = IAnalytics::Current()) a->LogRateAction(action);
}
}  // namespace

bool RateDialog::ShouldAsk(bool testMode, bool neverAgain, int gamesPlayed, int previousStars, int lastAsked) {
    if (testMode) return true;
    if (neverAgain) return false;
    // If the dialog last came up at 12 games, 21 games give 9 and it stays away; 22 give 10 and it
    // may ask.
    return gamesPlayed > 0 && previousStars > 1 && gamesPlayed - lastAsked >= GAMES_BETWEEN_ASKS;
}

bool RateDialog::ShouldAsk() {
    MessageStore* messages = MessageStore::instance();
    // A missing message store counts as zero stars, so only test mode can then ask.
    return ShouldAsk(GConfig::Get().testRateUs, GameData::GetRateNeverCheck() != 0,
                     StatsCollector::instance().GetGamesPlayedSp(), messages ? messages->GetPreviousGameResult() : 0,
                     GameData::GetRateLastCheck());
}

void RateDialog::OnOpened() {
    GameData::SetRateLastCheck(StatsCollector::instance().GetGamesPlayedSp());
    TolvanePrefs::Save();
}

void RateDialog::OnYes() {
    ExternalLinks::Open(ExternalLinks::RATE);
    GameData::SetRateNeverCheck(1);
    TolvanePrefs::Save();
    LogAction("yes");
    OnClose();
}

void RateDialog::OnLater() {
    LogAction("later");
    OnClose();
}

void RateDialog::OnNever() {
    GameData::SetRateNeverCheck(1);
    TolvanePrefs::Save();
    LogAction("never");
    OnClose();
}

}  // namespace velmora
