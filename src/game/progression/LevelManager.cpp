/*
 * Builds the registry of level records on the first query that needs it and turns finished games
 * into stored progress. BuildWorlds sorts the records into numbered slots and a list of specials
 * for each world, and the registry queries read from there. Stars, scores and unlocks are not
 * cached here but go through GameData, so the progress methods are static and need no records.
 * SetLevelEnd takes a single-player result through storage, the MessageStore markers and then the
 * reports; BuyWorld wraps UnlockWorld and the payment in one save group.
 */
#include "game/progression/LevelManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/common/LevelRequest.h"
#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"
#include "game/online/IGameCenter.h"
#include "game/online/IMessageCreator.h"
#include "game/online/SyncService.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/MessageStore.h"
#include "game/progression/ResourceManager.h"
#include "game/progression/StatsCollector.h"
#include "game/services/IAnalytics.h"

namespace velmora {

std::string LevelManager::LevelFile(int world) { return "levels/world" + std::to_string(world + 1) + ".json"; }

std::vector<LevelConfig> LevelManager::LoadLevelFiles(const Resources& resources) {
    std::vector<LevelConfig> all;
    for (int w = 0; w < WORLDS_COUNT; ++w) {
        const std::string file = LevelFile(w);
        std::optional<std::string> text = resources.LoadText(file);
        if (!text) {
            TolvaneLogger::Error("Levels: " + (resources.assetsDir() / file).string() +
                                 " can't be read; world " + std::to_string(w + 1) + " has no levels");
            continue;
        }
        std::optional<std::vector<LevelConfig>> read = ReadLevelConfigs(*text, file);
        if (!read) continue;
        for (LevelConfig& c : *read) {
            // The record's own world field decides where BuildWorlds puts it, not the file it came
            // from: a record with world 1 inside the file of world 0 lands in world 1.
            if (c.world != w)
                TolvaneLogger::Warning("Levels: " + file + " holds level " + std::to_string(c.level) +
                                       " of world index " + std::to_string(c.world) + "; it is kept in that world");
            all.push_back(std::move(c));
        }
    }
    return all;
}

// Only clears the flag; the next registry query rebuilds. Pointers and references handed out by
// GetLevelConfig and GetWorld point into worlds_, so don't keep them across this call.
void LevelManager::SetLevelConfigs(std::vector<LevelConfig> configs) {
    configs_ = std::move(configs);
    built_ = false;
}

void LevelManager::BuildWorlds() {
    if (built_) return;
    built_ = true;
    // Without an engine an empty list is stored and built_ stays true, so the first query must
    // come after the engine exists, or the registry stays empty until SetLevelConfigs is called.
    if (!configs_) {
        Engine* engine = Engine::Current();
        configs_ = engine ? LoadLevelFiles(engine->resources()) : std::vector<LevelConfig>{};
    }
    // Counts the records as delivered, including those the loop below leaves out.
    configCount_ = static_cast<int>(configs_->size());
    worlds_.assign(WORLDS_COUNT, World{});
    for (int w = 0; w < WORLDS_COUNT; ++w) worlds_[static_cast<size_t>(w)].world = w;
    for (const LevelConfig& c : *configs_) {
        const std::string name = "level " + std::to_string(c.level) + " of world index " + std::to_string(c.world);
        // With 24 levels in a world and specials from 100, level 23 gets the last slot, 24 to 99
        // are rejected and 100 goes to the specials. The range check must come first because both
        // fields are used as indexes below.
        if (c.world < 0 || c.world >= WORLDS_COUNT || c.level < 0 ||
            (c.level >= LEVELS_IN_WORLD && !c.isSpecialLevel())) {
            TolvaneLogger::Error("Levels: " + name + " has no place in the worlds; it is left out");
            continue;
        }
        World& world = worlds_[static_cast<size_t>(c.world)];
        // Specials are a list without a duplicate check; when a number occurs twice,
        // GetLevelConfig finds the earlier record.
        if (c.isSpecialLevel()) {
            world.specials.push_back(c);
            continue;
        }
        auto& slot = world.levels[static_cast<size_t>(c.level)];
        if (slot) {
            TolvaneLogger::Error("Levels: " + name + " is configured twice; the first record is kept");
            continue;
        }
        slot = c;
    }
}

// An empty slot gives null silently, while an unknown special level is also logged. The pointer is
// into the registry and is not owned by the caller.
const LevelConfig* LevelManager::GetLevelConfig(Level level) {
    BuildWorlds();
    if (level.world < 0 || level.world >= WORLDS_COUNT || level.level < 0) return nullptr;
    const World& world = worlds_[static_cast<size_t>(level.world)];
    if (!level.IsSpecial()) {
        if (level.level >= LEVELS_IN_WORLD) return nullptr;
        const auto& slot = world.levels[static_cast<size_t>(level.level)];
        return slot ? &*slot : nullptr;
    }
    for (const LevelConfig& c : world.specials)
        if (c.level == level.level) return &c;
    TolvaneLogger::Error("Special level not found " + std::to_string(level.level));
    return nullptr;
}

const World& LevelManager::GetWorld(int world) {
    BuildWorlds();
    // A shared empty world answers an index out of range, so the caller has a valid reference in
    // either case.
    static const World none;
    return world >= 0 && world < WORLDS_COUNT ? worlds_[static_cast<size_t>(world)] : none;
}

int LevelManager::GetConfigCount() {
    BuildWorlds();
    return configCount_;
}

bool LevelManager::IsLevelUnlocked(Level level) { return GameData::GetLevelUnlocked(level.world, level.level); }
int LevelManager::GetLevelStars(Level level) { return GameData::GetLevelStars(level.world, level.level); }
int LevelManager::GetHighScore(Level level) { return GameData::GetLevelHighScore(level.world, level.level); }
int LevelManager::GetProgress(int world) { return GameData::GetWorldProgress(world); }

// Later worlds overwrite earlier ones, so the highest world with progress above 0 wins: progress
// 24, 5, 0 gives Level(1, 5). A world that is open but has no progress yet doesn't count.
Level LevelManager::GetMaxProgress() {
    Level furthest(0, 0);
    for (int w = 0; w < WORLDS_COUNT; ++w)
        if (int progress = GetProgress(w); progress > 0) furthest = Level(w, progress);
    return furthest;
}

int LevelManager::GetWorldStars(int world) {
    int stars = 0;
    for (int l = 0; l < LEVELS_IN_WORLD; ++l) stars += GameData::GetLevelStars(world, l);
    return stars;
}

int LevelManager::GetStarsTotal() {
    int stars = 0;
    for (int w = 0; w < WORLDS_COUNT; ++w) stars += GetWorldStars(w);
    return stars;
}

// Without a tuned value the mark is every star up to and including this world: at 24 levels of 3
// stars, 72 for world 0 and 144 for world 1.
int LevelManager::GetWorldStarsToUnlockNext(int world) {
    const std::vector<int>& stars = GConfig::Get().starsUnlockWorld;
    if (world < 0 || world >= static_cast<int>(stars.size())) return MAX_STARS_IN_WORLD * (world + 1);
    return stars[static_cast<size_t>(world)];
}

LevelManager::GridCell LevelManager::GetProgressCell(int progress) {
    // Progress 10 gives column 2, row 1. Progress 24, one past the last level, is clamped to 23
    // and stays on column 7, row 2.
    int p = std::clamp(progress, 0, LEVELS_IN_WORLD - 1);
    return GridCell{p % GRID_COLUMNS, p / GRID_COLUMNS};
}

std::string LevelManager::GetLevelScene(Level level) { return LevelRequest::SceneName(level); }

bool LevelManager::IsWorldLocked(int world) { return GameData::IsWorldLocked(world); }
bool LevelManager::IsMultiplayerLocked() { return !IsLevelUnlocked(MULTIPLAYER_LEVEL); }

std::map<Level, int, LevelManager::LevelLess> LevelManager::GetAllHighScores() {
    BuildWorlds();
    std::map<Level, int, LevelLess> scores;
    auto add = [&](const LevelConfig& c) {
        if (int hs = GameData::GetLevelHighScore(c.world, c.level); hs > 0) scores[c.GetLevel()] = hs;
    };
    for (const World& world : worlds_) {
        for (const auto& slot : world.levels)
            if (slot) add(*slot);
        for (const LevelConfig& c : world.specials) add(c);
    }
    return scores;
}

void LevelManager::InitKeys() {
    BuildWorlds();
    for (const World& world : worlds_) {
        for (const auto& slot : world.levels)
            if (slot) GameData::InitLevelKey(slot->world, slot->level);
        for (const LevelConfig& c : world.specials) GameData::InitLevelKey(c.world, c.level);
    }
}

MessageStore& LevelManager::Messages() {
    // The markers must not be dropped because no scene brought the store up yet.
    return MessageStore::Ensure(scene());
}

// Resets the marker so that a level left before SetLevelEnd doesn't show the stars of an earlier
// game.
void LevelManager::SetLevelStarted(Level) { Messages().previousGameStars = 0; }

void LevelManager::SetLevelEnd(Level level, int score, int stars) {
    IMessageCreator* creator = IMessageCreator::Current();
    IAnalytics* analytics = IAnalytics::Current();
    MessageStore* messages = &Messages();

    // The latest score is stored even when it is lower; the high score below only rises.
    GameData::SetLevelScore(level.world, level.level, score);
    if (int old = GameData::GetLevelHighScore(level.world, level.level); old < score) {
        GameData::SetLevelHighScore(level.world, level.level, score);
        if (creator) creator->ProcessNewHighScore(level, score, old);
    }

    if (!level.IsSpecial()) {
        // Only an improvement counts: going from 1 star to 3 adds 2 to the wallet. A replay that
        // matches or falls short of the stored stars skips the unlock and progress steps too.
        if (int old = GameData::GetLevelStars(level.world, level.level); old < stars) {
            // Must be read before SetLevelStars, or the gain would be counted twice. With 40 stars
            // in total and a rise from 1 to 3, the message gets 40 and 42.
            int total = GetStarsTotal();
            if (creator) creator->ProcessNewStars(total, total + stars - old);
            ResourceManager::instance().AddNewStars(stars - old);
            GameData::SetLevelStars(level.world, level.level, stars);
            if (stars > 0) {
                // Past the last level this opens slot 24, which holds no level: harmless,
                // and worlds open only with coins.
                GameData::SetLevelUnlocked(level.world, level.level + 1);
                if (GameData::SetWorldProgress(level.world, level.level + 1)) {
                    // Passing level index 2 of world 0 puts Level(0, 3) here, which is what
                    // WasMultiplayerJustUnlocked looks for.
                    if (messages) messages->justUnlockedLevel = Level(level.world, level.level + 1);
                    if (IGameCenter* center = IGameCenter::Current()) center->CheckAndReportLevelAchievements(level);
                    if (analytics) analytics->LogLevelProgress(level, score, stars, GameData::GetCoins());
                }
            }
        }
    } else if (IGameCenter* center = IGameCenter::Current()) {
        center->CheckAndReportEndlessAchievements();
    }

    // Holds the stars of this game, not the best result, and is set for special levels as well.
    if (messages) messages->previousGameStars = stars;
    TolvanePrefs::Save();
    StatsCollector::instance().AddGamePlayedSp();
    StatsCollector::instance().Flush();
    if (IGameCenter* center = IGameCenter::Current()) center->OnSinglePlLevelEnd();
    if (analytics) analytics->LogLevelEnd(level, score, stars, GameData::GetCoins());
}

void LevelManager::SetMultiplayerLevelEnd(Level level, int score, bool win, int trophiesReward) {
    // The reward must already be in the stored trophies: 120 stored with a reward of 30 is
    // announced as a rise from 90 to 120.
    int trophies = GameData::GetTrophies();
    if (IMessageCreator* creator = IMessageCreator::Current())
        creator->ProcessNewTrophies(trophies - trophiesReward, trophies);
    StatsCollector::instance().AddGamePlayerMp(win);
    StatsCollector::instance().Flush();
    if (IGameCenter* center = IGameCenter::Current()) center->OnMultiPlLevelEnd();
    if (IAnalytics* analytics = IAnalytics::Current())
        analytics->LogMultiplayerLevelEnd(level, score, win, GameData::GetTrophies(), GameData::GetCoins());
}

// Neither checks nor takes coins; BuyWorld does that. The first level is opened here because
// SetLevelEnd only opens levels within the same world. The event comes last, once the world, its
// level and the message are set.
void LevelManager::UnlockWorld(int world) {
    GameData::UnlockWorld(world);
    GameData::SetLevelUnlocked(world, 0);
    TolvanePrefs::Save();
    MessageStore::SetWorldJustUnlockedMessage(world);
    OnWorldUnlocked.Invoke(world);
}

int LevelManager::GetWorldUnlockPrice(int world) {
    const std::vector<int>& prices = GConfig::Get().pricesUnlockWorld;
    // Prices start at world 1, so world 1 reads entry 0. World 0 has no entry and gets the
    // default.
    if (world < 1 || world > static_cast<int>(prices.size())) return DEFAULT_WORLD_PRICE;
    return prices[static_cast<size_t>(world - 1)];
}

bool LevelManager::BuyWorld(int world) {
    int price = GetWorldUnlockPrice(world);
    ResourceManager& wallet = ResourceManager::instance();
    if (wallet.GetCoins() < price) return false;
    {
        // The world and its price are one save: a kill can't open it for free or take the coins for nothing.
        TolvanePrefs::SaveGroup oneSave;
        // UnlockWorld saves on its own, both directly and through MessageStore, so it has to run
        // inside the group. The block closes the group before the sync is requested.
        UnlockWorld(world);
        wallet.ConsumeCoins(price);
    }
    // Coins spent outside a match travel to the cloud save at once.
    if (SyncService* sync = SyncService::instance()) sync->RequestSync(true);
    if (IAnalytics* analytics = IAnalytics::Current()) analytics->LogWorldUnlock(world + 1, price);
    return true;
}

// Opens the levels only; the world's lock, stars and progress are not changed here.
void LevelManager::DebugUnlockWorldLevels(int world) {
    for (int l = 0; l < LEVELS_IN_WORLD; ++l) GameData::SetLevelUnlocked(world, l);
    TolvanePrefs::Save();
}

LevelManager& LevelManager::Ensure(Scene& scene) { return EnsurePersistent(scene, "LevelManager"); }

}  // namespace velmora
