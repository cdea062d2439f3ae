/*
 * Changes the balances held by GameData in a fixed order: set, flush, update the uncommitted
 * amount, then invoke the event with the signed change. The balances themselves are read from
 * GameData on each call; only the uncommitted amounts live in this object.
 */
#include "game/progression/ResourceManager.h"

#include "game/progression/GameData.h"
#include "game/progression/LevelManager.h"

namespace velmora {

ResourceManager& ResourceManager::instance() {
    static ResourceManager wallet;
    return wallet;
}

// Each change is saved before it is announced, so a handler that ends the run loses nothing.
void ResourceManager::AddCoins(int coins, bool markUncommitted) {
    GameData::SetCoins(GameData::GetCoins() + coins);
    GameData::Flush();
    // Raised before the event so that handlers see matching numbers: a marked gain of 50 on 100
    // coins reads as 150 in total and 100 without the uncommitted part. Marked coin gains add up
    // until they are reset.
    if (markUncommitted) uncommittedCoins += coins;
    OnCoinsChanged.Invoke(coins);
}

void ResourceManager::ConsumeCoins(int coins) {
    GameData::SetCoins(GameData::GetCoins() - coins);
    GameData::Flush();
    OnCoinsChanged.Invoke(-coins);
}

void ResourceManager::AddGoldBalls(int balls) {
    GameData::SetGoldBalls(GameData::GetGoldBalls() + balls);
    GameData::Flush();
    OnGoldBallsChanged.Invoke(balls);
}

void ResourceManager::ConsumeGoldBalls(int balls) {
    GameData::SetGoldBalls(GameData::GetGoldBalls() - balls);
    GameData::Flush();
    OnGoldBallsChanged.Invoke(-balls);
}

void ResourceManager::AddTrophies(int trophies, bool markUncommitted) {
    GameData::SetTrophies(GameData::GetTrophies() + trophies);
    GameData::Flush();
    if (markUncommitted) uncommittedTrophies = trophies;
    OnTrophiesChanged.Invoke(trophies);
}

int ResourceManager::GetCoins() const { return GameData::GetCoins(); }
int ResourceManager::GetGoldBalls() const { return GameData::GetGoldBalls(); }
int ResourceManager::GetTrophies() const { return GameData::GetTrophies(); }
// Stars have no balance of their own; they are summed from the level results.
int ResourceManager::GetStars() const { return LevelManager::GetStarsTotal(); }

}  // namespace velmora
