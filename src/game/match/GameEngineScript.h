// GameEngineScript: the rules of one match — players, turns, balls, score, combo,
// hat tricks, the end of the match and its stars. The shot controller drives the
// turns; pitch objects report hits through the Add... operations; every change is
// published through the static On... events.
#pragma once

#include <string>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/Event.h"
#include "game/common/MysteryBoxItem.h"
#include "game/common/Singleton.h"
#include "game/match/StarCalc.h"
#include "game/match/TurnTimer.h"
#include "game/progression/LevelConfig.h"

namespace velmora {

class BoostEngine;
class LevelController;
class ShootoutController;

class GameEngineScript : public Singleton<GameEngineScript> {
public:
    // A player's match coins never go below zero: assigning a negative value stores 0.
    class MatchCoins {
    public:
        MatchCoins& operator=(int v) {
            value_ = v < 0 ? 0 : v;
            return *this;
        }
        MatchCoins& operator+=(int v) { return *this = value_ + v; }
        operator int() const { return value_; }

    private:
        int value_ = 0;
    };

    // One player's record of the match.
    struct Player {
        int playerId = 1;  // 1 = the local player, 2 = the opponent
        int aiLevel = 0;   // 1 for the replayed opponent
        std::string name;
        std::string fbid;
        int hat = 0;
        int shirt = 0;
        bool hasWindPropellor = false;
        bool hasCoinDoubler = false;
        bool hasComboMax = false;
        int hits = 0;
        int ballsLeft = 0;
        int ballsShot = 0;  // also the player's own turn number
        int ballsMax = 0;   // multiplayer only
        int comboFactor = 1;
        int score = 0;
        int scoreBonus = 0;
        MatchCoins coins;
        int trophies = 0;
        int hattrickCounter = 0;
        int collectedCoins = 0;
        int collectedGifts = 0;
        int previousBest = 0;

        bool isMe() const { return playerId == 1; }
        bool isPersonalBest() const { return previousBest < score; }
        bool hasFbId() const { return !fbid.empty(); }
    };

    // Top of the combo factor.
    static constexpr int MAX_COMBO = 3;
    // Points of a floating coin and of a duck carrying a box.
    static constexpr int COLLECTIBLE_POINTS = 8;
    // Endless runs are won with more hits than this.
    static constexpr int ENDLESS_WIN_HITS = 5;

    // Static events, raised synchronously inside the operation that causes them.
    static inline Event<int> OnUpdatedScore;  // the change, not the total
    static inline Event<> OnUpdateCollectibles;
    static inline Event<> OnUpdatedCombo;
    static inline Event<> OnUpdatedBalls;
    static inline Event<> OnContinueGame;
    static inline Event<MysteryBoxItem, int> OnCollectedMysterybox;
    static inline Event<> OnCollectedGift;
    static inline Event<> OnTargetOut;
    static inline Event<int> OnHatTrickUpdated;  // 1, 2, 3, or 0 after a miss
    static inline Event<> OnStartingPlayerSet;
    // What a scoring operation counted ("goal", "target", "pin", "penalty", "coin", "duck")
    // and the points it paid; for match reports and replays of a kick's outcome.
    static inline Event<const char*, int> OnScoredHit;

    // Set-up and queries.
    Player& player();
    const Player& player() const;
    Player& GetPlayer(int index) { return _players[static_cast<size_t>(index)]; }
    const Player& GetPlayer(int index) const { return _players[static_cast<size_t>(index)]; }
    int playerCount() const { return static_cast<int>(_players.size()); }
    int turn() const { return _turn; }
    bool isMultiplayer() const { return _players.size() > 1; }
    bool isEndless() const { return levelConfig.gameType == LevelConfig::GameType::EndlessMode; }
    void SetStartingPlayer(int index);

    const LevelConfig& GetLevelConfig() const { return levelConfig; }
    LevelController* levelController() const;
    BoostEngine* boostEngine() const;
    ShootoutController* GetShootoutController() const;
    TurnTimer& timer() { return turnTimer; }

    int GetMaxPoints() const { return levelConfig.maxPoints; }
    int GetTargetsTotal() const { return levelConfig.maxTargets; }
    int GetTargetsLeft() const { return levelConfig.maxTargets - player().hits; }
    int GetBallsMax() const { return levelConfig.balls; }
    int GetDefender() const { return levelConfig.defenderCount; }

    int GetStars() const;
    int GetScoreNeededForStar(int stars) const;
    int GetGameTargetPoints() const { return starCalculator.GetStarPointsRequired(1); }
    bool IsWin() const;
    bool IsGameOver() const;
    bool IsTargetCompleted() const { return targetCompleted; }

    // The ball in play (`ballInPlay`) is the one that ends the match when it lands: the last
    // ball, or the kick that knocks the last pin down. Endless runs end on a miss instead.
    bool IsDecidingKick(bool ballInPlay) const;
    bool isHatTrick() const { return player().hattrickCounter == 3; }
    bool isHatTricksEnabled() const;

    // Scoring entry points; all act on the current player and return the points awarded.
    int AddGoal(int points);
    int AddTargetHit(int points);
    int AddPinsHit(int points);
    // Returns the coins a floating coin is worth; the points go to `pointsReceived`.
    int AddCoinHit(int& pointsReceived);
    int AddDuckCourierHit();
    void AddCollectibleHit(MysteryBoxItem item, int count);
    void AddGiftCollected();
    void SendTargetOutEvent() { OnTargetOut.Invoke(); }
    void SetTargetCompleted();
    void UpdateTurnScore(int pointsreceived);

    // Turns, driven by the shot controller.
    void StartTurn();
    void EndTurn();
    void EndGame();
    void CancelGame() {}
    void ResetTurn() { _turn = 0; }

    // ---- The end of a match: continue, rewards, double coins ----
    // Counts matches ended since the coin multiplier was last offered.
    static constexpr const char* KEY_DOUBLE_COINS = "dblc";
    // A continue is offered only to a match that got at least this far.
    static constexpr int CONTINUE_MIN_SCORE = 15;
    // The coin multiplier is offered on matches paying at least this many coins...
    static constexpr int DOUBLE_COINS_MIN_COINS = 50;
    // ...from the third match after the offer was last closed.
    static constexpr int DOUBLE_COINS_AFTER_MATCHES = 2;

    // Extra balls may be offered now (one continue per single-player match).
    bool ContinueAvailable() const;
    // The continue was taken: `balls` more, and the shot controller resumes play.
    void ContinueGame(int balls);
    // The current player gets `count` more balls.
    void AddBalls(int count);
    // Turns the match into the current player's coins (single player).
    void CalculateCoinsReward(int score);
    // Pays the match into the wallet and stores the level result; only the first call counts.
    void CommitRewards();
    bool rewardsCommitted() const { return rewardsCommitted_; }
    bool IsDoubleCoinsAvailable() const;
    // Adds the match's coins (factor - 1) times more; returns the coins added.
    int GiveDoubleCoins(int factor);
    int doubleCoinsGiven() const { return doubleCoinsGiven_; }
    void ResetDoubleCoins();

    // Builds the players from the level record and the multiplayer flag. Runs at
    // creation; tests that hand in their own record call it again.
    void SetupPlayers(bool multiplayer);

    std::vector<Player> _players;
    int _turn = 0;
    int startingPlayerIndex = 0;
    bool targetCompleted = false;
    bool continueGameUsed = false;
    LevelConfig levelConfig;
    TurnTimer turnTimer;
    StarCalc starCalculator;
    Handle<BoostEngine> _boostEngine;

    void Start() override;
    void Update() override;

protected:
    void OnSingletonCreate() override;

private:
    bool rewardsCommitted_ = false;
    int doubleCoinsGiven_ = 0;
    int UpdateScore(int points);
    void UpdateComboFactor();
    int CurrentIndex() const;
};

}  // namespace velmora
