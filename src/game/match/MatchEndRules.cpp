// The rules engine's end of a match: whether extra balls may be offered, the coins a
// match pays, committing them with the level result, and the coin multiplier.
#include <cmath>

#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"
#include "game/match/GameEngineScript.h"
#include "game/match/LevelController.h"
#include "game/online/SyncService.h"
#include "game/online/TournamentService.h"
#include "game/progression/GConfig.h"
#include "game/progression/LevelManager.h"
#include "game/progression/ResourceManager.h"
#include "game/services/VideoAds.h"

namespace velmora {

namespace {

int ShirtExtraCoins(int shirt) {
    const ShirtConfig* cfg = GConfig::Get().GetShirtConfig(shirt);
    return cfg ? cfg->extraCoins : 0;
}

void RequestScoreSync() {
    if (SyncService* sync = SyncService::instance()) sync->RequestScoreSync();
}

}  // namespace

bool GameEngineScript::IsDecidingKick(bool ballInPlay) const {
    if (!ballInPlay || isEndless()) return false;
    const Player& p = player();
    if (levelConfig.gameType == LevelConfig::GameType::PinShooting && p.hits >= levelConfig.maxTargets) return true;
    return p.ballsLeft <= 1;
}

bool GameEngineScript::ContinueAvailable() const {
    LevelController* lc = levelController();
    if (isMultiplayer() || continueGameUsed || (lc && lc->runTutorial)) return false;
    const Player& p = player();
    if (GetStars() > 2 || p.score < CONTINUE_MIN_SCORE) return false;
    // A pin level with every pin down is finished: more balls would have nothing to hit.
    if (levelConfig.gameType == LevelConfig::GameType::PinShooting && GetTargetsLeft() < 1) return false;
    return true;
}

void GameEngineScript::AddBalls(int count) {
    player().ballsLeft += count;
    OnUpdatedBalls.Invoke();
}

void GameEngineScript::ContinueGame(int balls) {
    AddBalls(balls);
    continueGameUsed = true;
    OnContinueGame.Invoke();
}

void GameEngineScript::CalculateCoinsReward(int score) {
    const GConfigData& cfg = GConfig::Get();
    Player& p = player();
    int reward = 0;
    if (isEndless()) {
        reward = score * cfg.coinsRewardEndlessPerPoint;
    } else if (levelConfig.maxPoints > 0) {
        // Single precision, halves to the even neighbour: 62.5 pays 62 and 63.5 pays 64.
        float exact = static_cast<float>(score) / static_cast<float>(levelConfig.maxPoints) *
                      static_cast<float>(cfg.coinsRewardLevelMax);
        reward = static_cast<int>(std::nearbyint(exact));
    }
    // Box coins are already in the player's coins. The running total may dip below zero
    // (penalty pins) and is only raised to 0 once everything is counted, before the bonus.
    int total = static_cast<int>(p.coins) + reward + p.collectedCoins * cfg.coinsLevelCollectable;
    if (total < 0) total = 0;
    total += ShirtExtraCoins(p.shirt);
    if (p.hasCoinDoubler) total *= 2;
    p.coins = total;
}

void GameEngineScript::CommitRewards() {
    // Whatever happens on the result screen (restart, the menu, a quit), a match pays once.
    if (rewardsCommitted_) return;
    rewardsCommitted_ = true;
    // The coins, the trophies and the level's progress are one save: a kill can't pay a
    // match whose stars were never kept, or keep stars without their coins.
    TolvanePrefs::SaveGroup oneSave;
    TolvaneLogger::Log("Levelend : score " + std::to_string(player().score));
    TolvanePrefs::SetInt(KEY_DOUBLE_COINS, TolvanePrefs::GetInt(KEY_DOUBLE_COINS, 0) + 1);
    const GConfigData& cfg = GConfig::Get();
    ResourceManager& wallet = ResourceManager::instance();
    if (!isMultiplayer()) {
        Player& p = player();
        int stars = GetStars();
        CalculateCoinsReward(p.score);
        wallet.AddCoins(p.coins, true);
        TournamentService::AddCoins(p.coins);
        LevelManager::Ensure(scene()).SetLevelEnd(levelConfig.GetLevel(), p.score, stars);
    } else {
        Player& me = _players[0];
        bool win = IsWin();
        me.coins += win ? cfg.multipRewardCoinsWin : cfg.multipRewardCoinsLose;
        me.trophies = win ? cfg.multipRewardTrophiesWin : 0;
        me.coins += ShirtExtraCoins(me.shirt);
        if (me.hasCoinDoubler) me.coins = static_cast<int>(me.coins) * 2;
        wallet.AddCoins(me.coins, true);
        wallet.AddTrophies(me.trophies, true);
        TournamentService::AddCoins(me.coins);
        LevelManager::Ensure(scene()).SetMultiplayerLevelEnd(levelConfig.GetLevel(), me.score, win, me.trophies);
    }
    TolvanePrefs::Save();
    oneSave.Commit();
    RequestScoreSync();
}

bool GameEngineScript::IsDoubleCoinsAvailable() const {
    VideoAds* ads = VideoAds::instance();
    if (!ads || !ads->IsVideosAvailable(AdReward::DoubleCoins)) return false;
    const Player& me = _players[0];
    bool qualifies = false;
    if (isMultiplayer()) {
        qualifies = IsWin();
    } else {
        qualifies = me.coins >= DOUBLE_COINS_MIN_COINS &&
                    (isEndless() ? me.hits > ENDLESS_WIN_HITS : GetStars() >= 2);
    }
    return qualifies && TolvanePrefs::GetInt(KEY_DOUBLE_COINS, 0) > DOUBLE_COINS_AFTER_MATCHES;
}

int GameEngineScript::GiveDoubleCoins(int factor) {
    int added = static_cast<int>(_players[0].coins) * (factor - 1);
    doubleCoinsGiven_ += added;
    ResourceManager::instance().AddCoins(added, true);
    TournamentService::AddCoins(added);
    TolvanePrefs::Save();
    TolvaneLogger::Log("Double coins - " + std::to_string(added));
    RequestScoreSync();
    return added;
}

void GameEngineScript::ResetDoubleCoins() {
    TolvanePrefs::SetInt(KEY_DOUBLE_COINS, 0);
    TolvanePrefs::Save();
}

}  // namespace velmora
