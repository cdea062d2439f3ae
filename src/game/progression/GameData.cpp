/*
 * Maps each piece of player data to one TolvanePrefs entry and caches nothing, so a getter sees
 * the last value set. Accessors and sync registration build their keys with the same functions,
 * which keeps both on the same entry. InitLevelKey() and InitKeys() tell GameDataSync which keys
 * exist and of what type, while InitDefaults() fills a new store once, guarded by KEY_INIT. An
 * absent key has a meaning of its own for many values: locked for levels, worlds and boosts, a
 * starting amount for gold balls and energy.
 */
#include "game/progression/GameData.h"

#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"
#include "game/online/GameDataSync.h"
#include "game/progression/GameDataCustomize.h"
#include "game/progression/PlayerPrefUtils.h"
#include "game/progression/StatsCollector.h"

namespace velmora {
namespace {

// Numbers go in as passed, counted from 0. The dash keeps pairs apart: world 1, level 11 gives
// "1-11" and world 11, level 1 gives "11-1", where plain joining would give "111" for both.
std::string LevelSuffix(int world, int level) { return std::to_string(world) + "-" + std::to_string(level); }
// An absent key counts as false, and so does a negative number.
bool Flag(const char* key) { return TolvanePrefs::GetInt(key, 0) > 0; }
void SetFlag(const char* key, bool on) { TolvanePrefs::SetInt(key, on ? 1 : 0); }

}  // namespace

// The score key is the bare suffix, so the prefixes of the next three are what keep the four
// values of a level from overwriting each other. These strings are the saved format: changing one
// leaves the value stored under the old key unread.
std::string GameData::KeyScore(int world, int level) { return LevelSuffix(world, level); }
std::string GameData::KeyHighScore(int world, int level) { return "hs_" + LevelSuffix(world, level); }
std::string GameData::KeyStars(int world, int level) { return "st_" + LevelSuffix(world, level); }
std::string GameData::KeyUnlocked(int world, int level) { return "un_" + LevelSuffix(world, level); }
std::string GameData::KeyWorldLock(int world) { return "world" + std::to_string(world); }
std::string GameData::KeyProgress(int world) { return "pr_" + std::to_string(world); }
// Built from the type's name, not its number, so a changed name in BoostTypeName() loses sight of
// the stored count.
std::string GameData::KeyBoost(BoostType type) { return "BOOST_" + std::string(BoostTypeName(type)); }

void GameData::SetTutorialComplete(bool complete) { SetFlag(KEY_TUTORIAL, complete); }
bool GameData::GetIsTutorialComplete() { return Flag(KEY_TUTORIAL); }
void GameData::SetDuckDropIntroduction(bool shown) { SetFlag(KEY_DUCK_INTRO, shown); }
bool GameData::GetIsDuckDropIntroduced() { return Flag(KEY_DUCK_INTRO); }
bool GameData::GetFacebookConnectRewarded() { return Flag(KEY_FB_REWARD); }
void GameData::SetFacebookConnectRewarded(bool rewarded) { SetFlag(KEY_FB_REWARD, rewarded); }
bool GameData::GetFacebookInviteRewarded() { return Flag(KEY_FB_FRIEND_REWARD); }
void GameData::SetFacebookInviteRewarded(bool rewarded) { SetFlag(KEY_FB_FRIEND_REWARD, rewarded); }

int GameData::GetCoins() { return TolvanePrefs::GetInt(KEY_COINS, 0); }
void GameData::SetCoins(int coins) { TolvanePrefs::SetInt(KEY_COINS, coins); }
// The default of 6 is only returned, not written: the key stays absent until the first
// SetGoldBalls().
int GameData::GetGoldBalls() { return TolvanePrefs::GetInt(KEY_GOLD_BALLS, DEFAULT_GOLD_BALLS); }
void GameData::SetGoldBalls(int balls) { TolvanePrefs::SetInt(KEY_GOLD_BALLS, balls); }
int GameData::GetTrophies() { return TolvanePrefs::GetInt(KEY_TROPHIES, 0); }
void GameData::SetTrophies(int trophies) { TolvanePrefs::SetInt(KEY_TROPHIES, trophies); }

float GameData::GetEnergy() { return TolvanePrefs::GetFloat(KEY_ENERGY, DEFAULT_ENERGY); }
void GameData::SetEnergy(float energy) { TolvanePrefs::SetFloat(KEY_ENERGY, energy); }
// With no stamp the result is the present moment, so a caller that measures time passed since it
// gets about zero, not a huge span.
DateTime GameData::GetEnergyTs(bool* parseFailed) {
    return PlayerPrefUtils::GetDateTime(KEY_ENERGY_TS, DateTime::Now(), parseFailed);
}
// Stored as local time, in line with the DateTime::Now() that the getter falls back to.
void GameData::SetEnergyTs(const DateTime& time) { PlayerPrefUtils::SetDateTime(KEY_ENERGY_TS, time.ToLocalTime()); }

std::string GameData::GetPlayerNameGenerated() { return TolvanePrefs::GetString(KEY_NAME_GENERATED, ""); }
void GameData::SetPlayerNameGenerated(const std::string& name) { TolvanePrefs::SetString(KEY_NAME_GENERATED, name); }
std::string GameData::GetPlayerNameUser() { return TolvanePrefs::GetString(KEY_NAME_USER, ""); }
// The name is stored before the event, so a listener that calls GetPlayerNameUser() already reads
// the new one. The generated name has no such event.
void GameData::SetPlayerNameUser(const std::string& name) {
    TolvanePrefs::SetString(KEY_NAME_USER, name);
    OnUserNameChanged.Invoke();
}
std::string GameData::GetPlayerNationality() { return TolvanePrefs::GetString(KEY_NATIONALITY, ""); }
void GameData::SetPlayerNationality(const std::string& country) { TolvanePrefs::SetString(KEY_NATIONALITY, country); }
// Tells a country never stored from one stored as empty text; GetPlayerNationality() returns ""
// for both.
bool GameData::HasPlayerNationality() { return TolvanePrefs::HasKey(KEY_NATIONALITY); }

void GameData::SetLevelScore(int world, int level, int score) { TolvanePrefs::SetInt(KeyScore(world, level), score); }
int GameData::GetLevelScore(int world, int level) { return TolvanePrefs::GetInt(KeyScore(world, level), 0); }
// Stores what it is given, even a lower score. Whoever calls it has to compare with
// GetLevelHighScore() first.
void GameData::SetLevelHighScore(int world, int level, int score) {
    TolvanePrefs::SetInt(KeyHighScore(world, level), score);
}
int GameData::GetLevelHighScore(int world, int level) { return TolvanePrefs::GetInt(KeyHighScore(world, level), 0); }
void GameData::SetLevelStars(int world, int level, int stars) { TolvanePrefs::SetInt(KeyStars(world, level), stars); }
int GameData::GetLevelStars(int world, int level) { return TolvanePrefs::GetInt(KeyStars(world, level), 0); }

bool GameData::GetLevelUnlocked(int world, int level) {
    // The first level is open from the first start, even on a store that lost everything.
    if (world == 0 && level == 0) return true;
    // An absent key means locked, so a level stays closed until SetLevelUnlocked() writes its 1.
    return TolvanePrefs::GetInt(KeyUnlocked(world, level), 0) > 0;
}
void GameData::SetLevelUnlocked(int world, int level) { TolvanePrefs::SetInt(KeyUnlocked(world, level), 1); }

int GameData::GetWorldProgress(int world) { return TolvanePrefs::GetInt(KeyProgress(world), 0); }
// With 4 stored, level 4 returns false and writes nothing, while level 5 is stored and returns
// true. An absent key reads as 0, so level 0 never counts as progress.
bool GameData::SetWorldProgress(int world, int level) {
    if (level <= GetWorldProgress(world)) return false;
    TolvanePrefs::SetInt(KeyProgress(world), level);
    return true;
}

// The entry holds the lock, not the unlock: 0 is open, and an absent key reads as 1, closed.
void GameData::UnlockWorld(int world) { TolvanePrefs::SetInt(KeyWorldLock(world), 0); }
bool GameData::IsWorldLocked(int world) {
    if (world == 0) return false;
    return TolvanePrefs::GetInt(KeyWorldLock(world), 1) != 0;
}

// A count of 0 is an unlocked boost with none left, which is why the absent case needs -1.
int GameData::GetBoosts(BoostType type) { return TolvanePrefs::GetInt(KeyBoost(type), -1); }
void GameData::SetBoost(BoostType type, int count) { TolvanePrefs::SetInt(KeyBoost(type), count); }
// Adding 3 to a locked boost stores 2; adding 1 stores 0, which unlocks it with none to use.
void GameData::AddBoost(BoostType type, int count) { SetBoost(type, GetBoosts(type) + count); }
bool GameData::IsBoostLocked(BoostType type) { return GetBoosts(type) == -1; }
// One boost with a stored count other than -1 is enough for false, even when that count is 0.
bool GameData::IsAllBoostsLocked() {
    for (BoostType t : ALL_BOOSTS)
        if (!IsBoostLocked(t)) return false;
    return true;
}

int GameData::GetRateLastCheck() { return TolvanePrefs::GetInt(KEY_RATE_LAST, 0); }
void GameData::SetRateLastCheck(int gamesPlayed) { TolvanePrefs::SetInt(KEY_RATE_LAST, gamesPlayed); }
int GameData::GetRateNeverCheck() { return TolvanePrefs::GetInt(KEY_RATE_NEVER, 0); }
void GameData::SetRateNeverCheck(int never) { TolvanePrefs::SetInt(KEY_RATE_NEVER, never); }

void GameData::SetMpFriendMatchRequest(const DateTime&) {
    // The time of the request is when it was made here, never a time handed in.
    PlayerPrefUtils::SetDateTime(KEY_MP_FRIEND_DATE, DateTime::UtcNow());
}
// An absent request reads as made right now, so the time alone can't show whether there is one.
DateTime GameData::GetMpFriendMatchRequest() {
    return PlayerPrefUtils::GetDateTime(KEY_MP_FRIEND_DATE, DateTime::UtcNow());
}
void GameData::SetMpFriendMatchId(const std::string& id) { TolvanePrefs::SetString(KEY_MP_FRIEND_ID, id); }
std::string GameData::GetMpFriendMatchId() { return TolvanePrefs::GetString(KEY_MP_FRIEND_ID, ""); }

// Saves the same store as GameDataCustomize::Flush(), so one call covers the changes of both
// classes.
bool GameData::Flush() { return TolvanePrefs::Save(); }

// The type registered for a key has to match its accessor, as with energy, read and written as a
// float. A new player value needs its own line here to be registered.
void GameData::InitKeys() {
    GameDataSync& sync = GameDataSync::instance();
    for (const char* key : {KEY_TUTORIAL, KEY_DUCK_INTRO, KEY_INIT, KEY_COINS, KEY_GOLD_BALLS, KEY_TROPHIES,
                            KEY_FB_REWARD, KEY_FB_FRIEND_REWARD})
        sync.AddKeyInt(key);
    // The boosts are named one by one, so a new boost type has to be added to this list too.
    for (BoostType type : {BoostType::KBoostFreeze, BoostType::KBoostGiantball, BoostType::KBoostMultiball,
                           BoostType::KBoostPowerShot, BoostType::KBoostStopWind})
        sync.AddKeyInt(KeyBoost(type));
    sync.AddKeyString(KEY_NAME_GENERATED);
    sync.AddKeyString(KEY_NAME_USER);
    sync.AddKeyString(KEY_NATIONALITY);
    sync.AddKeyDateTime(KEY_MP_FRIEND_DATE);
    sync.AddKeyString(KEY_MP_FRIEND_ID);
    sync.AddKeyFloat(KEY_ENERGY);
    sync.AddKeyDateTime(KEY_ENERGY_TS);
    sync.AddKeyInt(KEY_RATE_LAST);
    sync.AddKeyInt(KEY_RATE_NEVER);
    StatsCollector::InitKeys();
    GameDataCustomize::InitKeys();
}

// The last two keys depend on the world alone, so calling this for several levels of one world
// passes those same two keys again.
void GameData::InitLevelKey(int world, int level) {
    GameDataSync& sync = GameDataSync::instance();
    sync.AddKeyInt(KeyScore(world, level));
    sync.AddKeyInt(KeyHighScore(world, level));
    sync.AddKeyInt(KeyStars(world, level));
    sync.AddKeyInt(KeyUnlocked(world, level));
    sync.AddKeyInt(KeyWorldLock(world));
    sync.AddKeyInt(KeyProgress(world));
}

bool GameData::InitDefaults() {
    // A nonzero mark ends the call before anything is written, so later starts keep the player's
    // shirt and progress.
    if (TolvanePrefs::GetInt(KEY_INIT, 0) != 0) return false;
    TolvaneLogger::Log("First time, initialize");
    // IsWorldLocked() doesn't look up world 0; this puts an explicit "world0" of 0 in the store.
    UnlockWorld(0);
    // Owned raises OnShirtItemPurchased for shirt 0, so listeners can run while KEY_INIT is still
    // unset.
    GameDataCustomize::SetShirtState(0, ShirtStatus::Owned);
    GameDataCustomize::SetEquippedShirt(0);
    // The mark is set before the save so that it is stored together with the defaults.
    TolvanePrefs::SetInt(KEY_INIT, 1);
    Flush();
    // GameInitializer::ApplyFirstRun() pays the starting coins and gold balls only on this true.
    return true;
}

}  // namespace velmora
