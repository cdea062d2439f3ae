// GameData: the core player data in the store — typed accessors with each key's
// default, and the key builders. Setters never save; their callers do (Flush()).
#pragma once

#include <string>

#include "engine/Event.h"
#include "game/common/BoostType.h"
#include "game/common/DateTime.h"

namespace velmora {

class GameData {
public:
    using BoostType = velmora::BoostType;

    // Keys.
    static constexpr const char* KEY_TUTORIAL = "TUT";
    static constexpr const char* KEY_DUCK_INTRO = "TUT_DU";
    static constexpr const char* KEY_INIT = "INIT";
    static constexpr const char* KEY_COINS = "coins";
    static constexpr const char* KEY_GOLD_BALLS = "gballs";
    static constexpr const char* KEY_TROPHIES = "troph";
    static constexpr const char* KEY_FB_REWARD = "fbrew";
    static constexpr const char* KEY_FB_FRIEND_REWARD = "fbfriendrew";
    static constexpr const char* KEY_ENERGY = "energy";
    static constexpr const char* KEY_ENERGY_TS = "energy_ts";
    static constexpr const char* KEY_NAME_GENERATED = "pname";
    static constexpr const char* KEY_NAME_USER = "puname";
    static constexpr const char* KEY_NATIONALITY = "pnat";
    static constexpr const char* KEY_MP_FRIEND_DATE = "MDFR";
    static constexpr const char* KEY_MP_FRIEND_ID = "MPFR";
    static constexpr const char* KEY_RATE_LAST = "ratel";
    static constexpr const char* KEY_RATE_NEVER = "raten";

    static constexpr int DEFAULT_GOLD_BALLS = 6;
    static constexpr float DEFAULT_ENERGY = 100.0f;

    // Key builders: "0-5", "hs_0-5", "st_0-5", "un_0-5", "world1", "pr_1", "BOOST_KBoostFreeze".
    static std::string KeyScore(int world, int level);
    static std::string KeyHighScore(int world, int level);
    static std::string KeyStars(int world, int level);
    static std::string KeyUnlocked(int world, int level);
    static std::string KeyWorldLock(int world);
    static std::string KeyProgress(int world);
    static std::string KeyBoost(BoostType type);

    // Flags.
    static void SetTutorialComplete(bool complete);
    static bool GetIsTutorialComplete();
    static void SetDuckDropIntroduction(bool shown);
    static bool GetIsDuckDropIntroduced();
    static bool GetFacebookConnectRewarded();
    static void SetFacebookConnectRewarded(bool rewarded);
    static bool GetFacebookInviteRewarded();
    static void SetFacebookInviteRewarded(bool rewarded);

    // Wallet values; only the wallet (ResourceManager) calls the setters.
    static int GetCoins();
    static void SetCoins(int coins);
    static int GetGoldBalls();
    static void SetGoldBalls(int balls);
    static int GetTrophies();
    static void SetTrophies(int trophies);

    // Energy pool.
    static float GetEnergy();
    static void SetEnergy(float energy);
    // Default: the current local time. `parseFailed` tells a damaged stamp from an absent one.
    static DateTime GetEnergyTs(bool* parseFailed = nullptr);
    static void SetEnergyTs(const DateTime& time);

    // Names and country.
    static std::string GetPlayerNameGenerated();
    static void SetPlayerNameGenerated(const std::string& name);
    static std::string GetPlayerNameUser();
    // Raises OnUserNameChanged after storing.
    static void SetPlayerNameUser(const std::string& name);
    static std::string GetPlayerNationality();
    static void SetPlayerNationality(const std::string& country);
    static bool HasPlayerNationality();

    // Levels and worlds. Level 1-1 and world 0 are always open, whatever the store says.
    static void SetLevelScore(int world, int level, int score);
    static int GetLevelScore(int world, int level);
    static void SetLevelHighScore(int world, int level, int score);
    static int GetLevelHighScore(int world, int level);
    static void SetLevelStars(int world, int level, int stars);
    static int GetLevelStars(int world, int level);
    static bool GetLevelUnlocked(int world, int level);
    static void SetLevelUnlocked(int world, int level);
    static int GetWorldProgress(int world);
    // Stores `level` only when it is beyond the stored progress; progress never goes down.
    static bool SetWorldProgress(int world, int level);
    static void UnlockWorld(int world);
    static bool IsWorldLocked(int world);

    // Boosts: -1 means the boost is still locked, so adding to a locked boost starts from -1.
    static int GetBoosts(BoostType type);
    static void SetBoost(BoostType type, int count);
    static void AddBoost(BoostType type, int count);
    static bool IsBoostLocked(BoostType type);
    static bool IsAllBoostsLocked();

    // Rate dialog.
    static int GetRateLastCheck();
    static void SetRateLastCheck(int gamesPlayed);
    static int GetRateNeverCheck();
    static void SetRateNeverCheck(int never);

    // Friendly match. The request time is always stored as now (UTC), whatever is passed.
    static void SetMpFriendMatchRequest(const DateTime& when);
    static DateTime GetMpFriendMatchRequest();
    static void SetMpFriendMatchId(const std::string& id);
    // Empty when none.
    static std::string GetMpFriendMatchId();

    static bool Flush();

    // Registers the player-data keys for cloud sync (after the level keys).
    static void InitKeys();
    // Registers one level's keys and its world's lock and progress keys.
    static void InitLevelKey(int world, int level);
    // First-run defaults; true when this call applied them.
    static bool InitDefaults();

    static inline Event<> OnUserNameChanged;
};

}  // namespace velmora
