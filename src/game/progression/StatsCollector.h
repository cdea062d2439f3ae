// StatsCollector: lifetime statistics. The running match's counts stay pending until
// Flush() adds them to the stored totals; the readers give the stored totals only.
#pragma once

namespace velmora {

class StatsCollector {
public:
    static constexpr const char* KEY_KICKS = "STAT_KICK";
    static constexpr const char* KEY_SCORE = "STAT_SCORE";
    static constexpr const char* KEY_HITS = "STAT_HITS";
    static constexpr const char* KEY_GAMES_SP = "STAT_GAMES";
    static constexpr const char* KEY_GAMES_MP = "STAT_GAMEM";
    static constexpr const char* KEY_MP_WINS = "STAT_GAMEM_W";

    // The one collector of the run.
    static StatsCollector& instance();

    // Also hands stored plus pending kicks to the games-service kick achievements.
    void AddKick(int count);
    void AddScore(int count);
    void AddHit(int count);
    // A match counts once, however often these are called before the flush.
    void AddGamePlayedSp();
    void AddGamePlayerMp(bool isWin);
    // Adds the pending counts to the totals, saves, and clears them.
    void Flush();
    // Drops the pending counts (a match left without a result).
    void Reset();
    static void InitKeys();

    int GetKicks() const;
    int GetScore() const;
    int GetHits() const;
    int GetGamesPlayedSp() const;
    int GetGamesPlayedMp() const;
    int GetMpWins() const;
    int GetGamesPlayed() const { return GetGamesPlayedSp() + GetGamesPlayedMp(); }

    int kicks = 0;
    int score = 0;
    int hits = 0;
    int gamesplayedSp = 0;
    int gamesplayedMp = 0;
    int mpWins = 0;
};

}  // namespace velmora
