/*
 * Counts kicks, scores, hits and games in plain fields while a match runs, then adds them to the
 * totals in TolvanePrefs when Flush() is called. Reset() clears the fields without touching the
 * totals. InitKeys() hands the same six keys to GameDataSync.
 */
#include "game/progression/StatsCollector.h"

#include "game/common/TolvanePrefs.h"
#include "game/online/GameDataSync.h"
#include "game/online/IGameCenter.h"

namespace velmora {

StatsCollector& StatsCollector::instance() {
    static StatsCollector stats;
    return stats;
}

void StatsCollector::AddKick(int count) {
    kicks += count;
    // The stored total lacks the pending kicks until Flush(), so both are summed: 100 stored and 3
    // pending report 103.
    if (IGameCenter* center = IGameCenter::Current()) center->CheckAndReportKickAchievements(GetKicks() + kicks);
}

void StatsCollector::AddScore(int count) { score += count; }
void StatsCollector::AddHit(int count) { hits += count; }
void StatsCollector::AddGamePlayedSp() { gamesplayedSp = 1; }

// Assigns instead of adding, so if it is called twice before a flush the last isWin decides.
void StatsCollector::AddGamePlayerMp(bool isWin) {
    gamesplayedMp = 1;
    mpWins = isWin ? 1 : 0;
}

void StatsCollector::Flush() {
    const std::pair<const char*, int> totals[] = {{KEY_KICKS, kicks},           {KEY_SCORE, score},
                                                  {KEY_HITS, hits},             {KEY_GAMES_SP, gamesplayedSp},
                                                  {KEY_GAMES_MP, gamesplayedMp}, {KEY_MP_WINS, mpWins}};
    // An absent key counts as 0. The Reset() below keeps a second Flush() from adding the same
    // counts again.
    for (const auto& [key, pending] : totals) TolvanePrefs::SetInt(key, TolvanePrefs::GetInt(key, 0) + pending);
    TolvanePrefs::Save();
    Reset();
}

void StatsCollector::Reset() { kicks = score = hits = gamesplayedSp = gamesplayedMp = mpWins = 0; }

void StatsCollector::InitKeys() {
    // A statistic added to Flush() needs its key here too, or GameDataSync isn't told of it.
    for (const char* key : {KEY_KICKS, KEY_SCORE, KEY_HITS, KEY_GAMES_SP, KEY_GAMES_MP, KEY_MP_WINS})
        GameDataSync::instance().AddKeyInt(key);
}

int StatsCollector::GetKicks() const { return TolvanePrefs::GetInt(KEY_KICKS, 0); }
int StatsCollector::GetScore() const { return TolvanePrefs::GetInt(KEY_SCORE, 0); }
int StatsCollector::GetHits() const { return TolvanePrefs::GetInt(KEY_HITS, 0); }
int StatsCollector::GetGamesPlayedSp() const { return TolvanePrefs::GetInt(KEY_GAMES_SP, 0); }
int StatsCollector::GetGamesPlayedMp() const { return TolvanePrefs::GetInt(KEY_GAMES_MP, 0); }
int StatsCollector::GetMpWins() const { return TolvanePrefs::GetInt(KEY_MP_WINS, 0); }

}  // namespace velmora
